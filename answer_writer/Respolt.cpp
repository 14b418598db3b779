// The component's four entry points: self-registration and the class factory of WriteFile.

#include "answer_writer/Identity.h"
#include "answer_writer/Registration.h"
#include "answer_writer/WriteFile.h"
#include "platform/ComponentAbi.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <type_traits>

// C linkage keeps the exported names unmangled so that they can be looked up as plain text, and
// default visibility exports them even in a build that hides symbols.
#define RESPOLT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Factories and instances handed out and not yet released; the library may be unloaded when
// none is left.
std::atomic<int> liveObjects{0};

// Allocated with malloc to match the std::free used on argument strings. Null when memory runs
// out.
char* copyString(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

// The caller may pass no place for the message; the result code then stands alone.
void reportError(char** error, const std::string& message) {
    if (error) {
        *error = copyString(message);
    }
}

// Expects exactly three entries, which invoke has checked. The first is both input and output: its
// string is freed and replaced, so it must come from malloc.
int invokeCreateAnswerFile(char** arguments, char** error) {
    for (int i = 0; i < 3; ++i) {
        if (!arguments[i]) {
            reportError(error, "Falta un argumento de CreateAnswerFile.");
            return COMPONENT_E_FAIL;
        }
    }
    std::string localPath = arguments[0];
    respolt::MethodError failure;
    const bool written =
        respolt::WriteFile::createAnswerFile(localPath, arguments[1], arguments[2], failure);
    // The cleaned folder goes back to the caller even when the file could not be written.
    if (char* cleaned = copyString(localPath)) {
        // The old string is freed only once its replacement exists; if the copy fails, the caller
        // keeps a valid argument.
        std::free(arguments[0]);
        arguments[0] = cleaned;
    }
    if (!written) {
        reportError(error, failure.message);
        return COMPONENT_E_FAIL;
    }
    return COMPONENT_OK;
}

// Exceptions end here and become a result code, because the caller reaches this function through a
// plain table of function pointers.
int invoke(ComponentInstance*, const char* method, char** arguments, int argumentCount,
           char** error) {
    try {
        // Method names match in any letter case, and a null name counts as an unknown method.
        if (!method || strcasecmp(method, "CreateAnswerFile") != 0) {
            reportError(error, std::string("El componente no tiene el método ") +
                                   (method ? method : "") + ".");
            return COMPONENT_E_UNKNOWN_METHOD;
        }
        if (argumentCount != 3 || !arguments) {
            reportError(error, "CreateAnswerFile espera tres argumentos.");
            return COMPONENT_E_ARGUMENT_COUNT;
        }
        return invokeCreateAnswerFile(arguments, error);
    } catch (...) {
        reportError(error, "Error inesperado en CreateAnswerFile.");
        return COMPONENT_E_FAIL;
    }
}

void releaseInstance(ComponentInstance* instance) {
    delete instance;
    // The count drops last: at zero DllCanUnloadNow permits unloading the library this code runs
    // from.
    --liveObjects;
}

const ComponentInstanceMethods kInstanceMethods = {releaseInstance, invoke};

int createInstance(ComponentFactory*, ComponentInstance** instance) {
    if (!instance) {
        return COMPONENT_E_FAIL;
    }
    try {
        *instance = new ComponentInstance{&kInstanceMethods};
    } catch (...) {
        *instance = nullptr;
        return COMPONENT_E_FAIL;
    }
    // Counted only after the allocation succeeded, so a failed creation does not keep the library
    // loaded.
    ++liveObjects;
    return COMPONENT_OK;
}

// The factory is a static object, so releasing it frees nothing and only lowers the count.
void releaseFactory(ComponentFactory*) {
    --liveObjects;
}

const ComponentFactoryMethods kFactoryMethods = {releaseFactory, createInstance};
// One factory serves every caller.
ComponentFactory factory = {&kFactoryMethods};

} // namespace

RESPOLT_EXPORT int DllRegisterServer(void) {
    try {
        return respolt::registerServer();
    } catch (...) {
        return COMPONENT_E_FAIL;
    }
}

RESPOLT_EXPORT int DllUnregisterServer(void) {
    try {
        return respolt::unregisterServer();
    } catch (...) {
        return COMPONENT_E_FAIL;
    }
}

RESPOLT_EXPORT int DllGetClassObject(const char* classId, ComponentFactory** result) {
    if (!result) {
        return COMPONENT_E_FAIL;
    }
    *result = nullptr;
    if (!classId || strcasecmp(classId, respolt::kClassId) != 0) {
        return COMPONENT_E_NO_CLASS;
    }
    // Each hand-out counts, although it is the same object: a factory and one instance make 2, and
    // both must be released before unloading is allowed.
    ++liveObjects;
    *result = &factory;
    return COMPONENT_OK;
}

RESPOLT_EXPORT int DllCanUnloadNow(void) {
    return liveObjects == 0 ? COMPONENT_OK : COMPONENT_FALSE;
}

// The build fails if an entry point's signature drifts from the pointer type declared for it in
// the component interface.
static_assert(std::is_same_v<decltype(&DllRegisterServer), ComponentRegisterServerFn>);
static_assert(std::is_same_v<decltype(&DllUnregisterServer), ComponentUnregisterServerFn>);
static_assert(std::is_same_v<decltype(&DllGetClassObject), ComponentGetClassObjectFn>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), ComponentCanUnloadNowFn>);
