#pragma once

#include "platform/UserMessage.h"

#include <QStringList>

namespace talvoro {

// Message boxes as the flow sees them. Windows show real dialogs; tests record the calls and
// script the answers.
class MessagePort {
public:
    virtual ~MessagePort() = default;
    // A message with an OK button. An empty title means the program's default title.
    virtual void inform(const QString& text, const QString& title = QString(),
                        MessageIcon icon = MessageIcon::None) = 0;
    // A message followed by lines that may be many (a report), shown whole in a scrollable
    // read-only view, with an OK button. Ports without such a view show them after the text.
    virtual void report(const QString& text, const QStringList& lines, const QString& title,
                        MessageIcon icon) {
        inform(lines.isEmpty() ? text : lines.join(u'\n') + QStringLiteral("\n\n") + text, title,
               icon);
    }
    void show(const UserMessage& message) { inform(message.text, message.title, message.icon); }
    // A question with OK and Cancel; true when the user chose OK.
    virtual bool confirm(const QString& text, const QString& title = QString()) = 0;
    // A question with buttons of its own; the index of the one chosen. Enter presses
    // defaultButton; Escape and the box's close choose escapeButton.
    virtual int choose(const QString& text, const QString& title, const QStringList& buttons,
                       int defaultButton, int escapeButton) = 0;
};

} // namespace talvoro
