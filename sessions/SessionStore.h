#pragma once

// Where saved sessions are looked for, how the two session lists are built and shown, and how a
// position in a list is turned back into a folder and a file name. No session file is read.

#include "assembly/ExamContext.h"
#include "sessions/SessionFailure.h"

#include <optional>
#include <utility>

namespace talvoro {

// A window's list of saved sessions with its removable-drive box.
class SessionListView {
public:
    virtual ~SessionListView() = default;
    // Replaces the names in the list control and selects the first one, if any.
    virtual void showSessionNames(const QStringList& names) = 0;
    // Clears the window's floppy check box and runs its click handling, as a user's click does.
    virtual void clearFloppyBox() = 0;
    // Keeps what the student must be told, for the window to show once the action is done.
    virtual void note(SessionNotice notice) = 0;
};

// The controls both session windows have: the list of saved sessions and the floppy box.
class SessionListControls {
public:
    virtual ~SessionListControls() = default;
    virtual void showSessionNames(const QStringList& names) = 0;
    virtual int selectedRow() const = 0; // -1 when none
    virtual bool floppyBoxChecked() const = 0;
    // Sets the box without running its click handling.
    virtual void setFloppyBoxChecked(bool checked) = 0;
};

// A session window's behaviour as the listings see it: the names go to the window's list, and
// clearing the floppy box runs the window's handling of a click on it. Each action returns what
// the student must be told, in order, for the window to show; it shows nothing itself.
class SessionListBehaviour : public SessionListView {
public:
    explicit SessionListBehaviour(SessionListControls& list) : m_list(list) {}

    // The floppy box, after its value changed. When it was ticked, the window has had the
    // student agree to wait (SessionTexts::mayTakeMinutes) first.
    [[nodiscard]] SessionNotices floppyBoxClicked();
    // The student did not agree to wait for the removable drive: the box is cleared again.
    [[nodiscard]] SessionNotices floppyWaitDeclined();

    void showSessionNames(const QStringList& names) override { m_list.showSessionNames(names); }
    void clearFloppyBox() override;
    void note(SessionNotice notice) override { m_notices.append(std::move(notice)); }

    // The notices kept since the last call, which clears them.
    [[nodiscard]] SessionNotices takeNotices() { return std::exchange(m_notices, {}); }

protected:
    // What a change of the floppy box does, its notices kept by note().
    virtual void followFloppyBox() = 0;
    // By default a declined wait clears the box as a user's click would.
    virtual void declineFloppyWait() { clearFloppyBox(); }

private:
    SessionListControls& m_list;
    SessionNotices m_notices;
};

// A session located in a list: its folder (ending with '/') and file name.
struct SessionLocation {
    QString folder;
    QString fileName;
};

// appFolder + "/MisGuias/", the root of the sessions on the hard disk.
QString hardDiskSessionRoot(const ExamModel& model);

// Fill sessionList (or startupSessionList) and its control from the direct sub-folders of
// rootFolder (ending with '/'): the hard-disk root when onHardDisk, else the floppy's MisGuias.
// Nothing on the floppy lists the hard disk again, notes NoSessionsOnFloppy and clears the floppy
// box; an empty hard disk notes NoSessions. True when the list on show holds a session.
bool listDialogSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                        bool onHardDisk);
bool listStartupSessions(ExamContext& context, SessionListView& view, const QString& rootFolder,
                         bool onHardDisk);

// The session at a 0-based position of the list's names; nothing for a position past the end.
std::optional<SessionLocation> locateSession(const QVector<GuideFolderEntry>& list, int listIndex);

// Set guideFolder and guideFileName from a list position; a position that names no session
// changes nothing.
void selectDialogSession(ExamModel& model, int listIndex);
void selectStartupSession(ExamModel& model, int listIndex);

// Save mode: the chosen session's name (the file name up to its first '.') for the name box.
std::optional<QString> pickSessionName(const ExamModel& model, int listIndex);

} // namespace talvoro
