/*
 * Lists a folder in a single pass over its entries, asking the system about an entry by itself
 * only when the listing does not tell its kind.
 */
#include "platform/FolderListing.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace talvoro {

std::optional<QVector<FolderEntry>> listFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* const dir = ::opendir(path.constData());
    if (!dir) {
        return std::nullopt;
    }
    QVector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const char* const name = entry->d_name;
        // Skips exactly "." and ".."; hidden names such as ".a" or "..a" are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        bool isLink = entry->d_type == DT_LNK;
        // Some file systems do not tell the kind of an entry in the listing.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            // An entry whose status cannot be read is still listed, as not a link.
            isLink = ::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(status.st_mode);
        }
        entries.append({QFile::decodeName(name), isLink});
    }
    ::closedir(dir);
    return entries;
}

} // namespace talvoro
