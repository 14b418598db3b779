#pragma once

// The zoom of the exam's pages, in whole percent: the steps Ctrl++ and Ctrl+- go through, the
// zoom a desktop font asks for, and the words that confirm a change.

#include <QString>

namespace talvoro {

inline constexpr int kPageZoomNormal = 100;
inline constexpr int kPageZoomLeast = 50;
inline constexpr int kPageZoomMost = 300;
// The font size at which the pages show at their own size, in points at 96 dots per inch.
inline constexpr double kPageFontPoints = 10.0;

// The next step up or down from any zoom, held at the limits.
int zoomedIn(int percent);
int zoomedOut(int percent);
// Any zoom brought within the limits.
int boundedZoom(int percent);

// The zoom that makes the pages' text as large as the desktop's: the step nearest to the
// font's size against the pages' own, at 96 dots per inch. A smaller font leaves the pages at
// their own size (many pages are laid out for it); a font of no size does too.
int startZoomForFont(double pointSize, double dotsPerInch);

// "Zoom 125 %", as the notice says it.
QString zoomNotice(int percent);

} // namespace talvoro
