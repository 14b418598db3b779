#pragma once

#include <QString>

namespace talvoro {

// Copies source over target through a file beside the target, renamed over it when complete, so
// a copy that stops half-way never leaves a damaged file under the real name. An earlier target
// is replaced also when it is read-only, and a link at the target as a link, never followed.
// False when the source cannot be read or the copy fails.
bool copyReplacing(const QString& source, const QString& target);

} // namespace talvoro
