/*
 * Keeps one zoom percentage for a group of page views and applies each change to the whole group.
 * Shortcuts and wheel turns compute a percentage from the current one and pass it to choose, which
 * applies it through setZoom and then reports it.
 */
#include "pages/ui/PageZoomKeys.h"

#include "pages/PageZoom.h"
#include "pages/ui/HtmlView.h"

#include <QAction>
#include <QFontInfo>
#include <QKeySequence>
#include <QWidget>
#include <cstdlib>
#include <utility>

namespace talvoro {

namespace {

// The window owns the action, and addAction is what makes its shortcuts work there, since no menu
// or button shows it.
QAction* zoomAction(QWidget& window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

} // namespace

// m_zoom starts from m_normal, so m_normal has to stay declared before it in the class.
PageZoomKeys::PageZoomKeys(QWidget& window, QList<HtmlView*> views)
    : QObject(&window), m_views(std::move(views)),
      m_normal(startZoomForFont(QFontInfo(window.font()).pointSizeF(), window.logicalDpiY())),
      m_zoom(m_normal) {
    const auto keypad = [](Qt::Key key) {
        return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
    };
    QAction* in =
        zoomAction(window, "AumentarZoom",
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus), keypad(Qt::Key_Plus)});
    QAction* out = zoomAction(window, "ReducirZoom",
                              {QKeySequence(Qt::CTRL | Qt::Key_Minus), keypad(Qt::Key_Minus)});
    QAction* normal =
        zoomAction(window, "ZoomNormal", {QKeySequence(Qt::CTRL | Qt::Key_0), keypad(Qt::Key_0)});
    connect(in, &QAction::triggered, this, [this] { choose(zoomedIn(m_zoom)); });
    connect(out, &QAction::triggered, this, [this] { choose(zoomedOut(m_zoom)); });
    connect(normal, &QAction::triggered, this, [this] { choose(m_normal); });
    for (HtmlView* view : m_views) {
        connect(view, &HtmlView::zoomWheelTurned, this, [this](int steps) {
            // Steps are taken on a local copy, so a turn of -3 calls zoomedOut three times but
            // changes the views and emits zoomChosen once.
            int percent = m_zoom;
            for (int i = 0; i < std::abs(steps); ++i) {
                percent = steps > 0 ? zoomedIn(percent) : zoomedOut(percent);
            }
            choose(percent);
        });
    }
    setZoom(m_normal);
}

void PageZoomKeys::setZoom(int percent) {
    m_zoom = boundedZoom(percent);
    for (HtmlView* view : m_views) {
        // A zoom of 125 gives the factor 1.25; dividing by the integer 100 would give 1.
        view->setZoomFactor(m_zoom / 100.0);
    }
}

void PageZoomKeys::choose(int percent) {
    setZoom(percent);
    // Reports m_zoom, the value after bounding, which may differ from percent.
    emit zoomChosen(m_zoom);
}

} // namespace talvoro
