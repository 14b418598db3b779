#pragma once

#include <QString>

namespace talvoro {

// Opens a text file in the desktop's text editor without waiting for it.
class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    virtual void openInEditor(const QString& path) = 0;
};

} // namespace talvoro
