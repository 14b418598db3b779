/*
 * Marks an answered question on the loaded page by running one script function with the answer as
 * its arguments. The script finds the options through talvoroOptionLetter, which must already be
 * defined in the isolated world, then sets them, names the verdicts and fills a box at the end of
 * the body. It can run again on the same page: a row that has its verdict keeps it, the click
 * listener is added once, and the box is emptied and refilled.
 */
#include "pages/ui/AnswerFeedbackView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace talvoro {

namespace {

// Called with the letters and lines as one JSON array. A cancelled click on a radio button
// leaves it as it was, whether it came from the mouse, a label or an arrow key.
const char kFeedback[] = R"js(
(function (chosen, right, lines) {
    var options = Array.prototype.filter.call(document.querySelectorAll('input'), function (c) {
        return talvoroOptionLetter(c) !== null;
    });
    options.forEach(function (input) {
        var letter = talvoroOptionLetter(input);
        input.checked = letter === chosen;
        input.setAttribute('aria-readonly', 'true');
        var row = input.closest('tr') || input.parentElement;
        var words = letter === right ? (letter === chosen ? 'Su respuesta, correcta'
                                                          : 'Respuesta correcta')
                  : letter === chosen ? 'Su respuesta, incorrecta' : '';
        if (!row || !words || row.querySelector('.talvoro-verdict')) {
            return;
        }
        row.style.backgroundColor = letter === right ? '#c6efce' : '#ffc7ce';
        var cell = document.createElement(row.tagName === 'TR' ? 'td' : 'span');
        cell.className = 'talvoro-verdict';
        cell.setAttribute('aria-hidden', 'true');
        var bold = document.createElement('b');
        bold.textContent = words;
        cell.appendChild(bold);
        row.appendChild(cell);
    });
    if (!window.talvoroAnswered) {
        window.talvoroAnswered = true;
        document.addEventListener('click', function (event) {
            if (talvoroOptionLetter(event.target) !== null) {
                event.preventDefault();
            }
        }, true);
    }
    var box = document.getElementById('talvoro-feedback');
    if (!box) {
        box = document.createElement('div');
        box.id = 'talvoro-feedback';
        box.style.cssText = 'margin-top: 1em; padding: 0.5em; border: 1px solid #808080';
        document.body.appendChild(box);
    }
    box.textContent = '';
    lines.forEach(function (line, n) {
        var paragraph = document.createElement('p');
        var text = n === 0 ? document.createElement('b') : paragraph;
        text.textContent = line;
        if (text !== paragraph) {
            paragraph.appendChild(text);
        }
        box.appendChild(paragraph);
    });
})
)js";

} // namespace

// The page must have its document by now, as the script looks for its inputs and appends to its
// body. The script runs asynchronously and no result is asked for, so returning does not mean that
// the marks are there.
void showAnswerFeedback(QWebEnginePage* page, const QString& chosenLetter,
                        const QString& rightLetter, const QStringList& lines) {
    // JSON does the quoting, so quotes, backslashes or line breaks in an explanation stay inside
    // their string. The lines are nested as an array of their own and so arrive as a single
    // argument.
    const QJsonArray arguments = {chosenLetter, rightLetter, QJsonArray::fromStringList(lines)};
    QByteArray call = QJsonDocument(arguments).toJson(QJsonDocument::Compact);
    // Compact output has no blanks or line break around the brackets, so cutting one byte at each
    // end is exact: ["B","C",["No."]] becomes "B","C",["No."].
    call = call.mid(1, call.size() - 2); // the array's items as the call's arguments
    // kFeedback is a function in parentheses, so the argument list put after it calls it. The
    // world must be the one that holds talvoroOptionLetter; the talvoroAnswered flag is kept there
    // too, out of reach of the page's own scripts.
    page->runJavaScript(QString::fromUtf8(kFeedback) + QLatin1Char('(') + QString::fromUtf8(call) +
                            QStringLiteral(");"),
                        QWebEngineScript::ApplicationWorld);
}

} // namespace talvoro
