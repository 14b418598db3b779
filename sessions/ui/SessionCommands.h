#pragma once

#include <QtGlobal>

class AppFlow;

// The exam window's session commands.
// Opens frmSalvarCargar: mode 0 loads a session, 1 saves the one in progress.
void openSessionDialog(AppFlow& flow, qint16 mode);
// "&Nueva sesión": after confirmation, back to the guide choice.
void startNewSession(AppFlow& flow);
// Closes frmSalvarCargar when it is open (the exam is ending).
void closeSessionDialog();
