#pragma once

#include "platform/MessagePort.h"
#include "results/ui/InputGuard.h"

class QStatusBar;

namespace talvoro {

// While the results are exported: the exam window shows as working (busy cursor, status text)
// and the program takes no input for as long as this lives, so that neither a second "Terminar"
// nor a step through the exam starts mid-export. The export shows its messages through it: it
// passes them on to the given port, lifting the busy cursor and the input guard while one waits
// for the user.
class BusyExport : public MessagePort {
public:
    // statusBar may be null (no exam window on screen).
    BusyExport(QStatusBar* statusBar, MessagePort& messages);
    ~BusyExport() override;
    BusyExport(const BusyExport&) = delete;
    BusyExport& operator=(const BusyExport&) = delete;

    void inform(const QString& text, const QString& title, MessageIcon icon) override;
    bool confirm(const QString& text, const QString& title) override;
    int choose(const QString& text, const QString& title, const QStringList& buttons,
               int defaultButton, int escapeButton) override;

private:
    void waitForUser(bool waiting);

    QStatusBar* m_statusBar;
    MessagePort& m_messages;
    InputGuard m_guard;
};

} // namespace talvoro
