#pragma once

// Who the component is: its type library, its one class and that class's default interface.
// The class identifier and the file version come from the build, which also writes them into
// the cabinet's installation file.
#include "RespoltIdentity.h"

namespace respolt {

inline constexpr char kTypeLibraryId[] = "{0B52F4DA-E7AE-48DD-B388-232087E3EE25}";
inline constexpr char kTypeLibraryVersion[] = "10.0";
inline constexpr char kTypeLibraryName[] = "WriteFiles";
inline constexpr char kTypeLibraryDescription[] = "WriteFiles Activex DLL";

inline constexpr const char* kClassId = kRespoltClassId;
inline constexpr char kClassName[] = "WriteFile";
inline constexpr char kProgrammaticId[] = "WriteFiles.WriteFile";
inline constexpr const char* kFileVersion = kRespoltFileVersion;

inline constexpr char kInterfaceId[] = "{3A6BA902-A23B-447B-9055-2D095307F94E}";
inline constexpr char kInterfaceName[] = "_WriteFile";

} // namespace respolt
