/*
 * Names the options of a question and their group by their spoken words once the stem's page and
 * the answers' page have both loaded. expect arms one round, the two views' loadFinished signals
 * complete it, and present starts a chain of asynchronous scripts: the stem's pieces, then those
 * of the options and the answers page, then the naming in nameOptions, which ends by emitting
 * presented. The later scripts call the functions that installQuestionReading puts in the answers
 * page, so it has to be installed there before that page loads. focusOption uses the same
 * functions outside any round.
 */
#include "pages/ui/QuestionReading.h"

#include "pages/AnswerOptions.h"
#include "pages/SpokenText.h"
#include "pages/ui/HtmlView.h"
#include "pages/ui/IsolatedScript.h"
#include "pages/ui/SpokenWalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>

namespace talvoro {

namespace {

// talvoroQuestionPieces hands over the spoken pieces of each option's row and of the whole
// page; talvoroPresentQuestion then names the options and their group by the words made of
// them and, when asked, focuses the chosen option or the first one. The group is the options'
// closest common container, or a wrapper around the page's content when that is the body.
// talvoroFocusOption focuses the option of a letter and tells whether it had the focus
// already.
const char kReader[] = R"js(
(function () {
    function options() {
        return Array.prototype.filter.call(document.querySelectorAll('input'),
            function (input) { return talvoroOptionLetter(input) !== null; });
    }
    function groupOf(inputs) {
        var group = inputs[0].parentElement;
        while (group && !inputs.every(function (input) { return group.contains(input); })) {
            group = group.parentElement;
        }
        if (!group || group === document.body || group === document.documentElement) {
            group = document.getElementById('talvoro-opciones');
            if (!group) {
                group = document.createElement('div');
                group.id = 'talvoro-opciones';
                while (document.body.firstChild) {
                    group.appendChild(document.body.firstChild);
                }
                document.body.appendChild(group);
            }
        }
        return group;
    }
    window.talvoroQuestionPieces = function () {
        return [options().map(function (input) {
            return window.talvoroSpokenPieces(input.closest('tr') || input.parentElement);
        }), window.talvoroSpokenPieces(document.body)];
    };
    window.talvoroPresentQuestion = function (label, names, takeFocus) {
        var inputs = options();
        if (!inputs.length || inputs.length !== names.length) {
            return;
        }
        inputs.forEach(function (input, n) {
            if (names[n]) {
                input.setAttribute('aria-label', names[n]);
            }
        });
        var group = groupOf(inputs);
        group.setAttribute('role', 'radiogroup');
        group.setAttribute('aria-label', label);
        if (takeFocus) {
            var checked = inputs.filter(function (input) { return input.checked; });
            (checked[0] || inputs[0]).focus();
        }
    };
    window.talvoroFocusOption = function (letter) {
        var inputs = options().filter(function (input) {
            return talvoroOptionLetter(input) === letter;
        });
        if (!inputs.length) {
            return false;
        }
        var already = document.hasFocus() && document.activeElement === inputs[0];
        inputs[0].focus();
        return already;
    };
})();
)js";

// Turns text into a quoted JavaScript literal by writing it as a one-element JSON array and
// cutting off the brackets, so quotes, backslashes and line breaks come out escaped. The text a"b
// becomes ["a\"b"] and then "a\"b".
QString jsString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

void installQuestionReading(QWebEnginePage* page) {
    // The reader calls talvoroOptionLetter and talvoroSpokenPieces, so the scripts that supply
    // them travel in the same source.
    insertIsolatedScript(page, QStringLiteral("talvoro-question-reading"),
                         QWebEngineScript::DocumentReady,
                         answerOptionScript() + spokenWalkScript() + QString::fromUtf8(kReader));
}

// Being a child of the answers view, the object is destroyed with it. The signal's success flag is
// not passed on, so a load that failed counts as finished too.
QuestionReading::QuestionReading(HtmlView* stem, HtmlView* answers)
    : QObject(answers), m_stem(stem), m_answers(answers) {
    connect(m_stem, &QWebEngineView::loadFinished, this, [this] { pageLoaded(m_stem); });
    connect(m_answers, &QWebEngineView::loadFinished, this, [this] { pageLoaded(m_answers); });
}

// Call it before starting the two loads: it clears both flags, so a load that finished earlier
// does not count. A second call before the round completes replaces the heading and focus wish and
// starts the wait again.
void QuestionReading::expect(bool takeFocus, const QString& heading) {
    m_expecting = true;
    m_takeFocus = takeFocus;
    m_heading = heading;
    m_stemLoaded = false;
    m_answersLoaded = false;
}

void QuestionReading::pageLoaded(HtmlView* view) {
    (view == m_stem ? m_stemLoaded : m_answersLoaded) = true;
    if (m_expecting && m_stemLoaded && m_answersLoaded) {
        // Disarmed before presenting, so a later reload of either page presents nothing until the
        // next expect. The pages may finish in either order.
        m_expecting = false;
        present();
    }
}

void QuestionReading::present() {
    // Copied now because the scripts answer later, when another expect may already have changed
    // the members.
    const bool takeFocus = m_takeFocus;
    const QString heading = m_heading.isEmpty() ? QString() : m_heading + QStringLiteral(". ");
    // The view needs the keyboard focus itself; focusing an option inside the page does not give
    // it that.
    if (takeFocus) {
        m_answers->setFocus(Qt::OtherFocusReason);
    }
    // The scripts' answers can arrive after this object is gone, so each callback checks the
    // guarded pointer first.
    const QPointer<QuestionReading> self = this;
    // The walk's source is sent along with the call, so the stem's page needs nothing installed
    // beforehand. The value of the last expression is what the callback receives.
    m_stem->page()->runJavaScript(
        spokenWalkScript() + QStringLiteral("window.talvoroSpokenPieces(document.body);"),
        QWebEngineScript::ApplicationWorld, [self, heading, takeFocus](const QVariant& stemPieces) {
            if (!self) {
                return;
            }
            const QString stem = spokenText(spokenPiecesFrom(stemPieces));
            // Asked only once the stem's words are known, since the group's name needs both. Where
            // the reader is not in the page, the two empty lists still lead to presented, with an
            // empty name; a result of any other size ends the round without it.
            self->m_answers->page()->runJavaScript(
                QStringLiteral("window.talvoroQuestionPieces ? window.talvoroQuestionPieces() "
                               ": [[], []];"),
                QWebEngineScript::ApplicationWorld,
                [self, heading, stem, takeFocus](const QVariant& result) {
                    const QVariantList pieces = result.toList();
                    if (self && pieces.size() == 2) {
                        self->nameOptions(heading, stem, pieces[0].toList(),
                                          spokenText(spokenPiecesFrom(pieces[1])), takeFocus);
                    }
                });
        });
}

void QuestionReading::nameOptions(const QString& heading, const QString& stem,
                                  const QVariantList& optionPieces, const QString& answers,
                                  bool takeFocus) {
    QStringList names;
    for (const QVariant& pieces : optionPieces) {
        names.append(spokenText(spokenPiecesFrom(pieces)));
    }
    // names keeps an entry for each option, even an empty one, because the page pairs names with
    // options by position and does nothing if the counts differ. Only the group's name leaves the
    // empty ones out: with "A) 5", "" and "C) 7" the page gets three names and questionGroupName
    // two.
    QStringList said = names;
    said.removeAll(QString());
    const QString name =
        optionPieces.isEmpty() ? QString() : questionGroupName(heading + stem, said);
    if (!optionPieces.isEmpty()) {
        // The three values are filled in by a single arg call, so a %2 or %3 inside the question's
        // own text is not taken for a placeholder.
        m_answers->page()->runJavaScript(
            QStringLiteral("window.talvoroPresentQuestion(%1, %2, %3);")
                .arg(jsString(name),
                     QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names))
                                           .toJson(QJsonDocument::Compact)),
                     takeFocus ? QStringLiteral("true") : QStringLiteral("false")),
            QWebEngineScript::ApplicationWorld);
    }
    // Emitted without waiting for the naming script to run, and also when the page has no options.
    emit presented(name, stem, answers, takeFocus);
}

void QuestionReading::focusOption(QWebEnginePage* page, QChar letter,
                                  const std::function<void(bool)>& hadFocus) {
    // For a letter outside capital A to E nothing runs and hadFocus is not called. The check also
    // means that only a plain letter is put between the script's quotes.
    if (letter < u'A' || letter > u'E') {
        return;
    }
    page->runJavaScript(
        QStringLiteral("window.talvoroFocusOption ? window.talvoroFocusOption('%1') : false;")
            .arg(letter),
        QWebEngineScript::ApplicationWorld,
        [hadFocus](const QVariant& already) { hadFocus(already.toBool()); });
}

} // namespace talvoro
