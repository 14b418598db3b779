#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace talvoro {

class HtmlView;

// The zoom of a window's page views, all at one zoom: Ctrl++ (also Ctrl+=, Ctrl+Shift++ and the
// keypad's plus), Ctrl+- and Ctrl+0 anywhere in the window, and Ctrl+wheel over a page. Ctrl+0
// goes back to the zoom the pages started at, the one that matches the desktop font.
class PageZoomKeys : public QObject {
    Q_OBJECT
public:
    PageZoomKeys(QWidget& window, QList<HtmlView*> views);

    // Shows every view at that zoom, within the zoom's limits, without a signal.
    void setZoom(int percent);

signals:
    // The user changed the zoom to percent.
    void zoomChosen(int percent);

private:
    void choose(int percent);

    QList<HtmlView*> m_views;
    int m_normal; // the desktop font's zoom, which Ctrl+0 returns to
    int m_zoom;
};

} // namespace talvoro
