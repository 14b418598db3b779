#pragma once

// Creating in-process components by programmatic identifier and calling their methods by name,
// and registering component libraries. Components speak the C contract of
// platform/ComponentAbi.h; the registry is platform/ComponentRegistry.h.

#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLibrary;
struct ComponentInstance; // the component's object, platform/ComponentAbi.h

namespace talvoro {

// Why a component could not be installed, created or called; platform/PlatformTexts words each.
enum class ComponentFailure {
    NotInstalled,     // subject: the programmatic identifier, found in no registered class
    NotLoaded,        // subject: the library; reason: the system loader's
    NoExecMount,      // subject: the library, in a folder on a disk mounted noexec
    NotCreated,       // subject: the programmatic identifier; its library made no object
    MethodFailed,     // subject: the method; reason: the component's own message, when it gave one
    NotRegistered,    // subject: the library; its DllRegisterServer did not succeed
    NotUnregistered,  // subject: the library; its DllUnregisterServer did not succeed
    AnswerNotWritten, // subject: the answer file a method said it wrote (pages/ScriptHost.h)
    // Installing from a cabinet (platform/ui/Cabinet.h); subject: the cabinet's file name
    CabinetUnreadable,  // reason: why not, for a link or a file that is no plain file
    CabinetNotShipped,  // not the cabinet built with this program: nothing installed
    ShippedLacksClass,  // subject: the shipped library, which registers no such class
    CabinetNotUnpacked, // reason: the folder it was to be unpacked into
    CabinetLacksClass,  // its installation file names no library for the class
};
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
