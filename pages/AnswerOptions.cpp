#include "pages/AnswerOptions.h"

#include <QRegularExpression>

namespace talvoro {

namespace {

// The onclick of an answer option, its group the letter, written so that QRegularExpression
// and the page's scripts read it alike: without flags, and blanks spelt out, since \s means
// other characters in each.
QString optionCallPattern() {
    return QStringLiteral(R"re(^%1WriteToFile%1\(%1'([A-E])'%1\)%1;?%1$)re")
        .arg(QLatin1String(R"re([ \t\n\f\r]*)re"));
}

// An attribute of a tag: its name, then its value quoted either way or bare.
QString attributeValue(const QString& attributes, const QString& name) {
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?)re"));
    // The first attribute of a name counts, as in the page.
    for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes)) {
        if (match.captured(1).compare(name, Qt::CaseInsensitive) == 0) {
            for (int value = 2; value <= 4; ++value) {
                if (match.capturedStart(value) >= 0) {
                    return match.captured(value);
                }
            }
            return QString();
        }
    }
    return QString();
}

} // namespace

QChar answerOptionLetter(const QString& onclick) {
    static const QRegularExpression call(optionCallPattern());
    const QRegularExpressionMatch match = call.match(onclick);
    return match.hasMatch() ? match.captured(1).at(0) : QChar();
}

QString answerLettersOf(const QString& pageText) {
    // An input tag up to its closing '>', quoted values read whole.
    static const QRegularExpression inputTag(
        QStringLiteral(R"re(<input\b((?:"[^"]*"|'[^']*'|[^'">])*)>)re"),
        QRegularExpression::CaseInsensitiveOption);
    bool found[5] = {};
    for (const QRegularExpressionMatch& tag : inputTag.globalMatch(pageText)) {
        const QString attributes = tag.captured(1);
        if (attributeValue(attributes, QStringLiteral("type"))
                .compare(QLatin1String("radio"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QChar letter =
            answerOptionLetter(attributeValue(attributes, QStringLiteral("onclick")));
        if (!letter.isNull()) {
            found[letter.unicode() - u'A'] = true;
        }
    }
    QString letters;
    for (int k = 0; k < 5; ++k) {
        if (found[k]) {
            letters += QChar(char16_t(u'A' + k));
        }
    }
    return letters;
}

QString answerOptionScript() {
    return QStringLiteral(R"js(
function talvoroOptionLetter(control) {
    if (!control || control.tagName !== 'INPUT' ||
        String(control.type).toLowerCase() !== 'radio') {
        return null;
    }
    var match = /%1/.exec(control.getAttribute('onclick') || '');
    return match ? match[1] : null;
}
)js")
        .arg(optionCallPattern());
}

} // namespace talvoro
