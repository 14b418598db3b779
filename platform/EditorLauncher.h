#pragma once

#include <QString>

namespace talvoro {

// Opens a text file in the desktop's text editor without waiting for it.
class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    // False when no program could be started on the file; the caller tells the user.
    virtual bool openInEditor(const QString& path) = 0;
};

} // namespace talvoro
