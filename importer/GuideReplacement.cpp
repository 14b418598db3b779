#include "importer/GuideReplacement.h"

#include "exam/GuideParser.h"
#include "importer/ImportLeftovers.h"
#include "platform/FileReading.h"
#include "platform/NoFollowOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace talvoro {

namespace {

// A folder opened for the *at calls, never through a link at its own name.
class OpenFolder {
public:
    OpenFolder(int at, const QString& name)
        : m_fd(::openat(at, QFile::encodeName(name).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

enum class EntryKind { PlainFile, Folder, Other };

// What stands at the name, not looking through a link: a plain file only with no second name
// (which could be a file kept elsewhere).
EntryKind entryKind(int folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return EntryKind::Other;
    }
    if (S_ISDIR(status.st_mode)) {
        return EntryKind::Folder;
    }
    return S_ISREG(status.st_mode) && status.st_nlink == 1 ? EntryKind::PlainFile
                                                           : EntryKind::Other;
}

QList<QByteArray> entryNames(int folder) {
    QList<QByteArray> names;
    const int listed = ::dup(folder);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) {
            ::close(listed);
        }
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.append(name);
        }
    }
    ::closedir(dir);
    return names;
}

// Far more than any page, session or history holds; a larger file is not read.
constexpr qint64 kMaxReadBytes = qint64(256) << 20;

// Gives the file a second name in the other folder, or where the file system has no second
// names, a copy forced to the disk (the old folder is removed right after).
bool carryFile(int from, const QByteArray& name, int to, const GuideStepCheck& check) {
    if (check && !check(GuideStep::CarryFile)) {
        return false;
    }
    if (::linkat(from, name.constData(), to, name.constData(), 0) == 0) {
        // The second name is of whatever stood there at that moment: a link put in place of the
        // file since it was looked at is taken away again.
        struct stat status {};
        if (::fstatat(to, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            return true;
        }
        ::unlinkat(to, name.constData(), 0);
        return false;
    }
    const FileBytes read = readPlainFileAt(from, name, kMaxReadBytes);
    if (!read.ok()) {
        return false;
    }
    const int fd =
        ::openat(to, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written =
        nofollow::writeAll(fd, read.value().constData(), size_t(read.value().size())) &&
        ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool isStudentWorkName(const QString& name) {
    // The history (with copies of a damaged one) and the attempt records; the sessions with
    // their marks, places, ways, attempt identities and doubts; the retake and day's review guides
    // made from the records.
    static const QStringList files = {QStringLiteral("historial.txt"),
                                      QStringLiteral("intentos.txt")};
    static const QStringList endings = {
        QStringLiteral(".kse"),          QStringLiteral(".marcas"),
        QStringLiteral(".lugar"),        QStringLiteral(".modo"),
        QStringLiteral(".intento"),      QStringLiteral(".dudas"),
        QStringLiteral(" - repaso.kgu"), QStringLiteral(" - repaso del día.kgu")};
    const bool damagedHistory = name.startsWith(QStringLiteral("historial (dañado")) &&
                                name.endsWith(QStringLiteral(").txt"));
    return damagedHistory || files.contains(name, Qt::CaseInsensitive) ||
           std::any_of(endings.begin(), endings.end(), [&](const QString& ending) {
               return name.size() > ending.size() && name.endsWith(ending, Qt::CaseInsensitive);
           });
}

// "guía anterior", "guía anterior 2" and so on.
bool isSetApartName(const QString& name) {
    if (name == kSetApartFolderName) {
        return true;
    }
    const QString prefix = kSetApartFolderName + QLatin1Char(' ');
    bool number = false;
    return name.startsWith(prefix) && name.mid(prefix.size()).toInt(&number) > 1 && number;
}

// What the old guide folder holds of the student's work.
struct OldWork {
    QList<QByteArray> files;      // plain files of the student's work
    QList<QByteArray> setApart;   // folders of work set apart before
    QList<QByteArray> guideFiles; // every other plain file (the guide, its pages, pictures)
    QStringList refused;          // names of the student's work that are no plain file

    bool any() const { return !files.isEmpty() || !setApart.isEmpty(); }
};

OldWork oldWork(int folder) {
    OldWork work;
    for (const QByteArray& name : entryNames(folder)) {
        const QString shown = QFile::decodeName(name);
        const EntryKind kind = entryKind(folder, name);
        if (isSetApartName(shown) && kind == EntryKind::Folder) {
            work.setApart.append(name);
        } else if (isStudentWorkName(shown)) {
            if (kind == EntryKind::PlainFile) {
                work.files.append(name);
            } else {
                work.refused.append(shown);
            }
        } else if (kind == EntryKind::PlainFile && !name.startsWith('.')) {
            work.guideFiles.append(name);
        }
    }
    return work;
}

// The guide's lines as the loader reads them; nothing when the file is not a guide.
std::optional<GuideContents> guideAt(int folder, const QString& guideFileName) {
    FileBytes read = readPlainFileAt(folder, QFile::encodeName(guideFileName), kMaxReadBytes);
    if (!read.ok()) {
        return std::nullopt;
    }
    Result<GuideContents, GuideFailure> guide =
        readGuideLines(ByteLines(std::move(read).value()), false);
    if (!guide) {
        return std::nullopt;
    }
    return std::move(guide).value();
}

// True when the new guide asks, at every line the old one has, the same question: the same
// page with the same bytes, the same right letter and the same options. Sessions name pages and
// records name guide numbers, so the work fits the new guide only then. Lines the new guide adds
// at the end do not count against it.
bool sameQuestionsAtSameNumbers(int oldFolder, int newFolder, const QString& guideFileName) {
    const std::optional<GuideContents> old = guideAt(oldFolder, guideFileName);
    const std::optional<GuideContents> now = guideAt(newFolder, guideFileName);
    if (!old || !now || now->questionLineCount < old->questionLineCount) {
        return false;
    }
    for (qsizetype i = 0; i < old->questionLineCount; ++i) {
        const QuestionRecord& a = old->questions.at(i);
        const QuestionRecord& b = now->questions.at(i);
        if (a.number != b.number || a.kind != b.kind || a.pageFile != b.pageFile ||
            a.correctLetter != b.correctLetter || a.optionCount != b.optionCount) {
            return false;
        }
        // The name equals one the importer wrote, so it names a file inside both folders.
        if (a.pageFile.isEmpty()) {
            continue;
        }
        const QByteArray page = QFile::encodeName(a.pageFile);
        const FileBytes oldPage = readPlainFileAt(oldFolder, page, kMaxReadBytes);
        const FileBytes newPage = readPlainFileAt(newFolder, page, kMaxReadBytes);
        if (!oldPage.ok() || !newPage.ok() || oldPage.value() != newPage.value()) {
            return false;
        }
    }
    return true;
}

// Carries the plain files of a folder of work set apart before into a folder of that name.
bool carryFolder(int from, const QByteArray& name, int to, const GuideStepCheck& check) {
    const OpenFolder source(from, QFile::decodeName(name));
    if (!source.isOpen() || ::mkdirat(to, name.constData(), 0755) != 0) {
        return false;
    }
    const OpenFolder target(to, QFile::decodeName(name));
    if (!target.isOpen()) {
        return false;
    }
    for (const QByteArray& file : entryNames(source.fd())) {
        if (entryKind(source.fd(), file) == EntryKind::PlainFile &&
            !carryFile(source.fd(), file, target.fd(), check)) {
            return false;
        }
    }
    return true;
}

// The first of "guía anterior", "guía anterior 2" … that the old folder does not use.
QString freeSetApartName(const OldWork& work) {
    QStringList used;
    for (const QByteArray& name : work.setApart) {
        used.append(QFile::decodeName(name));
    }
    QString name = kSetApartFolderName;
    for (int n = 2; used.contains(name); ++n) {
        name = kSetApartFolderName + QLatin1Char(' ') + QString::number(n);
    }
    return name;
}

struct Carried {
    bool done = false;
    KeptWork kept = KeptWork::None;
    QString setApartFolder;
};

// Carries the student's work from the old guide folder into the new one: beside the new guide
// where it fits it, else with the whole old guide in a sub-folder of its own.
Carried carryWork(int oldFolder, int newFolder, const QString& guideFileName, const OldWork& work,
                  const GuideStepCheck& check) {
    for (const QByteArray& name : work.setApart) {
        if (!carryFolder(oldFolder, name, newFolder, check)) {
            return {};
        }
    }
    if (work.files.isEmpty()) {
        return {true, work.any() ? KeptWork::Carried : KeptWork::None, QString()};
    }
    if (sameQuestionsAtSameNumbers(oldFolder, newFolder, guideFileName)) {
        for (const QByteArray& name : work.files) {
            if (!carryFile(oldFolder, name, newFolder, check)) {
                return {};
            }
        }
        return {true, KeptWork::Carried, QString()};
    }
    const QString apart = freeSetApartName(work);
    if (::mkdirat(newFolder, QFile::encodeName(apart).constData(), 0755) != 0) {
        return {};
    }
    const OpenFolder target(newFolder, apart);
    if (!target.isOpen()) {
        return {};
    }
    for (const QByteArray& name : work.files + work.guideFiles) {
        if (!carryFile(oldFolder, name, target.fd(), check)) {
            return {};
        }
    }
    return {true, KeptWork::SetApart, apart};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool step(const GuideStepCheck& check, GuideStep which) {
    return !check || check(which);
}

Failure<GuideWriteFailure> failure(GuideWriteFailure kind, const QString& path) {
    return {kind, shown(path), {}};
}

// The swap of two folders' names in one step; false where the file system cannot.
bool exchangeFolders(const QString& a, const QString& b) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD,
                       QFile::encodeName(b).constData(), RENAME_EXCHANGE) == 0;
}

// Without the swap: the old guide waits in a hidden folder while the new one goes in, and comes
// back should it not; a leftover of a kill meanwhile is brought back by the next tidying.
Result<GuidePlacement, GuideWriteFailure> putInPlaceAfterSettingAside(const QString& built,
                                                                      const QString& target,
                                                                      const GuidePlacement& placed,
                                                                      const GuideStepCheck& check) {
    const QFileInfo guide(target);
    QByteArray aside =
        QFile::encodeName(guide.dir().filePath(kSetAsidePrefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(aside.data())) {
        return failure(GuideWriteFailure::NotSetAside, target);
    }
    const QString asideFolder = QFile::decodeName(aside);
    const QString setAside = asideFolder + QLatin1Char('/') + guide.fileName();
    if (!step(check, GuideStep::SetAside) || !QDir().rename(target, setAside)) {
        QDir().rmdir(asideFolder);
        return failure(GuideWriteFailure::NotSetAside, target);
    }
    if (step(check, GuideStep::PutInPlace) && QDir().rename(built, target)) {
        if (step(check, GuideStep::RemoveOld)) {
            QDir(asideFolder).removeRecursively();
        }
        return placed;
    }
    if (step(check, GuideStep::BringBack) && QDir().rename(setAside, target)) {
        QDir().rmdir(asideFolder);
        return failure(GuideWriteFailure::NotPlaced, target);
    }
    return failure(GuideWriteFailure::NotPlacedNorBack, setAside);
}

} // namespace

QStringList keptWorkLines(const GuidePlacement& placement) {
    QStringList lines;
    if (placement.kept == KeptWork::Carried) {
        lines.append(QStringLiteral("Se conservaron en la guía nueva el historial, los intentos "
                                    "y las sesiones de la anterior."));
    } else if (placement.kept == KeptWork::SetApart) {
        lines.append(QStringLiteral("La guía nueva no trae las mismas preguntas con los mismos "
                                    "números que la anterior: el historial, los intentos y las "
                                    "sesiones de la anterior se guardaron aparte, con la guía "
                                    "anterior, en la subcarpeta «%1» de la nueva, que empieza "
                                    "sin historial.")
                         .arg(placement.setApartFolder));
    }
    for (const QString& name : placement.notCarried) {
        lines.append(QStringLiteral("No se conservó «%1»: no es un archivo normal (quizá un "
                                    "enlace).")
                         .arg(name));
    }
    return lines;
}

Result<GuidePlacement, GuideWriteFailure> placeGuideFolder(const QString& built,
                                                           const QString& target,
                                                           const QString& guideFileName,
                                                           const GuideStepCheck& check) {
    struct stat status {};
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0) {
        if (errno == ENOENT && step(check, GuideStep::PutInPlace) && QDir().rename(built, target)) {
            return GuidePlacement{};
        }
        return failure(GuideWriteFailure::NotPlaced, target);
    }
    if (!S_ISDIR(status.st_mode)) {
        return failure(GuideWriteFailure::NotAFolder, target);
    }
    const OpenFolder oldFolder(AT_FDCWD, target);
    const OpenFolder newFolder(AT_FDCWD, built);
    if (!oldFolder.isOpen() || !newFolder.isOpen()) {
        return failure(GuideWriteFailure::FolderUnreadable, target);
    }
    const OldWork work = oldWork(oldFolder.fd());
    const Carried carried = carryWork(oldFolder.fd(), newFolder.fd(), guideFileName, work, check);
    if (!carried.done) {
        return failure(GuideWriteFailure::WorkNotCarried, target);
    }
    const GuidePlacement placed{carried.kept, carried.setApartFolder, work.refused};
    if (step(check, GuideStep::Exchange) && exchangeFolders(built, target)) {
        if (step(check, GuideStep::RemoveOld)) {
            QDir(built).removeRecursively(); // the old guide, its work already carried
        }
        return placed;
    }
    return putInPlaceAfterSettingAside(built, target, placed, check);
}

} // namespace talvoro
