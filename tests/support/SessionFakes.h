#pragma once

// Fakes for the session windows and the removable-media transfer: drives supplied by the test,
// a progress window whose "Cancelar" is pressed on a scripted event pass, and recording list
// controls.

#include "exam/ExamModel.h"
#include "platform/Drives.h"
#include "platform/MessagePort.h"
#include "sessions/FloppyTransfer.h"
#include "sessions/SessionStore.h"
#include "sessions/SessionTexts.h"

#include <QStringList>

namespace talvoro {

class FakeDrives : public DrivePort {
public:
    QVector<DriveInfo> drives() const override { return list; }
    qint64 freeBytesAt(const QString& folder) const override {
        askedFreeAt.append(folder);
        return hardDiskFree;
    }
    // A removable volume, ready, mounted at the folder.
    void addRemovable(const QString& mountPoint, qint64 freeBytes) {
        list.append({mountPoint, true, true, freeBytes});
    }

    QVector<DriveInfo> list;
    qint64 hardDiskFree = qint64(1) << 40;
    mutable QStringList askedFreeAt;
};

class RecordingCopyProgress : public CopyProgressView {
public:
    explicit RecordingCopyProgress(ExamModel& model) : model(model) {}
    void open(int max) override {
        maximum = max;
        opened = true;
        closed = false;
    }
    void processPendingEvents() override {
        if (++eventPasses == cancelOnEventPass) {
            model.copyCancelled = true;
        }
    }
    void showFile(const QString& fileName, int counter) override {
        files.append(fileName);
        counters.append(counter);
    }
    void close() override { closed = true; }

    ExamModel& model;
    int cancelOnEventPass = 0; // the pass (from 1) on which the user presses "Cancelar"
    int eventPasses = 0;
    int maximum = -1;
    bool opened = false;
    bool closed = false;
    QStringList files;
    QVector<int> counters;
};

// Shows the notices as a session window does, worded by the catalogue.
inline void tellStudent(MessagePort& messages, const SessionNotices& notices) {
    for (const SessionNotice& notice : notices) {
        messages.show(describe(notice));
    }
}

// Shows what a copy tells as a session window does; true when the copy went through.
inline bool tellCopy(MessagePort& messages, const SessionCopy& copy) {
    tellStudent(messages, copyNotices(copy));
    return copy.ok();
}

// A list control with its floppy box, recording what the listing did to them.
class RecordingSessionList : public SessionListView {
public:
    explicit RecordingSessionList(MessagePort& messages) : messages(messages) {}
    // Shown at once: a listing alone has no window to wait for.
    void note(SessionNotice notice) override { messages.show(describe(notice)); }
    void showSessionNames(const QStringList& shown) override {
        names = shown;
        ++fills;
    }
    void clearFloppyBox() override {
        floppyChecked = false;
        ++floppyClears;
    }
    MessagePort& messages;
    QStringList names;
    int fills = 0;
    bool floppyChecked = true;
    int floppyClears = 0;
};

} // namespace talvoro
