#include "platform/FolderCopy.h"

#include "platform/FileCopy.h"
#include "platform/PlatformTexts.h"

#include <QFile>
#include <cerrno>
#include <filesystem>

namespace talvoro {

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace

Failure<FolderFailure> folderFailure(FolderFailure kind, const QString& path,
                                     const std::error_code& error) {
    return {kind, path, describeFileError(error)};
}

Outcome<FolderFailure> copyFolderTree(const QString& from, const QString& to) {
    const fs::path source = toPath(from);
    const fs::path target = toPath(to);
    std::error_code error;
    fs::create_directories(target, error);
    if (error) {
        return folderFailure(FolderFailure::NotMade, to, error);
    }
    fs::recursive_directory_iterator it(source, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path copy = target / fs::relative(it->path(), source);
        // Only folders and plain files are copied: a link, dangling or not, a pipe or a device
        // in the tree is left out.
        const fs::file_status status = it->symlink_status(error);
        if (error) {
            return folderFailure(FolderFailure::NotCopied, fromPath(it->path()), error);
        }
        if (fs::is_directory(status)) {
            fs::create_directories(copy, error);
        } else if (fs::is_regular_file(status)) {
            // A copy is a new file (or keeps the replaced one's permissions) with its owner
            // able to read and write it, and a link in the way is replaced, never followed.
            errno = 0;
            const Outcome<CopyFailure> copied = copyReplacing(fromPath(it->path()), fromPath(copy));
            // A source swapped for a link since the listing is left out as the others are.
            if (!copied && copied.failure().kind == CopyFailure::NotCopied) {
                error = std::error_code(errno ? errno : EIO, std::generic_category());
            }
        }
        if (error) {
            return folderFailure(FolderFailure::NotCopied, fromPath(copy), error);
        }
    }
    if (error) {
        return folderFailure(FolderFailure::NotCopied, from, error);
    }
    return {};
}

} // namespace talvoro
