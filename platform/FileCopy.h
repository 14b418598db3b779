#pragma once

#include "platform/Result.h"

#include <QString>

namespace talvoro {

enum class CopyFailure {
    NotPlainFile, // a link, pipe, device or folder has the source's name: nothing read or written
    NotCopied,    // reading or writing failed; errno says why, where the system told
};

// Copies the plain file source over target through a file beside the target, renamed over it
// when complete, so a copy that stops half-way never leaves a damaged file under the real name.
// The source is read as readPlainFile reads it, never through a link. An earlier target is
// replaced also when it is read-only, and a link at the target as a link, never followed.
// Fails with NotPlainFile or NotCopied (subject: the source); the target is then as it was.
Outcome<CopyFailure> copyReplacing(const QString& source, const QString& target);

} // namespace talvoro
