#pragma once

#include <QSize>

class QTableView;
class QWidget;

namespace talvoro {

// Resizes the window to the size its contents want at the desktop's font (never smaller than it
// is), frame included no larger than its screen's free area: nothing in it is cut at a large font.
void resizeToFitScreen(QWidget& window, const QSize& wanted);

// The table never narrower than its columns and a scroll bar.
void keepColumnsInSight(QTableView& table);

} // namespace talvoro
