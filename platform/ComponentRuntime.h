#pragma once

// Creating in-process components by programmatic identifier and calling their methods by name,
// and registering component libraries. Components speak the C contract of
// platform/ComponentAbi.h; the registry is platform/ComponentRegistry.h.

#include "platform/ComponentFailure.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLibrary;
struct ComponentInstance; // the component's object, platform/ComponentAbi.h

namespace talvoro {

using ComponentOutcome = Outcome<ComponentFailure>;

// An instance of a component class. Releasing it (destroying this) also unloads the library
// when the library has no live objects left.
class ComponentObject {
public:
    ComponentObject(std::unique_ptr<QLibrary> library, ComponentInstance* instance);
    ~ComponentObject();
    ComponentObject(const ComponentObject&) = delete;
    ComponentObject& operator=(const ComponentObject&) = delete;

    // Calls the method with by-reference arguments: what the method stores back into an
    // argument is in the list afterwards. A run-time error of the method comes back as
    // MethodFailed.
    ComponentOutcome call(const QString& method, QStringList& arguments);

private:
    std::unique_ptr<QLibrary> m_library;
    ComponentInstance* m_instance;
};

// An instance of a component class just created, never null.
using CreatedComponent = Result<std::unique_ptr<ComponentObject>, ComponentFailure>;

// Looks the class up in the registry, loads its library and creates an instance. Fails with
// NotInstalled, NotLoaded, NoExecMount or NotCreated.
CreatedComponent createComponent(const QString& programmaticId);

// Loads the library and calls its DllRegisterServer or DllUnregisterServer. Fails with
// NotLoaded or NoExecMount, or NotRegistered (NotUnregistered) when the library lacks the entry
// point or the entry point does not report success; the registry is then as the library left it.
ComponentOutcome registerComponentLibrary(const QString& libraryPath);
ComponentOutcome unregisterComponentLibrary(const QString& libraryPath);

} // namespace talvoro
