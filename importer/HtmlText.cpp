/*
 * Prepares question text for a guide: plain text becomes escaped paragraphs, HTML is reduced to
 * one line of Windows-1252 characters, and field text is folded to that set. escapeHtml serves
 * plainTextToHtml, which leaves characters outside Windows-1252 alone; guidePageHtml is what makes
 * them references. The functions share no changing state and return new strings.
 */
#include "importer/HtmlText.h"

#include "platform/Windows1252Table.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace talvoro {

namespace {

QString characterReference(char32_t c) {
    return QStringLiteral("&#%1;").arg(uint(c));
}

} // namespace

QString escapeHtml(const QString& text) {
    // The apostrophe goes last: replaced first, the "&" of its "&#39;" would itself be escaped to
    // "&amp;".
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString plainTextToHtml(const QString& text) {
    QString normalized = text;
    // The pair goes first, or "\r\n" would become two line breaks and split a paragraph.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    static const QRegularExpression kBlankLines(QStringLiteral("\n[ \t]*\n\\s*"));
    QString html;
    for (const QString& paragraph : normalized.trimmed().split(kBlankLines, Qt::SkipEmptyParts)) {
        QStringList lines = paragraph.split(u'\n');
        for (QString& line : lines) {
            line = escapeHtml(line.trimmed());
        }
        html += QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    }
    return html;
}

QString guidePageHtml(const QString& html) {
    const QString trimmed = html.trimmed();
    // Most HTML needs no change: one pass to see that, without building anything.
    const bool asItIs = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c != u'\n' && c != u'\r' && !c.isSurrogate() && windows1252::contains(c.unicode());
    });
    if (asItIs) {
        return trimmed;
    }
    QString out;
    out.reserve(trimmed.size() + trimmed.size() / 8);
    bool insideTag = false;
    // Whole code points are read, so a surrogate pair yields one reference instead of two.
    for (const char32_t c : trimmed.toUcs4()) {
        if (c == u'<') {
            insideTag = true;
        } else if (c == u'>') {
            insideTag = false;
        }
        // Dropped, so "\r\n" leaves a single reference or blank.
        if (c == u'\r') {
            continue;
        }
        if (c == u'\n') {
            out += insideTag ? QStringLiteral(" ") : QStringLiteral("&#10;");
        } else if (windows1252::contains(c)) {
            out += QChar(char16_t(c));
        } else {
            out += characterReference(c);
        }
    }
    return out;
}

QString protectOptionLabel(const QString& html, QChar letter) {
    QString protectedHtml = html;
    // For letter A, ">A<" becomes ">&#65;<", which displays alike but no longer matches a search
    // for the label.
    return protectedHtml.replace(QStringLiteral(">%1<").arg(letter),
                                 QStringLiteral(">%1<").arg(characterReference(letter.unicode())));
}

QString guideFileField(const QString& text) {
    QString field;
    for (const char32_t c : text.simplified().toUcs4()) {
        if (windows1252::contains(c)) {
            field += QChar(char16_t(c));
            continue;
        }
        // The base letters of a decomposition ("ő" gives "o", "ﬁ" gives "fi"), else a mark.
        QString folded;
        for (const QChar part :
             QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD)) {
            if (part.category() != QChar::Mark_NonSpacing &&
                windows1252::contains(part.unicode())) {
                folded += part;
            }
        }
        // One mark per code point: a character whose decomposition leaves nothing usable still
        // shows as a "?".
        field += folded.isEmpty() ? QStringLiteral("?") : folded;
    }
    return field;
}

} // namespace talvoro
