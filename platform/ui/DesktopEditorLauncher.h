#pragma once

#include "platform/EditorLauncher.h"

namespace talvoro {

class MessagePort;

// Opens the file with the desktop's application for its type (for a ".txt" the text editor).
// No shell and no waiting; when the desktop cannot open it the user is told.
class DesktopEditorLauncher : public EditorLauncher {
public:
    explicit DesktopEditorLauncher(MessagePort& messages) : m_messages(messages) {}
    void openInEditor(const QString& path) override;

private:
    MessagePort& m_messages;
};

} // namespace talvoro
