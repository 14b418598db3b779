#ifndef TALVORO_COMPONENT_ABI_H
#define TALVORO_COMPONENT_ABI_H

/*
 * The binary contract between an in-process component library and the component runtime.
 * Plain C, so a component needs neither Qt nor the runtime's C++ types.
 *
 * A component library exports the four entry points below. The runtime finds a class through
 * the per-user registry file, loads the library, asks DllGetClassObject for the class factory,
 * creates an instance and calls its methods by name.
 *
 * Strings are NUL-terminated UTF-8 allocated with malloc. Method arguments are passed by
 * reference: the caller hands an array of string slots, and a method that changes an argument
 * frees the slot's string and stores a new malloc'd one. A failing entry point or method may
 * store a malloc'd message (Spanish, for the user) in *error; the caller frees it.
 *
 * The registry file is <data folder>/Talvoro/componentes.reg, where the data folder is
 * $XDG_DATA_HOME when set, otherwise $HOME/.local/share. It is Windows-1252 text with CR LF line
 * ends, one record per line, fields separated by tabs:
 *   class     <class id> <name> <programmatic id> <version a.b.c.d> <library path>
 *   typelib   <type library id> <version> <name> <description> <library path>
 *   interface <interface id> <name> <type library id>
 * DllRegisterServer replaces the records of the library's identifiers with its own;
 * DllUnregisterServer removes them.
 */

#ifdef __cplusplus
extern "C" {
#endif

#define COMPONENT_REGISTRY_FOLDER "Talvoro"
#define COMPONENT_REGISTRY_FILE "componentes.reg"

/* Result codes of entry points and methods. */
#define COMPONENT_OK 0
#define COMPONENT_FALSE 1               /* DllCanUnloadNow: instances are still alive */
#define COMPONENT_E_FAIL (-1)           /* the operation failed; *error says why */
#define COMPONENT_E_NO_CLASS (-2)       /* DllGetClassObject: the library has no such class */
#define COMPONENT_E_UNKNOWN_METHOD (-3) /* invoke: no method of that name */
#define COMPONENT_E_ARGUMENT_COUNT (-4) /* invoke: wrong number of arguments */

typedef struct ComponentInstance ComponentInstance;
typedef struct ComponentFactory ComponentFactory;

typedef struct ComponentInstanceMethods {
    void (*release)(ComponentInstance* self);
    /* Calls the method of that name (case-insensitive) with by-reference string arguments. */
    int (*invoke)(ComponentInstance* self, const char* method, char** arguments, int argumentCount,
                  char** error);
} ComponentInstanceMethods;

struct ComponentInstance {
    const ComponentInstanceMethods* methods;
};

typedef struct ComponentFactoryMethods {
    void (*release)(ComponentFactory* self);
    int (*createInstance)(ComponentFactory* self, ComponentInstance** instance);
} ComponentFactoryMethods;

struct ComponentFactory {
    const ComponentFactoryMethods* methods;
};

/* The four entry points, by name and type. Class identifiers are written with braces. */
#define COMPONENT_REGISTER_SERVER "DllRegisterServer"
#define COMPONENT_UNREGISTER_SERVER "DllUnregisterServer"
#define COMPONENT_GET_CLASS_OBJECT "DllGetClassObject"
#define COMPONENT_CAN_UNLOAD_NOW "DllCanUnloadNow"

typedef int (*ComponentRegisterServerFn)(void);
typedef int (*ComponentUnregisterServerFn)(void);
typedef int (*ComponentGetClassObjectFn)(const char* classId, ComponentFactory** factory);
typedef int (*ComponentCanUnloadNowFn)(void);

#ifdef __cplusplus
}
#endif

#endif
