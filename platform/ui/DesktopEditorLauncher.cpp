/*
 * Hands a local file to the desktop's own choice of application and reports a refusal through the
 * message port.
 */
#include "platform/ui/DesktopEditorLauncher.h"

#include "platform/ChildDescriptors.h"
#include "platform/MessagePort.h"

#include <QDesktopServices>
#include <QUrl>

namespace talvoro {

void DesktopEditorLauncher::openInEditor(const QString& path) {
    // Comes first because openUrl may start another process.
    keepDescriptorsFromChildren();
    // fromLocalFile keeps a "#" or "%" in the path as part of the file name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        m_messages.inform(
            QStringLiteral("No se pudo abrir el archivo %1 en el editor de textos.").arg(path),
            QString(), MessageIcon::Warning);
    }
}

} // namespace talvoro
