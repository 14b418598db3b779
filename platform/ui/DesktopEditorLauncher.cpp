/*
 * Calls keepDescriptorsFromChildren before openUrl, which may start another program; fromLocalFile
 * keeps characters such as '#' in the path.
 */
#include "platform/ui/DesktopEditorLauncher.h"

#include "platform/ChildDescriptors.h"

#include <QDesktopServices>
#include <QUrl>

namespace talvoro {

bool DesktopEditorLauncher::openInEditor(const QString& path) {
    keepDescriptorsFromChildren();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace talvoro
