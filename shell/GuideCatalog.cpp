/*
 * Finds the guide files under MisGuias, keeps them in the model's catalog and turns a position in
 * the guide list back into a folder and file. findGuides has to run before selectGuide, and the
 * list shown must come from the same catalog, because positions are counted through it. The
 * catalog has a fixed shape: a spare entry after the last folder and an empty string after each
 * folder's files. The loops here rely on that shape.
 */
#include "shell/GuideCatalog.h"

#include "study/RetakeGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace talvoro {

namespace {

// Begins and ends with a slash: it is appended to a folder without one, and a sub-folder's name is
// appended to it.
const QString kGuidesFolder = QStringLiteral("/MisGuias/");
const QString kGuidePattern = QStringLiteral("*.kgu");
constexpr QDir::SortFlags kListingOrder = QDir::Name | QDir::IgnoreCase;

QStringList guideSubFolders(const QString& guidesFolder) {
    return QDir(guidesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, kListingOrder);
}

// The folder's guide files (in name order) with the retakes and days' reviews made from a guide
// right after it, so the student's own guides lead the way; one whose guide is gone comes last.
QStringList ownGuidesFirst(const QStringList& files) {
    // With guides A and B, a retake of A and a retake of a missing C, the result is A, the retake
    // of A, B, the retake of C.
    QHash<QString, QStringList> madeFrom;
    QStringList orphans;
    for (const QString& file : files) {
        if (!isRetakeGuideFileName(file)) {
            continue;
        }
        const QString root = rootGuideFileName(file);
        if (files.contains(root)) {
            madeFrom[root].append(file);
        } else {
            orphans.append(file);
        }
    }
    QStringList ordered;
    for (const QString& file : files) {
        if (!isRetakeGuideFileName(file)) {
            ordered.append(file);
            // value gives an empty list for a guide with no retakes, so nothing is added.
            ordered += madeFrom.value(file);
        }
    }
    return ordered + orphans;
}

} // namespace

QString helpFilePath(const QString& shippedFolder) {
    return shippedFolder + QStringLiteral("/ayuda/VODODUZIZAVEVURAD.hlp");
}

// The guide catalog and the chosen guide are left as they are; findGuides and selectGuide set
// those.
void resetSessionState(ExamModel& model, const ProgramFolders& folders) {
    model.totalPoints = 0;
    model.hasParents = false;
    model.answerFileNumber = 0;
    model.helpFile = helpFilePath(folders.shipped);
    model.appFolder = folders.writable;
    model.shippedFolder = folders.shipped;
    model.cabCopied = false;
    model.cabRemovalPending = false;
    model.mode = ExamMode::Exam;
    model.secondsLeft = 0;
}

QStringList findGuides(ExamModel& model) {
    const QString guidesFolder = model.appFolder + kGuidesFolder;
    const QStringList subFolders = guideSubFolders(guidesFolder);
    sizeTable(model.guideCatalog, 0);
    for (int i = 0; i < subFolders.size(); ++i) {
        const QString folder = guidesFolder + subFolders.at(i) + QLatin1Char('/');
        const QStringList files =
            QDir(folder).entryList({kGuidePattern}, QDir::Files, kListingOrder);
        // One entry more than the folders so far: three sub-folders end with four entries, the
        // last one blank. The reference below is taken after the resize, which may move the
        // entries.
        model.guideCatalog.resize(i + 2);
        GuideFolderEntry& entry = model.guideCatalog[i];
        entry.folder = folder;
        entry.files = ownGuidesFirst(files);
        // The closing empty string is why readers stop at size() - 1: two guides are stored as
        // three strings, and a folder without guides holds one and lists none.
        entry.files.append(QString());
    }
    return guideListEntries(model.guideCatalog);
}

QStringList guideListEntries(const QVector<GuideFolderEntry>& catalog) {
    QStringList names;
    for (int i = 0; i < tableCount(catalog); ++i) {
        const QStringList& files = catalog.at(i).files;
        for (int j = 0; j < files.size() - 1; ++j) {
            names.append(files.at(j));
        }
    }
    return names;
}

// Counts through the catalog in the same order as guideListEntries. With two guides in the first
// folder and three in the second, choice 3 is the second folder's second file. A choice outside
// the list, such as -1, leaves the model's guide unchanged.
void selectGuide(ExamModel& model, int choice) {
    int position = 0;
    for (int i = 0; i < tableCount(model.guideCatalog); ++i) {
        const GuideFolderEntry& entry = model.guideCatalog.at(i);
        for (int j = 0; j < entry.files.size() - 1; ++j, ++position) {
            if (position == choice) {
                model.guideFolder = entry.folder;
                model.guideFileName = entry.files.at(j);
                return;
            }
        }
    }
}

QStringList unwritableGuideFolders(const QString& programFolder) {
    const QString guidesFolder = programFolder + kGuidesFolder;
    if (!QFileInfo(guidesFolder).isDir()) {
        return {};
    }
    QStringList unwritable;
    if (!QFileInfo(guidesFolder).isWritable()) {
        unwritable.append(guidesFolder);
    }
    // Sub-folders without guides are checked too, as the listing does not look at their files.
    for (const QString& name : guideSubFolders(guidesFolder)) {
        const QString folder = guidesFolder + name + QLatin1Char('/');
        if (!QFileInfo(folder).isWritable()) {
            unwritable.append(folder);
        }
    }
    return unwritable;
}

} // namespace talvoro
