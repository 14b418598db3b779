/*
 * Settles a request in three stages: by kind, by scheme, then by the file itself. The kind gives a
 * list of extensions, and an empty list refuses before the address is looked at. Built-in
 * addresses pass without a folder, and only a local file goes on to the checks of its extension,
 * its name and its place.
 */
#include "pages/RequestPolicy.h"

#include "platform/FileReading.h"
#include "platform/FolderBounds.h"

#include <QFileInfo>
#include <QStringList>

namespace talvoro {

namespace {

// The extensions, in lower case, of the files a request of that kind may fetch.
QStringList extensionsOf(PageRequestKind kind) {
    switch (kind) {
    case PageRequestKind::Page:
        return {QStringLiteral("htm"), QStringLiteral("html")};
    case PageRequestKind::Style:
        return {QStringLiteral("css")};
    case PageRequestKind::Picture:
        return {QStringLiteral("gif"),  QStringLiteral("png"), QStringLiteral("jpg"),
                QStringLiteral("jpeg"), QStringLiteral("svg"), QStringLiteral("bmp"),
                QStringLiteral("webp"), QStringLiteral("ico")};
    case PageRequestKind::Font:
        return {QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("woff"),
                QStringLiteral("woff2")};
    // The empty list refuses these two kinds outright, even for a qrc or data address.
    case PageRequestKind::Frame:
    case PageRequestKind::Other:
        break;
    }
    return {};
}

} // namespace

bool isAllowedPageRequest(PageRequestKind kind, const QUrl& url, const QString& folder) {
    const QStringList extensions = extensionsOf(kind);
    if (extensions.isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") ||
        (kind == PageRequestKind::Page && url.toString() == QLatin1String("about:blank"))) {
        return true;
    }
    if (scheme != QLatin1String("file") || !url.host().isEmpty() || folder.isEmpty()) {
        return false;
    }
    const QString path = url.toLocalFile();
    // Only the last suffix counts: "a.html.txt" gives "txt". The name and folder checks run only
    // when it fits.
    return extensions.contains(QFileInfo(path).suffix().toLower()) &&
           !isRefusal(nameStatus(path)) && isInsideFolder(folder, path);
}

} // namespace talvoro
