#pragma once

// Creating in-process components by programmatic identifier and calling their methods by name,
// and registering component libraries. Components speak the C contract of
// platform/ComponentAbi.h; the registry is platform/ComponentRegistry.h.

#include <QString>
#include <QStringList>
#include <memory>

class QLibrary;
struct ComponentInstance; // the component's object, platform/ComponentAbi.h

namespace talvoro {

// The outcome of a runtime operation: ok, or the reason in Spanish for the user.
struct ComponentResult {
    static ComponentResult success() { return {}; }
    static ComponentResult failure(const QString& reason) { return {reason}; }
    bool ok() const { return error.isEmpty(); }

    QString error;
};

// An instance of a component class. Releasing it (destroying this) also unloads the library
// when the library has no live objects left.
class ComponentObject {
public:
    ComponentObject(std::unique_ptr<QLibrary> library, ComponentInstance* instance);
    ~ComponentObject();
    ComponentObject(const ComponentObject&) = delete;
    ComponentObject& operator=(const ComponentObject&) = delete;

    // Calls the method with by-reference arguments: what the method stores back into an
    // argument is in the list afterwards. A run-time error of the method comes back as a failure.
    ComponentResult call(const QString& method, QStringList& arguments);

private:
    std::unique_ptr<QLibrary> m_library;
    ComponentInstance* m_instance;
};

struct CreatedComponent {
    std::unique_ptr<ComponentObject> object; // null on failure
    ComponentResult result;
};

// Looks the class up in the registry, loads its library and creates an instance. On failure the
// object is null and the result says why in Spanish: the class is not installed, its library
// does not load, or the object could not be created.
CreatedComponent createComponent(const QString& programmaticId);

// Loads the library and calls its DllRegisterServer or DllUnregisterServer. Fails, with the
// reason in Spanish, when the library does not load, lacks the entry point or the entry point
// does not report success; the registry is then as the library left it.
ComponentResult registerComponentLibrary(const QString& libraryPath);
ComponentResult unregisterComponentLibrary(const QString& libraryPath);

} // namespace talvoro
