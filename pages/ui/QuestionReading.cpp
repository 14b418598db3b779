#include "pages/ui/QuestionReading.h"

#include "pages/ui/HtmlView.h"
#include "pages/ui/IsolatedScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>

namespace talvoro {

namespace {

// talvoroPresentQuestion names the group of the page's answer options by the stem and the
// options' own labels and, when asked, focuses the chosen option or the first one. The group is
// the options' closest common container, or a wrapper around the page's content when that is
// the body. talvoroFocusOption focuses the option of a letter and tells whether it had the
// focus already.
const char kReader[] = R"js(
(function () {
    var call = /^\s*WriteToFile\s*\(\s*'([A-E])'\s*\)\s*;?\s*$/i;
    function options() {
        return Array.prototype.filter.call(document.querySelectorAll('input[type=radio]'),
            function (input) { return call.test(input.getAttribute('onclick') || ''); });
    }
    function optionName(input) {
        return (input.getAttribute('aria-label') || input.value || '').replace(/\s+/g, ' ').trim();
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
    window.talvoroPresentQuestion = function (stem, takeFocus) {
        var inputs = options();
        if (!inputs.length) {
            return ['', document.body ? document.body.innerText : ''];
        }
        var group = groupOf(inputs);
        var names = inputs.map(optionName).filter(function (name) { return name; });
        var label = stem.replace(/\s+/g, ' ').trim();
        if (names.length) {
            label += (label ? ' ' : '') + 'Opciones: ' + names.join(', ') + '.';
        }
        group.setAttribute('role', 'radiogroup');
        group.setAttribute('aria-label', label);
        if (takeFocus) {
            var checked = inputs.filter(function (input) { return input.checked; });
            (checked[0] || inputs[0]).focus();
        }
        return [label, document.body.innerText];
    };
    window.talvoroFocusOption = function (letter) {
        var inputs = options().filter(function (input) {
            return call.exec(input.getAttribute('onclick'))[1].toUpperCase() === letter;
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

QString jsString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

void installQuestionReading(QWebEnginePage* page) {
    insertIsolatedScript(page, QStringLiteral("talvoro-question-reading"),
                         QWebEngineScript::DocumentReady, QString::fromUtf8(kReader));
}

QuestionReading::QuestionReading(HtmlView* stem, HtmlView* answers)
    : QObject(answers), m_stem(stem), m_answers(answers) {
    connect(m_stem, &QWebEngineView::loadFinished, this, [this] { pageLoaded(m_stem); });
    connect(m_answers, &QWebEngineView::loadFinished, this, [this] { pageLoaded(m_answers); });
}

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
        m_expecting = false;
        present();
    }
}

void QuestionReading::present() {
    const bool takeFocus = m_takeFocus;
    const QString heading = m_heading.isEmpty() ? QString() : m_heading + QStringLiteral(". ");
    if (takeFocus) {
        m_answers->setFocus(Qt::OtherFocusReason);
    }
    const QPointer<QuestionReading> self = this;
    m_stem->page()->runJavaScript(
        QStringLiteral("document.body ? document.body.innerText : ''"),
        QWebEngineScript::ApplicationWorld, [self, heading, takeFocus](const QVariant& stemValue) {
            if (!self) {
                return;
            }
            const QString stem = stemValue.toString();
            self->m_answers->page()->runJavaScript(
                QStringLiteral("window.talvoroPresentQuestion ? "
                               "window.talvoroPresentQuestion(%1, %2) : ['', ''];")
                    .arg(jsString(heading + stem),
                         takeFocus ? QStringLiteral("true") : QStringLiteral("false")),
                QWebEngineScript::ApplicationWorld,
                [self, stem, takeFocus](const QVariant& result) {
                    const QVariantList texts = result.toList();
                    if (self && texts.size() == 2) {
                        emit self->presented(texts[0].toString(), stem.simplified(),
                                             texts[1].toString().simplified(), takeFocus);
                    }
                });
        });
}

void QuestionReading::focusOption(QWebEnginePage* page, QChar letter,
                                  const std::function<void(bool)>& hadFocus) {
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
