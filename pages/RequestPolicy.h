#pragma once

// What the HTML views may fetch while they show the pages of a guide folder.

#include <QString>
#include <QUrl>

namespace talvoro {

// True for a file inside the folder (after symbolic links are resolved) and for the program's
// own resources and the engine's inline data; every other file, every network address and
// every other scheme is refused.
bool isAllowedPageRequest(const QUrl& url, const QString& folder);

} // namespace talvoro
