/*
 * Moves the text around each radio button of an answer option into labels bound to that button,
 * with a script run once the document is parsed. For a button that talvoroOptionLetter gives a
 * letter, the script makes sure it has an id, names it by its row's text with white space
 * collapsed, and walks the row. Neighbouring nodes gather into a run that becomes one label; the
 * button, a control or a nested cell ends the run, and a container that holds the button is
 * entered instead of wrapped. A run of white space alone gets no label.
 */
#include "pages/ui/OptionLabels.h"

#include "pages/AnswerOptions.h"

#include "pages/ui/IsolatedScript.h"

namespace talvoro {

namespace {

// Within a table row only the cells are entered, so the table keeps its layout; links and
// other controls stay outside the labels.
const char kLabeller[] = R"js(
(function () {
    var tableParts = /^(TABLE|THEAD|TBODY|TFOOT|TR)$/;
    var cells = /^(TBODY|TR|TD|TH)$/;
    var controls = /^(A|BUTTON|INPUT|LABEL|SELECT|TEXTAREA)$/;

    function labelRun(run, input) {
        var text = run.map(function (node) { return node.textContent; }).join('');
        if (!text.trim() && !run.some(function (node) { return node.nodeType === 1; })) {
            return;
        }
        var label = document.createElement('label');
        label.htmlFor = input.id;
        run[0].parentNode.insertBefore(label, run[0]);
        run.forEach(function (node) { label.appendChild(node); });
    }

    function wrap(container, input) {
        var run = [];
        function flush() {
            if (run.length) {
                labelRun(run, input);
                run = [];
            }
        }
        Array.prototype.slice.call(container.childNodes).forEach(function (node) {
            var tag = node.nodeType === 1 ? node.tagName : '';
            if (node === input || controls.test(tag)) {
                flush();
            } else if (tableParts.test(container.tagName)) {
                if (cells.test(tag)) {
                    wrap(node, input);
                }
            } else if (tableParts.test(tag) || /^(TD|TH)$/.test(tag) || node.contains(input)) {
                flush();
                wrap(node, input);
            } else if (node.nodeType === 1 || node.nodeType === 3) {
                run.push(node);
            }
        });
        flush();
    }

    var radios = document.querySelectorAll('input[type=radio]');
    Array.prototype.forEach.call(radios, function (input, n) {
        var row = input.closest('tr') || input.parentElement;
        if (!row || talvoroOptionLetter(input) === null) {
            return;
        }
        if (!input.id) {
            input.id = 'talvoro-opcion-' + n;
        }
        input.setAttribute('aria-label', row.innerText.replace(/\s+/g, ' ').trim());
        wrap(row, input);
    });
})();
)js";

} // namespace

// answerOptionScript() goes first in the source because the labeller calls talvoroOptionLetter
// without defining it. Made-up ids count over all radio buttons of the page: if the second one
// lacks an id, it gets talvoro-opcion-1, whether or not the first was labelled.
void labelAnswerOptions(QWebEnginePage* page) {
    insertIsolatedScript(page, QStringLiteral("talvoro-option-labels"),
                         QWebEngineScript::DocumentReady,
                         answerOptionScript() + QString::fromUtf8(kLabeller));
}

} // namespace talvoro
