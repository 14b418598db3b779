#pragma once

#include <QString>

namespace talvoro {

// True when the session name holds none of the characters a session name may not contain
// (. ' \ / ? ¿ ! - + * # $ % & ( ) = ¡ and the double quote).
bool isValidSessionName(const QString& name);

// False for a name the file system would refuse as name + ".kse": control characters, or a file
// name longer than the file system allows. Such names get the same refusal as forbidden ones.
bool isStorableSessionName(const QString& name);

// The path of a file kept beside a session: sessionPath with its ".kse" (in any case) replaced
// by extension, or with extension added when it has none.
QString sessionSidePath(const QString& sessionPath, const QString& extension);

} // namespace talvoro
