/*
 * Runs one dialog that either saves the exam in progress or loads another session over it, with
 * the mode kept in the shared exam model. Handlers act through the controls interface and gather
 * failures as notices, handed back when the action returns. Saving writes the session file first
 * and the files beside it afterwards, because several of them hold a digest of its bytes. Loading
 * reads the guide first and then lays marks, doubts, place, identity and mode over the model. What
 * the guide load reports travels apart, in m_loadNotices.
 */
#include "sessions/SessionDialog.h"

#include "assembly/AnswerRecording.h"
#include "assembly/AssemblyTexts.h"
#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "exam/Spaces.h"
#include "progress/MonitorStats.h"
#include "sessions/FloppyListing.h"
#include "sessions/SessionAttempt.h"
#include "sessions/SessionDoubts.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionMode.h"
#include "sessions/SessionNames.h"
#include "sessions/SessionPlace.h"

#include <QDir>

namespace talvoro {

SessionDialogTexts sessionDialogTexts(SessionDialogMode mode) {
    if (mode == SessionDialogMode::Load) {
        return {QStringLiteral("Cargar una sesión"), QStringLiteral("Cargar una sesión"),
                QStringLiteral("Abrir"), QStringLiteral("Cargar de disco flexible"), false};
    }
    return {QStringLiteral("Salvar la sesión"), QStringLiteral("Guardar la sesión"),
            QStringLiteral("Guardar"), QStringLiteral("Guardar en disco flexible"), true};
}

QString trimmedSessionName(const QString& typed) {
    return trimSpaces(typed).toString();
}

SessionDialog::SessionDialog(ExamContext& context, SessionDialogControls& controls,
                             TransferPorts ports)
    : SessionListBehaviour(controls), m_context(context), m_controls(controls), m_ports(ports) {}

SessionNotices SessionDialog::open(SessionDialogMode mode) {
    m_context.model.sessionDialogMode = mode;
    listDialogSessions(m_context, *this, hardDiskSessionRoot(m_context.model), true);
    m_controls.applyTexts(sessionDialogTexts(mode));
    return takeNotices();
}

void SessionDialog::followFloppyBox() {
    // Saving, the copy itself happens on saving; the student has only agreed to wait for it.
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        return;
    }
    if (m_controls.floppyBoxChecked()) {
        // The same listing function serves both drives, so floppy sessions land in the same list
        // as the hard disk's.
        listFloppySessions(m_context, m_ports.drives, *this, &listDialogSessions);
        return;
    }
    const QString root = hardDiskSessionRoot(m_context.model);
    // With the box cleared the list goes back to the hard disk; a session folder that does not
    // exist is told as having no sessions.
    if (QDir(root).exists()) {
        listDialogSessions(m_context, *this, root, true);
    } else {
        note({SessionFailure::NoSessions});
    }
}

void SessionDialog::declineFloppyWait() {
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        // In Save mode followFloppyBox never changed the list, so unticking the box is enough.
        m_controls.setFloppyBoxChecked(false);
    } else {
        clearFloppyBox();
    }
}

bool SessionDialog::wouldLoad() const {
    return m_context.model.sessionDialogMode == SessionDialogMode::Load &&
           m_controls.selectedRow() >= 0;
}

SessionNotices SessionDialog::acceptClicked() {
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        save();
        return takeNotices();
    }
    const int row = m_controls.selectedRow();
    if (row < 0) {
        return {{SessionFailure::SelectSession}};
    }
    load(row);
    return takeNotices();
}

SessionNotices SessionDialog::listDoubleClicked() {
    const int row = m_controls.selectedRow();
    // A double click with no row chosen is ignored without a word, whereas acceptClicked answers
    // the same state with SelectSession.
    if (row < 0) {
        return {};
    }
    // While saving, a double click only copies the row's name into the name field; nothing is
    // written until the accept button is used.
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        if (const auto name = pickSessionName(m_context.model, row)) {
            m_controls.setNameText(*name);
        }
        return {};
    }
    load(row);
    return takeNotices();
}

void SessionDialog::save() {
    ExamModel& model = m_context.model;
    // Trimmed before the checks, so a name made only of spaces is told as EnterName and not as
    // ForbiddenName.
    const QString name = trimmedSessionName(m_controls.nameText());
    if (name.isEmpty()) {
        note({SessionFailure::EnterName});
        return;
    }
    if (!isValidSessionName(name) || !isStorableSessionName(name)) {
        m_controls.setNameText(QString());
        note({SessionFailure::ForbiddenName});
        return;
    }
    // Has to run before saveSession, so that what it records in the model is part of the file
    // written.
    recordAnswerOnShow(m_context);
    const Outcome<SessionWriteFailure> saved = saveSession(model, name);
    if (!saved) {
        note({SessionFailure::SessionNotSaved, saved.failure().subject});
        return;
    }
    const QString sessionPath = model.guideFolder + name + QStringLiteral(".kse");
    // The session is saved; what fails beside it is told, and the save goes on.
    for (const Outcome<SessionFailure>& beside :
         {saveMarks(model, sessionPath), savePlace(m_context, sessionPath),
          saveSessionMode(model, sessionPath), saveAttemptIdentity(model, sessionPath),
          saveDoubts(model, sessionPath)}) {
        // The braced list is evaluated in full, left to right, before the loop starts, so all five
        // saves have run by now and one failure does not stop the others.
        if (!beside) {
            note(beside.failure());
        }
    }
    if (m_controls.floppyBoxChecked()) {
        const SessionCopy copy = copySessionToFloppy(m_context, m_ports, name);
        // Notices are passed on even when the copy succeeded.
        for (const SessionNotice& notice : copyNotices(copy)) {
            note(notice);
        }
        // After a failed copy the dialog stays open and sessionSaved is not called, although the
        // session is already on the hard disk.
        if (!copy) {
            clearFloppyBox();
            return;
        }
    }
    m_controls.sessionSaved();
    m_controls.closeDialog();
}

void SessionDialog::load(int row) {
    ExamModel& model = m_context.model;
    // Noted before a row is chosen, because the choice points the model at another file and a
    // failed load has to undo that.
    const QString openFolder = model.guideFolder;
    const QString openFile = model.guideFileName;
    if (m_controls.floppyBoxChecked()) {
        const SessionCopy copy = copyDialogSessionFromFloppy(m_context, m_ports, row);
        for (const SessionNotice& notice : copyNotices(copy)) {
            note(notice);
        }
        if (!copy) {
            return;
        }
    } else {
        selectDialogSession(model, row);
    }
    const Result<ExamNotices, ExamFailure> loaded = loadGuide(m_context, LoadMode::ResumeSession);
    if (!loaded) {
        m_loadNotices = {loaded.failure()};
        // The open exam stays, and so must the folder its saves go to.
        model.guideFolder = openFolder;
        model.guideFileName = openFile;
        return;
    }
    m_loadNotices = loaded.value();
    // guideFileName already carries its ending here, while save appends ".kse" to a bare name.
    const QString sessionPath = model.guideFolder + model.guideFileName;
    // This asks whether reading failed, not whether marks exist: a session without a marks file
    // returns a successful false and nothing is told.
    if (const Result<bool, SessionFailure> marks = loadMarks(model, sessionPath); !marks) {
        note(marks.failure());
    }
    if (const Outcome<SessionFailure> doubts = loadDoubts(model, sessionPath); !doubts) {
        note(doubts.failure());
    }
    const ResumedPlace resumed = resumeSavedPlace(m_context, sessionPath);
    m_loadNotices += resumed.moves;
    if (!resumed.place) {
        note(resumed.place.failure());
    }
    resumeAttemptIdentity(model, sessionPath);
    if (const Outcome<SessionFailure> mode = resumeModeOfSession(m_context); !mode) {
        note(mode.failure());
    }
    // Left until marks, doubts, place and mode are in the model, so the monitor is refreshed from
    // the finished state.
    refreshMonitorStats(model, m_context.monitor);
    m_controls.closeDialog();
}

} // namespace talvoro
