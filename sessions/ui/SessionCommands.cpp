#include "sessions/ui/SessionCommands.h"

// Placeholders until sessions land.
void openSessionDialog(AppFlow&, qint16) {}
void startNewSession(AppFlow&) {}
void closeSessionDialog() {}
