#pragma once

#include "platform/Result.h"

#include <QString>
#include <system_error>

namespace talvoro {

// Why preparing or copying a folder failed. The failure's subject is the path it failed on, its
// reason the system's, in Spanish (describeFileError, platform/PlatformTexts.h).
enum class FolderFailure {
    NotMade,    // a folder could not be made
    Unwritable, // a folder is there but files cannot be made in it
    NotCopied,  // a file or folder of a tree could not be read, copied or put in place
};

// The failure of that kind for the path and the system's error.
Failure<FolderFailure> folderFailure(FolderFailure kind, const QString& path,
                                     const std::error_code& error);

// Copies the plain files of the folder tree `from` into `to` (made if missing), replacing files
// of the same name; links, pipes and devices in the tree are left out.
// Every copy is writable by its owner whatever the source's permissions, so a student can
// change what was copied from a read-only tree. Fails on the first failure, NotMade or NotCopied;
// what was copied before it stays.
Outcome<FolderFailure> copyFolderTree(const QString& from, const QString& to);

} // namespace talvoro
