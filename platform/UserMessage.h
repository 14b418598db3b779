#pragma once

#include <QString>

namespace talvoro {

// The program's title, shown on message boxes that name no title of their own.
inline const QString kDefaultTitle = QStringLiteral("Talvoro");

enum class MessageIcon { None, Information, Warning, Critical };

// A message worded for the student: what a subsystem's catalogue of texts makes of a failure or an
// outcome, for the flow to show.
struct UserMessage {
    QString text;
    QString title; // empty: the program's default title
    MessageIcon icon = MessageIcon::Warning;
};

} // namespace talvoro
