/*
 * Judges a guide folder before an exam is installed from it: its names, the links at names the
 * program writes, and the permission to write. Apart from the sorting of one folder listing into
 * links, answer files and leftovers, each check returns either success or the failure to tell. The
 * checks only look and change nothing on disk. Folder paths must end in a slash, because names are
 * appended to them directly.
 */
#include "assembly/GuideFolderCheck.h"

#include "exam/Explanations.h"
#include "exam/SessionWriter.h"
#include "pages/PageFiles.h"
#include "platform/FileNames.h"
#include "platform/FolderBounds.h"
#include "platform/FolderCopy.h"
#include "platform/PlatformTexts.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace talvoro {

namespace {

bool isAnswerFileName(const QString& name) {
    return name.startsWith(QLatin1String("answer"), Qt::CaseInsensitive) &&
           name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

// Where a link leads, as a path: a relative target is taken from the link's folder.
QString linkTarget(const QString& folder, const QString& name) {
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink(QFile::encodeName(folder + name).constData(), target.data(),
                                    size_t(target.size()));
    // An empty result means the link could not be read; checkLinksStayInside treats that like a
    // link leading out.
    if (size < 0) {
        return QString();
    }
    // readlink adds no terminating NUL, so only the bytes it reports are taken from the
    // uninitialized buffer.
    const QString path = QFile::decodeName(target.first(size));
    // In the folder /g/ a target of ../x becomes /g/../x; the dots are left in place for
    // isInsideFolder to judge.
    return path.startsWith(QLatin1Char('/')) ? path : folder + path;
}

} // namespace

GuideFolderListing sortGuideFolder(const QVector<FolderEntry>& entries) {
    GuideFolderListing listing;
    for (const FolderEntry& entry : entries) {
        // Being a link is noted apart from the name, so a link called answer3.dat appears both in
        // links and in answerFiles.
        if (entry.isLink) {
            listing.links.insert(entry.name);
        }
        if (isAnswerFileName(entry.name)) {
            listing.answerFiles.append(entry.name);
        } else if (isSessionLeftover(entry.name)) {
            listing.sessionLeftovers.append(entry.name);
        }
    }
    return listing;
}

// Any new file the program writes into a guide folder needs its name or ending here; otherwise
// checkLinksStayInside skips a link at that name.
bool isProgramWrittenName(const QString& name) {
    // The pages, the packaging copy, the explanations, the history, the attempts' answers, what
    // waits of them and the two reports; then the answer files, sessions, their marks,
    // identities and doubts, and retake guides by their pattern.
    static const QStringList fixed = {kStemPageFile,
                                      kAnswerPageFile,
                                      kParentPageFile,
                                      QStringLiteral("Respolt.cab"),
                                      kExplanationsFileName,
                                      QStringLiteral("historial.txt"),
                                      QStringLiteral("intentos.txt"),
                                      QStringLiteral("historial pendiente.txt"),
                                      QStringLiteral("intentos pendientes.txt"),
                                      QStringLiteral("Resultados-Guia-Detalle.txt"),
                                      QStringLiteral("Resultados-Guia-Resumen.txt")};
    static const QStringList endings = {QStringLiteral(".kse"), QStringLiteral(".marcas"),
                                        QStringLiteral(".intento"), QStringLiteral(".dudas"),
                                        QStringLiteral(" - repaso.kgu")};
    // Letter case is ignored throughout, so RESPOLT.CAB counts as well.
    return fixed.contains(name, Qt::CaseInsensitive) || isAnswerFileName(name) ||
           std::any_of(endings.begin(), endings.end(), [&](const QString& ending) {
               return name.endsWith(ending, Qt::CaseInsensitive);
           });
}

Outcome<ExamFailure> checkGuideNames(const QString& guideFolder, const QString& guideFileName) {
    // The folder is tested first, so it is the one told of when both names are unusable. Either
    // way the folder is the subject; only the second failure carries the file name as its reason.
    if (hasUnusableNameCharacter(guideFolder)) {
        return Failure<ExamFailure>{ExamFailure::FolderNameUnusable, guideFolder, {}};
    }
    if (hasUnusableNameCharacter(guideFileName)) {
        return Failure<ExamFailure>{ExamFailure::FileNameUnusable, guideFolder, guideFileName};
    }
    return {};
}

Outcome<ExamFailure> checkLinksStayInside(const QString& guideFolder, const QSet<QString>& links) {
    // By name, so the same folder is always told of the same link.
    QStringList names = links.values();
    names.sort();
    for (const QString& name : std::as_const(names)) {
        // A link at any other name is passed over here, wherever it leads.
        if (!isProgramWrittenName(name)) {
            continue;
        }
        const QString target = linkTarget(guideFolder, name);
        if (target.isEmpty() || !isInsideFolder(guideFolder, target)) {
            return Failure<ExamFailure>{ExamFailure::LinkLeadsOut, guideFolder, name};
        }
    }
    return {};
}

Outcome<ExamFailure> checkFolderWritable(const QString& guideFolder) {
    // Creating or removing a file needs both write and search permission on the folder, hence the
    // two flags.
    if (::access(QFile::encodeName(guideFolder).constData(), W_OK | X_OK) == 0) {
        return {};
    }
    // errno is copied at once, because a later call may overwrite it.
    const std::error_code error(errno, std::generic_category());
    return Failure<ExamFailure>{ExamFailure::FolderUnwritable, guideFolder,
                                describeFileError(error)};
}

} // namespace talvoro
