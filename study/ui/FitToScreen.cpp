/*
 * Sizes windows and tables from what the current style and screen report. HistoryWindow widens its
 * table's minimum first, so that the size hint it then passes on already counts every column.
 */
#include "study/ui/FitToScreen.h"

#include "platform/SidePlacement.h"

#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QWidget>

namespace talvoro {

void resizeToFitScreen(QWidget& window, const QSize& wanted) {
    const QSize size = wanted.expandedTo(window.size());
    if (!window.screen()) {
        window.resize(size);
        return;
    }
    // Before its first showing the window has no frame yet: the style's title bar stands in.
    QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isNull()) {
        const int border = 2 * window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame = QSize(border, border + window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    // The limit applies to the framed size but resize takes the unframed one, so the frame is
    // added and then removed: 800 wide with a frame of 2 is tested as 802.
    window.resize(fittedSize(size + frame, window.screen()->availableGeometry()) - frame);
}

void keepColumnsInSight(QTableView& table) {
    // Uses the columns' present widths, so call it again after the contents change.
    table.setMinimumWidth(table.horizontalHeader()->length() + 2 * table.frameWidth() +
                          table.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace talvoro
