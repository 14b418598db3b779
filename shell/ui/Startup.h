#pragma once

class QApplication;

// Before the application object exists: Qt WebEngine's sandbox is turned off only when the
// program runs as root (Chromium refuses to start as root otherwise).
void prepareWebEngineStart();
// Qt's own Spanish texts for standard dialogs and buttons.
void installSpanishTranslations(QApplication& app);
