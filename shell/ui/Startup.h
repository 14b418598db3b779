#pragma once

class QApplication;

namespace talvoro {

struct ProgramFolders;

// Before the application object exists: Qt WebEngine's sandbox is turned off only when the
// program runs as root (Chromium refuses to start as root otherwise), and the pages are made
// readable to screen readers; the engine speaks Spanish.
void prepareWebEngineStart();
// Registers the pictures and texts compiled into the program (the splash, the presentation,
// the dedication and the icon); a resource file in a static library is not registered by itself.
void loadProgramResources();
// Once the writable folder is ready, before the guides are listed: removes what imports killed
// midway left among the guides, and a component an earlier version unpacked into the user's
// folder once the one installed with the program is registered in its place.
void tidyAfterEarlierRuns(const ProgramFolders& folders);
// Qt's own Spanish texts for standard dialogs and buttons.
void installSpanishTranslations(QApplication& app);

} // namespace talvoro
