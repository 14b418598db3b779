#include "results/ui/InputGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace talvoro {

namespace {

// A modal box shown meanwhile must stay answerable, whoever shows it: it is the only window
// that takes input then, so nothing behind it can start.
bool insideModalWindow(QObject* watched) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        return false;
    }
    if (const auto* window = qobject_cast<QWindow*>(watched)) {
        return window == modal->windowHandle();
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == modal;
}

} // namespace

InputGuard::InputGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!m_active || insideModalWindow(watched)) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return event->isInputEvent() || event->type() == QEvent::Shortcut;
}

} // namespace talvoro
