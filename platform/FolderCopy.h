#pragma once

#include <QString>
#include <optional>
#include <system_error>

namespace talvoro {

// A file operation that failed: the path it failed on and the system's reason.
struct FileProblem {
    QString path;
    std::error_code error;
};

// Copies the plain files of the folder tree `from` into `to` (made if missing), replacing files
// of the same name; links, pipes and devices in the tree are left out.
// Every copy is writable by its owner whatever the source's permissions, so a student can
// change what was copied from a read-only tree. Returns the first failure.
std::optional<FileProblem> copyFolderTree(const QString& from, const QString& to);

// The system's reason in Spanish, for messages that name a folder and why it failed.
QString describeFileError(const std::error_code& error);

} // namespace talvoro
