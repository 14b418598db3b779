#pragma once

#include "platform/MessagePort.h"

#include <QPointer>
#include <QWidget>

namespace talvoro {

// Real message boxes, with Spanish buttons, over the active window of the program.
class DialogMessages : public MessagePort {
public:
    void inform(const QString& text, const QString& title, MessageIcon icon) override;
    void report(const QString& text, const QStringList& lines, const QString& title,
                MessageIcon icon) override;
    bool confirm(const QString& text, const QString& title) override;
    int choose(const QString& text, const QString& title, const QStringList& buttons,
               int defaultButton, int escapeButton) override;
};

} // namespace talvoro
