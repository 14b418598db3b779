#include "results/ui/BusyExport.h"

#include "assembly/ExamContext.h"

#include <QApplication>
#include <QStatusBar>

namespace talvoro {

BusyExport::BusyExport(QStatusBar* statusBar, ExamContext& context)
    : m_statusBar(statusBar), m_context(context), m_messages(*context.messages) {
    m_context.messages = this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_statusBar) {
        m_statusBar->showMessage(QStringLiteral("Preparando los resultados..."));
        m_statusBar->repaint();
    }
}

BusyExport::~BusyExport() {
    if (m_statusBar) {
        m_statusBar->clearMessage();
    }
    QApplication::restoreOverrideCursor();
    m_context.messages = &m_messages;
}

void BusyExport::inform(const QString& text, const QString& title, MessageIcon icon) {
    QApplication::restoreOverrideCursor();
    m_messages.inform(text, title, icon);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool BusyExport::confirm(const QString& text, const QString& title) {
    QApplication::restoreOverrideCursor();
    const bool accepted = m_messages.confirm(text, title);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return accepted;
}

int BusyExport::choose(const QString& text, const QString& title, const QStringList& buttons,
                       int defaultButton, int escapeButton) {
    QApplication::restoreOverrideCursor();
    const int chosen = m_messages.choose(text, title, buttons, defaultButton, escapeButton);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return chosen;
}

} // namespace talvoro
