/*
 * Shows a text in the status bar and starts a timer whose end clears it, provided that text is
 * still the one on show.
 */
#include "platform/ui/StatusNotice.h"

#include <QStatusBar>
#include <QTimer>

namespace talvoro {

// Being the bar's child, the notice is deleted with it and can be found by notice().
StatusNotice::StatusNotice(QStatusBar* bar, QTimer* timer)
    : QObject(bar), m_bar(bar), m_timer(timer ? timer : new QTimer(this)) {
    setObjectName(QStringLiteral("avisoEstado"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kShownMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &StatusNotice::expire);
}

StatusNotice* StatusNotice::notice(QStatusBar* bar) {
    auto* existing = bar->findChild<StatusNotice*>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? existing : new StatusNotice(bar);
}

void StatusNotice::show(const QString& text) {
    m_text = text;
    m_bar->showMessage(text);
    // Starting a running timer begins its interval anew, so a later text gets its full time.
    m_timer->start();
}

void StatusNotice::expire() {
    if (m_bar->currentMessage() == m_text) {
        m_bar->clearMessage();
    }
}

} // namespace talvoro
