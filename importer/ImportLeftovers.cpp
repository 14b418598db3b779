#include "importer/ImportLeftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvoro {

namespace {

// True when `name` is the prefix and the six letters or digits of a temporary folder's name.
bool isLeftoverName(const QString& name, const QString& prefix) {
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
    return name.startsWith(prefix) && suffix.match(name.mid(prefix.size())).hasMatch();
}

bool isRealFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool nameIsFree(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT;
}

// The names in the folder, read without looking through any of them.
QStringList entryNames(const QString& folder) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u"." && name != u"..") {
            names.append(name);
        }
    }
    ::closedir(dir);
    return names;
}

// A guide set aside is the only sub-folder of its leftover: it goes back when its name is free.
void bringBackSetAside(const QString& folder, const QString& leftover) {
    const QStringList inside = entryNames(leftover);
    if (inside.size() != 1 || inside.first().startsWith(QLatin1Char('.'))) {
        return;
    }
    const QString guide = QDir(leftover).filePath(inside.first());
    const QString home = QDir(folder).filePath(inside.first());
    if (isRealFolder(guide) && nameIsFree(home)) {
        QDir().rename(guide, home);
    }
}

} // namespace

ImportLock::ImportLock(const QString& folder) {
    m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
    } else if (errno == EWOULDBLOCK) {
        m_state = State::Busy;
    }
}

ImportLock::~ImportLock() {
    if (m_fd >= 0) {
        ::close(m_fd); // releases the lock
    }
}

void removeImportLeftovers(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : entryNames(folder)) {
        const bool building = isLeftoverName(name, kBuildingPrefix);
        const bool setAside = isLeftoverName(name, kSetAsidePrefix);
        const QString path = dir.filePath(name);
        if ((!building && !setAside) || !isRealFolder(path)) {
            continue;
        }
        if (setAside) {
            bringBackSetAside(folder, path);
        }
        // Qt removes a link inside as a link, never what it leads to.
        QDir(path).removeRecursively();
    }
}

void tidyImportFolder(const QString& folder) {
    const ImportLock lock(folder);
    if (lock.state() == ImportLock::State::Held) {
        removeImportLeftovers(folder);
    }
}

} // namespace talvoro
