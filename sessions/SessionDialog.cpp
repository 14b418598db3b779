#include "sessions/SessionDialog.h"

#include "assembly/AnswerRecording.h"
#include "assembly/AssemblyTexts.h"
#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "exam/Spaces.h"
#include "platform/MessagePort.h"
#include "progress/MonitorStats.h"
#include "sessions/FloppyListing.h"
#include "sessions/SessionAttempt.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionMessages.h"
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

void SessionDialog::open(SessionDialogMode mode) {
    m_context.model.sessionDialogMode = mode;
    listDialogSessions(m_context, *this, hardDiskSessionRoot(m_context.model), true);
    m_controls.applyTexts(sessionDialogTexts(mode));
}

void SessionDialog::floppyBoxClicked() {
    const bool checked = m_controls.floppyBoxChecked();
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        // The copy itself happens on saving; here the user only agrees to wait for it.
        if (checked && !m_context.messages->confirm(SessionMessages::mayTakeMinutes)) {
            m_controls.setFloppyBoxChecked(false);
        }
        return;
    }
    if (checked) {
        listFloppySessions(m_context, m_ports.drives, *this, &listDialogSessions);
        return;
    }
    const QString root = hardDiskSessionRoot(m_context.model);
    if (QDir(root).exists()) {
        listDialogSessions(m_context, *this, root, true);
    } else {
        m_context.messages->inform(SessionMessages::noSessions);
    }
}

void SessionDialog::acceptClicked() {
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        save();
        return;
    }
    const int row = m_controls.selectedRow();
    if (row < 0) {
        m_context.messages->inform(SessionMessages::selectSession);
        return;
    }
    load(row);
}

void SessionDialog::listDoubleClicked() {
    const int row = m_controls.selectedRow();
    if (row < 0) {
        return;
    }
    if (m_context.model.sessionDialogMode == SessionDialogMode::Save) {
        if (const auto name = pickSessionName(m_context.model, row)) {
            m_controls.setNameText(*name);
        }
        return;
    }
    load(row);
}

void SessionDialog::save() {
    ExamModel& model = m_context.model;
    const QString name = trimmedSessionName(m_controls.nameText());
    if (name.isEmpty()) {
        m_context.messages->inform(SessionMessages::enterName);
        return;
    }
    if (!isValidSessionName(name) || !isStorableSessionName(name)) {
        m_controls.setNameText(QString());
        m_context.messages->inform(SessionMessages::forbiddenName);
        return;
    }
    recordAnswerOnShow(m_context);
    if (!saveSession(model, *m_context.messages, name)) {
        return;
    }
    const QString sessionPath = model.guideFolder + name + QStringLiteral(".kse");
    if (!saveMarks(model, sessionPath)) {
        m_context.messages->inform(kMarksNotSavedMessage, QString(), MessageIcon::Warning);
    }
    if (!savePlace(m_context, sessionPath)) {
        m_context.messages->inform(kPlaceNotSavedMessage, QString(), MessageIcon::Warning);
    }
    if (const Outcome<SessionModeFailure> kept = saveSessionMode(model, sessionPath); !kept) {
        m_context.messages->inform(sessionModeMessage(kept.failure()), QString(),
                                   MessageIcon::Warning);
    }
    if (!saveAttemptIdentity(model, sessionPath)) {
        m_context.messages->inform(kAttemptIdentityNotSavedMessage, QString(),
                                   MessageIcon::Warning);
    }
    if (m_controls.floppyBoxChecked() && !copySessionToFloppy(m_context, m_ports, name)) {
        clearFloppyBox();
        return;
    }
    m_controls.sessionSaved();
    m_controls.closeDialog();
}

void SessionDialog::load(int row) {
    if (!m_context.messages->confirm(SessionMessages::loseCurrentSession)) {
        return;
    }
    ExamModel& model = m_context.model;
    const QString openFolder = model.guideFolder;
    const QString openFile = model.guideFileName;
    if (m_controls.floppyBoxChecked()) {
        if (!copyDialogSessionFromFloppy(m_context, m_ports, row)) {
            return;
        }
    } else {
        selectDialogSession(model, row);
    }
    const Result<ExamNotices, ExamFailure> loaded = loadGuide(m_context, LoadMode::ResumeSession);
    if (!loaded) {
        m_context.messages->show(describe(loaded.failure()));
        // The open exam stays, and so must the folder its saves go to.
        model.guideFolder = openFolder;
        model.guideFileName = openFile;
        return;
    }
    for (const UserMessage& message : describe(loaded.value())) {
        m_context.messages->show(message);
    }
    if (loadMarks(model, model.guideFolder + model.guideFileName) == MarksStatus::Damaged) {
        m_context.messages->inform(kMarksDamagedMessage, QString(), MessageIcon::Warning);
    }
    resumeSavedPlace(m_context, model.guideFolder + model.guideFileName);
    resumeAttemptIdentity(model, model.guideFolder + model.guideFileName);
    resumeModeOfSession(m_context);
    refreshMonitorStats(model, m_context.monitor);
    m_controls.closeDialog();
}

} // namespace talvoro
