#pragma once

// What the HTML views may fetch while they show the pages of a guide folder.

#include <QString>
#include <QUrl>

namespace talvoro {

// What a view asks a file for.
enum class PageRequestKind {
    Page,    // the page the view shows
    Frame,   // a page inside the page: a frame, an inline frame, an object
    Style,   // a style sheet
    Picture, // a picture or the page's icon
    Font,
    Other, // scripts, their reads (XMLHttpRequest, fetch, beacons, workers), media, plugins
};

// True for the program's own resources and the engine's inline data, and for a file inside the
// folder whose extension fits what is asked for, looked at when the view asks: no link, pipe,
// device or folder at its name, and no folder on its way that leads out of it. The kinds are a
// page (.htm, .html), a style sheet (.css), a picture (.gif .png .jpg .jpeg .svg .bmp .webp
// .ico) and a font. So a page shows its pictures and styles and links to the guide's other pages,
// while the guide file, answer files, sessions, marks and history are never fetched, neither shown
// in a frame nor read. Frames and everything else, every other file, every network address
// and every other scheme are refused.
bool isAllowedPageRequest(PageRequestKind kind, const QUrl& url, const QString& folder);

} // namespace talvoro
