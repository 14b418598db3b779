#pragma once

#include "platform/EditorLauncher.h"

namespace talvoro {

// Opens the file with the desktop's application for its type (for a ".txt" the text editor).
// No shell and no waiting. It shows nothing itself: while the results are exported only the
// export's own message port may reach the user.
class DesktopEditorLauncher : public EditorLauncher {
public:
    bool openInEditor(const QString& path) override;
};

} // namespace talvoro
