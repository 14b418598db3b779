#pragma once

#include "platform/MessagePort.h"

class QStatusBar;

namespace talvoro {

struct ExamContext;

// While the results are exported: the exam window shows as working (busy cursor, status text)
// for as long as this lives. It stands in for the exam's message boxes meanwhile, lifting the
// busy cursor while one waits for the user.
class BusyExport : public MessagePort {
public:
    // statusBar may be null (no exam window on screen).
    BusyExport(QStatusBar* statusBar, ExamContext& context);
    ~BusyExport() override;
    BusyExport(const BusyExport&) = delete;
    BusyExport& operator=(const BusyExport&) = delete;

    void inform(const QString& text, const QString& title, MessageIcon icon) override;
    bool confirm(const QString& text, const QString& title) override;
    int choose(const QString& text, const QString& title, const QStringList& buttons,
               int defaultButton, int escapeButton) override;

private:
    QStatusBar* m_statusBar;
    ExamContext& m_context;
    MessagePort& m_messages;
};

} // namespace talvoro
