#pragma once

#include <QString>
#include <QStringList>

class QWebEnginePage;

namespace talvoro {

// Shows on the answer page on show how its question was answered, as "Estudio" does once an
// option is chosen: the options stay as answered (a click or an arrow key on them changes
// nothing), the right one and a wrong choice are coloured and named in words, and the lines
// given (the verdict, the explanations) stand under the options as plain text. Runs in the
// views' isolated world and changes only the page on show, never its file.
void showAnswerFeedback(QWebEnginePage* page, const QString& chosenLetter,
                        const QString& rightLetter, const QStringList& lines);

} // namespace talvoro
