#pragma once

// The failure kinds of components, apart from the runtime that fails with them, so that the
// platform's catalogue of texts can word them without depending on the runtime.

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

} // namespace talvoro
