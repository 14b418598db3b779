#include "importer/InertHtml.h"

#include <QStringList>

namespace talvoro {

namespace {

// Elements taken out with everything up to their end tag: code, and documents or plug-ins shown
// inside the page.
const QStringList kWithContent = {QStringLiteral("script"),   QStringLiteral("iframe"),
                                  QStringLiteral("object"),   QStringLiteral("applet"),
                                  QStringLiteral("frameset"), QStringLiteral("noscript")};
// Elements without content taken out: more of those, and those that change where the page's
// links lead or send it elsewhere.
const QStringList kEmpty = {QStringLiteral("embed"), QStringLiteral("frame"),
                            QStringLiteral("base"), QStringLiteral("meta")};

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// The attribute value as a browser reads it for its address: character references decoded (the
// numeric ones with or without their ';') and blanks and control characters dropped, so
// "java&#x09;script&colon;" and "&#106avascript:" read as "javascript:".
QString addressOf(QStringView value) {
    QString address;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value.at(i);
        if (c == u'&') {
            qsizetype j = i + 1;
            uint code = 0;
            if (j < value.size() && value.at(j) == u'#') {
                const bool hex = j + 1 < value.size() && value.at(j + 1).toLower() == u'x';
                j += hex ? 2 : 1;
                const auto isDigit = [hex](QChar d) {
                    const char16_t u = d.unicode();
                    return (u >= u'0' && u <= u'9') ||
                           (hex && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
                };
                const qsizetype digits = j;
                while (j < value.size() && isDigit(value.at(j))) {
                    ++j;
                }
                code = value.mid(digits, j - digits).toUInt(nullptr, hex ? 16 : 10);
            } else {
                while (j < value.size() && value.at(j).isLetter()) {
                    ++j;
                }
                const QStringView name = value.mid(i + 1, j - i - 1);
                if (name.compare(u"colon", Qt::CaseInsensitive) == 0) {
                    code = u':';
                } else if (name.compare(u"tab", Qt::CaseInsensitive) == 0 ||
                           name.compare(u"newline", Qt::CaseInsensitive) == 0) {
                    code = u' '; // dropped below, as the browser drops the tab or line break
                }
            }
            if (code != 0) {
                c = code <= 0xffff ? QChar(char16_t(code)) : QChar(u'?');
                i = j < value.size() && value.at(j) == u';' ? j : j - 1;
            }
        }
        if (c.unicode() > u' ') {
            address += c;
        }
    }
    return address;
}

bool isScriptAddress(QStringView value) {
    const QString address = addressOf(value);
    return address.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive) ||
           address.startsWith(QLatin1String("vbscript:"), Qt::CaseInsensitive);
}

// One tag as read from its '<' to just past its '>'.
struct Tag {
    QString name; // lower case
    bool closing = false;
    qsizetype end = 0;
    QString kept; // the tag without the attributes that go
};

// Reads the tag starting at `start` (a '<' followed by a letter, or "</" and a letter).
Tag readTag(QStringView html, qsizetype start) {
    Tag tag;
    qsizetype i = start + 1;
    tag.closing = html.at(i) == u'/';
    i += tag.closing;
    const qsizetype nameStart = i;
    while (i < html.size() && isNameChar(html.at(i))) {
        ++i;
    }
    tag.name = html.mid(nameStart, i - nameStart).toString().toLower();
    tag.kept = html.mid(start, i - start).toString();
    while (i < html.size() && html.at(i) != u'>') {
        // One attribute with the blanks before it: name, and "= value" when it has one.
        const qsizetype attributeStart = i;
        while (i < html.size() && (html.at(i).isSpace() || html.at(i) == u'/')) {
            ++i;
        }
        const qsizetype attributeName = i;
        while (i < html.size() && !html.at(i).isSpace() && html.at(i) != u'>' &&
               html.at(i) != u'=' && html.at(i) != u'/') {
            ++i;
        }
        const QStringView name = html.mid(attributeName, i - attributeName);
        bool unclosed = false;
        qsizetype j = i;
        while (j < html.size() && html.at(j).isSpace()) {
            ++j;
        }
        QStringView value;
        if (j < html.size() && html.at(j) == u'=') {
            ++j;
            while (j < html.size() && html.at(j).isSpace()) {
                ++j;
            }
            if (j < html.size() && (html.at(j) == u'"' || html.at(j) == u'\'')) {
                const QChar quote = html.at(j);
                const qsizetype close = html.indexOf(quote, j + 1);
                const qsizetype valueEnd = close < 0 ? html.size() : close;
                value = html.mid(j + 1, valueEnd - j - 1);
                j = close < 0 ? html.size() : close + 1;
                // A quote left open would take in the page around the field.
                unclosed = close < 0;
            } else {
                const qsizetype valueStart = j;
                while (j < html.size() && !html.at(j).isSpace() && html.at(j) != u'>') {
                    ++j;
                }
                value = html.mid(valueStart, j - valueStart);
            }
            i = j;
        }
        if (i == attributeStart) {
            ++i; // a stray character the loops above do not take, such as '=' alone
        }
        const bool event = name.startsWith(QLatin1String("on"), Qt::CaseInsensitive);
        if (!event && !unclosed && !isScriptAddress(value)) {
            tag.kept += html.mid(attributeStart, i - attributeStart);
        }
    }
    tag.end = qMin(i + 1, html.size());
    tag.kept += QLatin1Char('>');
    return tag;
}

bool startsTag(QStringView html, qsizetype i) {
    if (i + 1 >= html.size()) {
        return false;
    }
    const QChar next = html.at(i + 1);
    return next.isLetter() || (next == u'/' && i + 2 < html.size() && html.at(i + 2).isLetter());
}

// Where the content of the element opened just before `from` ends: past its end tag, nested
// elements of the same name counted; the end of the text when it has none.
qsizetype pastEndTag(QStringView html, qsizetype from, const QString& name) {
    int depth = 1;
    for (qsizetype i = html.indexOf(u'<', from); i >= 0; i = html.indexOf(u'<', i + 1)) {
        if (!startsTag(html, i)) {
            continue;
        }
        const Tag tag = readTag(html, i);
        if (tag.name == name && name != u"script") {
            depth += tag.closing ? -1 : 1;
        } else if (tag.name == name && tag.closing) {
            depth = 0; // a script's text holds no elements
        }
        if (depth == 0) {
            return tag.end;
        }
    }
    return html.size();
}

} // namespace

QString inertHtml(const QString& html) {
    if (!html.contains(u'<')) {
        return html;
    }
    const QStringView text(html);
    QString out;
    out.reserve(html.size());
    qsizetype done = 0;
    for (qsizetype i = text.indexOf(u'<'); i >= 0 && i < text.size(); i = text.indexOf(u'<', i)) {
        if (text.mid(i).startsWith(u"<!--")) {
            // Comments go: where one ends is subtle ("<!-->", "--!>"), and whatever of it is
            // left is read as HTML like the rest, so ending it early or late is harmless.
            qsizetype close = text.indexOf(QLatin1String("-->"), i + 2);
            qsizetype closeLength = 3;
            const qsizetype bang = text.indexOf(QLatin1String("--!>"), i + 2);
            if (bang >= 0 && (close < 0 || bang < close)) {
                close = bang;
                closeLength = 4;
            }
            out += text.mid(done, i - done);
            done = close < 0 ? text.size() : close + closeLength;
            i = done;
            continue;
        }
        if (!startsTag(text, i)) {
            ++i;
            continue;
        }
        const Tag tag = readTag(text, i);
        out += text.mid(done, i - done);
        if (kWithContent.contains(tag.name)) {
            done = tag.closing ? tag.end : pastEndTag(text, tag.end, tag.name);
        } else if (kEmpty.contains(tag.name)) {
            done = tag.end;
        } else {
            out += tag.kept;
            done = tag.end;
        }
        i = done;
    }
    out += text.mid(done);
    return out;
}

} // namespace talvoro
