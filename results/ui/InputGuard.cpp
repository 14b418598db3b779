/*
 * Filters the events of the whole application from construction to destruction, so a
 * QCoreApplication must exist throughout.
 */
#include "results/ui/InputGuard.h"

#include <QCoreApplication>
#include <QEvent>

namespace talvoro {

InputGuard::InputGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!m_active) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Close) {
        // A close event starts out accepted; unless it is ignored here, QWidget::close would go on
        // and hide the window.
        event->ignore();
        return true;
    }
    return event->isInputEvent() || event->type() == QEvent::Shortcut;
}

} // namespace talvoro
