#include "sessions/SessionStore.h"

#include "platform/MessagePort.h"
#include "sessions/SessionMessages.h"

#include <QDir>

namespace {

QVector<GuideFolderEntry> findSessionFiles(const QString& rootFolder) {
    QVector<GuideFolderEntry> list;
    const QDir root(rootFolder);
    if (!root.exists()) {
        return list;
    }
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        GuideFolderEntry entry;
        entry.folder = root.filePath(name) + QLatin1Char('/');
        // Name filters match regardless of letter case unless told otherwise.
        entry.files =
            QDir(entry.folder).entryList({QStringLiteral("*.kse")}, QDir::Files, QDir::Name);
        list.append(entry);
    }
    return list;
}

QStringList allNames(const QVector<GuideFolderEntry>& list) {
    QStringList names;
    for (const GuideFolderEntry& entry : list) {
        names += entry.files;
    }
    return names;
}

// Steps shared by both listings. `found` runs with whether sessions were found, except after an
// empty floppy, where `relist` lists the hard disk again instead.
template <class Found, class Relist>
void listSessions(ExamContext& context, QVector<GuideFolderEntry>& list, SessionListView& view,
                  const QString& rootFolder, bool onHardDisk, Found found, Relist relist) {
    list = findSessionFiles(rootFolder);
    const QStringList names = allNames(list);
    view.showSessionNames(names);
    if (!names.isEmpty()) {
        found(true);
    } else if (onHardDisk) {
        found(false);
        context.messages->inform(SessionMessages::noSessions);
    } else {
        relist();
        context.messages->inform(SessionMessages::noSessionsOnFloppy);
        view.clearFloppyBox();
    }
}

void selectSession(ExamModel& model, const QVector<GuideFolderEntry>& list, int listIndex) {
    if (const auto location = locateSession(list, listIndex)) {
        model.guideFolder = location->folder;
        model.guideFileName = location->fileName;
    }
}

} // namespace

QString hardDiskSessionRoot(const ExamModel& model) {
    return model.appFolder + QStringLiteral("/MisGuias/");
}

void listDialogSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                        bool onHardDisk) {
    listSessions(
        context, context.model.sessionList, view, rootFolder, onHardDisk, [](bool) {},
        [&] { listDialogSessions(context, view, hardDiskSessionRoot(context.model), true); });
}

void listStartupSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                         bool onHardDisk) {
    listSessions(
        context, context.model.startupSessionList, view, rootFolder, onHardDisk,
        [&](bool found) { context.model.abortFlag = !found; },
        [&] { listStartupSessions(context, view, hardDiskSessionRoot(context.model), true); });
}

std::optional<SessionLocation> locateSession(const QVector<GuideFolderEntry>& list, int listIndex) {
    if (listIndex < 0) {
        return std::nullopt;
    }
    int position = 0;
    for (const GuideFolderEntry& entry : list) {
        for (const QString& file : entry.files) {
            if (position == listIndex) {
                return SessionLocation{entry.folder, file};
            }
            ++position;
        }
    }
    return std::nullopt;
}

void selectDialogSession(ExamModel& model, int listIndex) {
    selectSession(model, model.sessionList, listIndex);
}

void selectStartupSession(ExamModel& model, int listIndex) {
    selectSession(model, model.startupSessionList, listIndex);
}

std::optional<QString> pickSessionName(const ExamModel& model, int listIndex) {
    const auto location = locateSession(model.sessionList, listIndex);
    if (!location) {
        return std::nullopt;
    }
    return location->fileName.section(QLatin1Char('.'), 0, 0);
}
