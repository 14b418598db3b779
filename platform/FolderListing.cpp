#include "platform/FolderListing.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace talvoro {

namespace {

bool isUnusable(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F ||
           (c.unicode() >= 0x80 && c.unicode() < 0xA0) || c == QLatin1Char('\\');
}

} // namespace

std::optional<QVector<FolderEntry>> listFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* const dir = ::opendir(path.constData());
    if (!dir) {
        return std::nullopt;
    }
    QVector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(dir)) {
        const char* const name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
            continue;
        }
        bool isLink = entry->d_type == DT_LNK;
        // Some file systems do not tell the kind of an entry in the listing.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isLink = ::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(status.st_mode);
        }
        entries.append({QFile::decodeName(name), isLink});
    }
    ::closedir(dir);
    return entries;
}

bool hasUnusableNameCharacter(QStringView name) {
    return std::any_of(name.begin(), name.end(), isUnusable);
}

QString visibleName(QStringView name) {
    QString visible;
    for (const QChar c : name) {
        if (c == QLatin1Char('\n')) {
            visible += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\r')) {
            visible += QStringLiteral("\\r");
        } else if (c == QLatin1Char('\t')) {
            visible += QStringLiteral("\\t");
        } else if (isUnusable(c) && c != QLatin1Char('\\')) {
            visible += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            visible += c;
        }
    }
    return visible;
}

} // namespace talvoro
