/*
 * Keeps a wait cursor and a status text up from construction to destruction and wraps another
 * message port. Each message lifts the cursor and the input guard, asks through the wrapped port,
 * then puts both back before the answer is returned. Override cursors form a stack, so every push
 * here has its matching restore.
 */
#include "results/ui/BusyExport.h"

#include <QApplication>
#include <QStatusBar>

namespace talvoro {

BusyExport::BusyExport(QStatusBar* statusBar, MessagePort& messages)
    : m_statusBar(statusBar), m_messages(messages) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_statusBar) {
        m_statusBar->showMessage(QStringLiteral("Preparando los resultados..."));
        // Drawn at once, without waiting for the event loop to deliver a paint event.
        m_statusBar->repaint();
    }
}

// m_guard is destroyed only after this body, so it still filters while the queued events run.
BusyExport::~BusyExport() {
    // Input that arrived meanwhile is dropped here rather than replayed once the guard goes.
    QCoreApplication::processEvents();
    if (m_statusBar) {
        m_statusBar->clearMessage();
    }
    QApplication::restoreOverrideCursor();
}

void BusyExport::inform(const QString& text, const QString& title, MessageIcon icon) {
    waitForUser(true);
    m_messages.inform(text, title, icon);
    waitForUser(false);
}

bool BusyExport::confirm(const QString& text, const QString& title) {
    waitForUser(true);
    const bool accepted = m_messages.confirm(text, title);
    waitForUser(false);
    return accepted;
}

int BusyExport::choose(const QString& text, const QString& title, const QStringList& buttons,
                       int defaultButton, int escapeButton) {
    waitForUser(true);
    const int chosen = m_messages.choose(text, title, buttons, defaultButton, escapeButton);
    waitForUser(false);
    return chosen;
}

// Call it in pairs, true then false: a second true in a row would pop a cursor this object did not
// push.
void BusyExport::waitForUser(bool waiting) {
    m_guard.setActive(!waiting);
    if (waiting) {
        QApplication::restoreOverrideCursor();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

} // namespace talvoro
