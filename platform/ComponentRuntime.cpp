#include "platform/ComponentRuntime.h"

#include "platform/ComponentAbi.h"
#include "platform/ComponentRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdlib>
#include <cstring>
#include <sys/statvfs.h>
#include <vector>

namespace talvoro {

namespace {

// A file system mounted noexec refuses to map a library for execution, whatever its
// permissions say: home folders of school installs often are.
bool onNoExecMount(const QString& path) {
    struct statvfs volume {};
    return statvfs(QFile::encodeName(path).constData(), &volume) == 0 &&
           (volume.f_flag & ST_NOEXEC) != 0;
}

std::unique_ptr<QLibrary> loadLibrary(const QString& path, QString& error) {
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        const QString folder = QFileInfo(path).absolutePath();
        error = onNoExecMount(folder)
                    ? QStringLiteral("No se pudo cargar el componente %1: la carpeta %2 está en "
                                     "un disco montado sin permiso para ejecutar programas "
                                     "(noexec). Pida a quien administra el equipo que instale "
                                     "Talvoro con su paquete o que permita ejecutar programas "
                                     "en esa carpeta.")
                          .arg(path, folder)
                    : QStringLiteral("No se pudo cargar el componente %1 (%2).")
                          .arg(path, library->errorString());
        return nullptr;
    }
    return library;
}

template <typename Function> Function entryPoint(QLibrary& library, const char* name) {
    return reinterpret_cast<Function>(library.resolve(name));
}

// Unloads the library unless it still has live objects.
void unloadIfUnused(QLibrary& library) {
    const auto canUnload = entryPoint<ComponentCanUnloadNowFn>(library, COMPONENT_CAN_UNLOAD_NOW);
    if (canUnload && canUnload() == COMPONENT_OK) {
        library.unload();
    }
}

// Takes over a string the component allocated.
QString takeString(char* text) {
    const QString value = QString::fromUtf8(text);
    std::free(text);
    return value;
}

char* copyString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    char* copy = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (copy) {
        std::memcpy(copy, utf8.constData(), utf8.size() + 1);
    }
    return copy;
}

ComponentResult callServerEntryPoint(const QString& libraryPath, const char* name,
                                     const QString& failure) {
    QString error;
    std::unique_ptr<QLibrary> library = loadLibrary(libraryPath, error);
    if (!library) {
        return ComponentResult::failure(error);
    }
    const auto server = entryPoint<ComponentRegisterServerFn>(*library, name);
    const bool done = server && server() == COMPONENT_OK;
    unloadIfUnused(*library);
    return done ? ComponentResult::success() : ComponentResult::failure(failure.arg(libraryPath));
}

} // namespace

ComponentObject::ComponentObject(std::unique_ptr<QLibrary> library, ComponentInstance* instance)
    : m_library(std::move(library)), m_instance(instance) {}

ComponentObject::~ComponentObject() {
    m_instance->methods->release(m_instance);
    unloadIfUnused(*m_library);
}

ComponentResult ComponentObject::call(const QString& method, QStringList& arguments) {
    std::vector<char*> argumentSlots;
    argumentSlots.reserve(arguments.size());
    for (const QString& argument : arguments) {
        argumentSlots.push_back(copyString(argument));
    }
    char* error = nullptr;
    const int code =
        m_instance->methods->invoke(m_instance, method.toUtf8().constData(), argumentSlots.data(),
                                    int(argumentSlots.size()), &error);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        arguments[i] = takeString(argumentSlots[i]);
    }
    const QString message = error ? takeString(error) : QString();
    if (code != COMPONENT_OK) {
        return ComponentResult::failure(
            message.isEmpty() ? QStringLiteral("El método %1 del componente falló.").arg(method)
                              : message);
    }
    return ComponentResult::success();
}

CreatedComponent createComponent(const QString& programmaticId) {
    const std::optional<RegisteredClass> registered = findClassByProgrammaticId(programmaticId);
    if (!registered) {
        return {nullptr,
                ComponentResult::failure(
                    QStringLiteral("El componente %1 no está instalado.").arg(programmaticId))};
    }
    QString error;
    std::unique_ptr<QLibrary> library = loadLibrary(registered->library, error);
    if (!library) {
        return {nullptr, ComponentResult::failure(error)};
    }
    const auto getClassObject =
        entryPoint<ComponentGetClassObjectFn>(*library, COMPONENT_GET_CLASS_OBJECT);
    ComponentFactory* factory = nullptr;
    ComponentInstance* instance = nullptr;
    if (getClassObject &&
        getClassObject(registered->classId.toUtf8().constData(), &factory) == COMPONENT_OK &&
        factory) {
        if (factory->methods->createInstance(factory, &instance) != COMPONENT_OK) {
            instance = nullptr;
        }
        factory->methods->release(factory);
    }
    if (!instance) {
        unloadIfUnused(*library);
        return {nullptr, ComponentResult::failure(
                             QStringLiteral("No se pudo crear el objeto %1.").arg(programmaticId))};
    }
    return {std::make_unique<ComponentObject>(std::move(library), instance),
            ComponentResult::success()};
}

ComponentResult registerComponentLibrary(const QString& libraryPath) {
    return callServerEntryPoint(libraryPath, COMPONENT_REGISTER_SERVER,
                                QStringLiteral("No se pudo registrar el componente %1."));
}

ComponentResult unregisterComponentLibrary(const QString& libraryPath) {
    return callServerEntryPoint(libraryPath, COMPONENT_UNREGISTER_SERVER,
                                QStringLiteral("No se pudo quitar el registro del componente %1."));
}

} // namespace talvoro
