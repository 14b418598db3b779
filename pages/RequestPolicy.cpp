/*
 * Judges a request by the scheme of its URL and, for files, by where the path lies.
 */
#include "pages/RequestPolicy.h"

#include "platform/FolderBounds.h"

namespace talvoro {

bool isAllowedPageRequest(const QUrl& url, const QString& folder) {
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") ||
        url.toString() == QLatin1String("about:blank")) {
        return true;
    }
    // A file URL with a host points to another machine, and an empty folder gives no bounds to
    // test against.
    if (scheme != QLatin1String("file") || !url.host().isEmpty() || folder.isEmpty()) {
        return false;
    }
    return isInsideFolder(folder, url.toLocalFile());
}

} // namespace talvoro
