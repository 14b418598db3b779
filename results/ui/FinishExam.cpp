/*
 * Ends an exam: exports the results, closes the exam's windows and quits the program. The short
 * overload supplies the real spreadsheet and editor and passes them to the long one, which does
 * the work. During the export a BusyExport takes the place of the context's message port, so that
 * message boxes appear with the normal cursor.
 */
#include "results/ui/FinishExam.h"

#include "assembly/ui/ExamWindow.h"
#include "pages/ui/ParentWindow.h"
#include "platform/MessagePort.h"
#include "platform/ui/DesktopEditorLauncher.h"
#include "progress/ui/MonitorWindow.h"
#include "results/ExportResults.h"
#include "results/ui/CalcSpreadsheet.h"
#include "sessions/ui/SessionCommands.h"
#include "shell/ui/AppFlow.h"

#include <QApplication>
#include <QStatusBar>

namespace {

// Shows the exam window as working (busy cursor, status text) while it lives. It stands in for
// the exam's message boxes meanwhile, lifting the busy cursor while one waits for the user.
class BusyExport : public MessagePort {
public:
    BusyExport(ExamWindow* window, ExamContext& context)
        : m_window(window), m_context(context), m_messages(*context.messages) {
        m_context.messages = this;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_window) {
            m_window->statusBar()->showMessage(QStringLiteral("Preparando los resultados..."));
            m_window->statusBar()->repaint();
        }
    }
    ~BusyExport() override {
        if (m_window) {
            m_window->statusBar()->clearMessage();
        }
        QApplication::restoreOverrideCursor();
        m_context.messages = &m_messages;
    }
    BusyExport(const BusyExport&) = delete;
    BusyExport& operator=(const BusyExport&) = delete;

    void inform(const QString& text, const QString& title, MessageIcon icon) override {
        // The wait cursor comes off for the time the box is open and goes back on after it, which
        // keeps Qt's cursor stack level for the destructor.
        QApplication::restoreOverrideCursor();
        m_messages.inform(text, title, icon);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    bool confirm(const QString& text, const QString& title) override {
        QApplication::restoreOverrideCursor();
        const bool accepted = m_messages.confirm(text, title);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return accepted;
    }

private:
    ExamWindow* m_window;
    ExamContext& m_context;
    MessagePort& m_messages;
};

} // namespace

void finishExam(AppFlow& flow) {
    // Both objects live until the other overload returns, so they outlast the export that uses
    // them.
    CalcSpreadsheet spreadsheet;
    DesktopEditorLauncher editor(flow.messages());
    finishExam(flow, spreadsheet, editor);
}

void finishExam(AppFlow& flow, SpreadsheetPort& spreadsheet, EditorLauncher& editor) {
    // Null when there is no exam window or it is of another type; the export, the session dialog
    // and the quit still go ahead then.
    auto* window = qobject_cast<ExamWindow*>(flow.examWindow());
    ExamContext& context = flow.context();
    {
        // The inner block ends the busy state before any window closes, because the destructor
        // still writes to the window's status bar.
        BusyExport busy(window, context);
        exportResults(context, spreadsheet, editor);
    }
    if (window) {
        // These two windows are reached through the exam window, so they are closed before it.
        window->monitorWindow()->close();
        window->parentWindow()->close();
    }
    closeSessionDialog();
    if (window) {
        window->close();
    }
    flow.quit();
}
