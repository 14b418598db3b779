#include "pages/AnswerOptions.h"

#include <QRegularExpression>
#include <optional>

namespace talvoro {

namespace {

// The onclick of an answer option, its group the letter, written so that QRegularExpression
// and the page's scripts read it alike: without flags, and blanks spelt out, since \s means
// other characters in each.
QString optionCallPattern() {
    return QStringLiteral(R"re(^%1WriteToFile%1\(%1'([A-E])'%1\)%1;?%1$)re")
        .arg(QLatin1String(R"re([ \t\n\f\r]*)re"));
}

bool isTagBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// The two attributes of an input tag the rule looks at; the first of a name counts, as in the
// page.
struct InputAttributes {
    std::optional<QString> type;
    std::optional<QString> onclick;

    void take(QStringView name, QStringView value) {
        std::optional<QString>& kept = name.compare(u"type", Qt::CaseInsensitive) == 0 ? type
                                       : name.compare(u"onclick", Qt::CaseInsensitive) == 0
                                           ? onclick
                                           : ignored;
        if (!kept) {
            kept = value.toString();
        }
    }

private:
    std::optional<QString> ignored;
};

// Reads the attributes of a tag from `at`, just after its name, as the page's parser does: a
// name up to a blank, '/', '=' or '>', then after '=' a value quoted either way or bare up to a
// blank or '>'. Returns the index after the tag's '>', or -1 when the text ends inside the tag.
// Each character is read once, so no page text costs more than its length.
qsizetype readAttributes(QStringView text, qsizetype at, InputAttributes& attributes) {
    const qsizetype end = text.size();
    const auto skipBlanks = [&] {
        while (at < end && isTagBlank(text[at])) {
            ++at;
        }
    };
    while (at < end) {
        if (text[at] == u'>') {
            return at + 1;
        }
        if (isTagBlank(text[at]) || text[at] == u'/') {
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        do {
            ++at;
        } while (at < end && !isTagBlank(text[at]) && text[at] != u'/' && text[at] != u'>' &&
                 text[at] != u'=');
        const QStringView name = text.mid(nameStart, at - nameStart);
        skipBlanks();
        QStringView value;
        if (at < end && text[at] == u'=') {
            ++at;
            skipBlanks();
            if (at < end && (text[at] == u'"' || text[at] == u'\'')) {
                const qsizetype close = text.indexOf(text[at], at + 1);
                if (close < 0) {
                    return -1;
                }
                value = text.mid(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < end && !isTagBlank(text[at]) && text[at] != u'>') {
                    ++at;
                }
                value = text.mid(valueStart, at - valueStart);
            }
        }
        attributes.take(name, value);
    }
    return -1;
}

} // namespace

QChar answerOptionLetter(const QString& onclick) {
    static const QRegularExpression call(optionCallPattern());
    const QRegularExpressionMatch match = call.match(onclick);
    return match.hasMatch() ? match.captured(1).at(0) : QChar();
}

QString answerLettersOf(const QString& pageText) {
    const QLatin1String tagStart("<input");
    bool found[5] = {};
    qsizetype at = 0;
    while ((at = pageText.indexOf(tagStart, at, Qt::CaseInsensitive)) >= 0) {
        at += tagStart.size();
        if (at < pageText.size() && !isTagBlank(pageText[at]) && pageText[at] != u'/' &&
            pageText[at] != u'>') {
            continue; // the name of another tag, such as <inputs
        }
        InputAttributes attributes;
        at = readAttributes(pageText, at, attributes);
        if (at < 0) {
            break; // the text ends inside the tag: the page shows no such control
        }
        if (attributes.type && attributes.type->compare(u"radio", Qt::CaseInsensitive) == 0 &&
            attributes.onclick) {
            const QChar letter = answerOptionLetter(*attributes.onclick);
            if (!letter.isNull()) {
                found[letter.unicode() - u'A'] = true;
            }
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
