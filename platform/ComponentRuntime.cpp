/*
 * Drives component libraries through their C entry points and wraps a created instance in a
 * ComponentObject. Creation goes from the registry record to the loaded library, its class factory
 * and then the instance; registering and unregistering load the library just for one call. Each
 * path that ends its use of a loaded library first gives back its objects and then asks whether
 * the library can be unloaded, since that answer depends on what is still alive. Strings cross the
 * boundary as malloc'd UTF-8, whichever side allocates them.
 */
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
    // When the volume cannot be queried the answer is false, and the caller then reports the
    // loader's own reason.
    return statvfs(QFile::encodeName(path).constData(), &volume) == 0 &&
           (volume.f_flag & ST_NOEXEC) != 0;
}

Result<std::unique_ptr<QLibrary>, ComponentFailure> loadLibrary(const QString& path) {
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        // Looked at only after loading has failed, to give a more precise reason; the folder is
        // queried, not the library file.
        if (onNoExecMount(QFileInfo(path).absolutePath())) {
            return Failure<ComponentFailure>{ComponentFailure::NoExecMount, path};
        }
        return Failure<ComponentFailure>{ComponentFailure::NotLoaded, path, library->errorString()};
    }
    return library;
}

template <typename Function> Function entryPoint(QLibrary& library, const char* name) {
    // Null when the library does not export the name, so callers test the pointer before calling
    // it.
    return reinterpret_cast<Function>(library.resolve(name));
}

// Unloads the library unless it still has live objects.
void unloadIfUnused(QLibrary& library) {
    const auto canUnload = entryPoint<ComponentCanUnloadNowFn>(library, COMPONENT_CAN_UNLOAD_NOW);
    // A library without this entry point stays loaded, since nothing tells whether its objects are
    // gone. Destroying the QLibrary does not unload it either.
    if (canUnload && canUnload() == COMPONENT_OK) {
        library.unload();
    }
}

// Takes over a string the component allocated.
QString takeString(char* text) {
    // A null text gives an empty string, and freeing null does nothing.
    const QString value = QString::fromUtf8(text);
    std::free(text);
    return value;
}

// Uses malloc because the component may free the string and store another in its slot. The extra
// byte copies the terminating NUL that QByteArray keeps after its data. Returns null when memory
// runs out.
char* copyString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    char* copy = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (copy) {
        std::memcpy(copy, utf8.constData(), utf8.size() + 1);
    }
    return copy;
}

ComponentOutcome callServerEntryPoint(const QString& libraryPath, const char* name,
                                      ComponentFailure failure) {
    Result<std::unique_ptr<QLibrary>, ComponentFailure> loaded = loadLibrary(libraryPath);
    if (!loaded) {
        return loaded.failure();
    }
    QLibrary& library = *loaded.value();
    // The register and unregister entry points have the same signature, so one function type
    // serves for both.
    const auto server = entryPoint<ComponentRegisterServerFn>(library, name);
    const bool done = server && server() == COMPONENT_OK;
    // Runs before the result is looked at, so a failed call gives the library the same chance to
    // unload as a successful one.
    unloadIfUnused(library);
    if (!done) {
        return Failure<ComponentFailure>{failure, libraryPath};
    }
    return {};
}

} // namespace

ComponentObject::ComponentObject(std::unique_ptr<QLibrary> library, ComponentInstance* instance)
    : m_library(std::move(library)), m_instance(instance) {}

// The instance must go first: its release code lives in the library, and the library counts as in
// use while the instance is alive. The instance is used without a null test, so the constructor
// must be given a real one.
ComponentObject::~ComponentObject() {
    m_instance->methods->release(m_instance);
    unloadIfUnused(*m_library);
}

ComponentOutcome ComponentObject::call(const QString& method, QStringList& arguments) {
    // One slot per argument, each owning its string; the component may change the pointer in a
    // slot, but the array itself stays ours.
    std::vector<char*> argumentSlots;
    argumentSlots.reserve(arguments.size());
    for (const QString& argument : arguments) {
        argumentSlots.push_back(copyString(argument));
    }
    char* error = nullptr;
    const int code =
        m_instance->methods->invoke(m_instance, method.toUtf8().constData(), argumentSlots.data(),
                                    int(argumentSlots.size()), &error);
    // Done whatever the result code, so that every slot is freed; after a failed call the list
    // therefore holds what the slots contained at that point.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        arguments[i] = takeString(argumentSlots[i]);
    }
    // Taken over even when the method succeeds, so a message stored along with COMPONENT_OK is
    // freed too.
    const QString message = error ? takeString(error) : QString();
    if (code != COMPONENT_OK) {
        return Failure<ComponentFailure>{ComponentFailure::MethodFailed, method, message};
    }
    return {};
}

CreatedComponent createComponent(const QString& programmaticId) {
    const std::optional<RegisteredClass> registered = findClassByProgrammaticId(programmaticId);
    if (!registered) {
        return Failure<ComponentFailure>{ComponentFailure::NotInstalled, programmaticId};
    }
    Result<std::unique_ptr<QLibrary>, ComponentFailure> loaded = loadLibrary(registered->library);
    if (!loaded) {
        return loaded.failure();
    }
    std::unique_ptr<QLibrary> library = std::move(loaded).value();
    const auto getClassObject =
        entryPoint<ComponentGetClassObjectFn>(*library, COMPONENT_GET_CLASS_OBJECT);
    ComponentFactory* factory = nullptr;
    ComponentInstance* instance = nullptr;
    if (getClassObject &&
        getClassObject(registered->classId.toUtf8().constData(), &factory) == COMPONENT_OK &&
        factory) {
        if (factory->methods->createInstance(factory, &instance) != COMPONENT_OK) {
            // Whatever a failing factory left in the pointer is dropped, so the null test below
            // covers every way of getting no instance.
            instance = nullptr;
        }
        // The factory is needed only for this one creation. It is released before the library is
        // asked about unloading, as it may count as a live object.
        factory->methods->release(factory);
    }
    if (!instance) {
        unloadIfUnused(*library);
        return Failure<ComponentFailure>{ComponentFailure::NotCreated, programmaticId};
    }
    // The library moves into the object along with the instance, so it stays loaded for as long as
    // the instance can be called.
    return std::make_unique<ComponentObject>(std::move(library), instance);
}

ComponentOutcome registerComponentLibrary(const QString& libraryPath) {
    return callServerEntryPoint(libraryPath, COMPONENT_REGISTER_SERVER,
                                ComponentFailure::NotRegistered);
}

ComponentOutcome unregisterComponentLibrary(const QString& libraryPath) {
    return callServerEntryPoint(libraryPath, COMPONENT_UNREGISTER_SERVER,
                                ComponentFailure::NotUnregistered);
}

} // namespace talvoro
