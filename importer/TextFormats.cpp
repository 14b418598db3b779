/*
 * Converts a bank's text to HTML by its format. Markdown and automatic text become HTML first and
 * go through inertHtml last, because both let the author's own tags through.
 */
#include "importer/TextFormats.h"

#include "importer/HtmlText.h"
#include "importer/InertHtml.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <md4c-html.h>

namespace talvoro {

namespace {

// md4c hands over its output in pieces, and the last argument carries the QByteArray they are
// added to.
void appendOutput(const MD_CHAR* text, MD_SIZE size, void* html) {
    static_cast<QByteArray*>(html)->append(text, qsizetype(size));
}

QString markdownHtml(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray html;
    if (md_html(utf8.constData(), MD_SIZE(utf8.size()), appendOutput, &html, MD_DIALECT_COMMONMARK,
                0) != 0) {
        return plainTextToHtml(text); // md4c fails only when out of memory
    }
    return QString::fromUtf8(html).trimmed();
}

// Paragraphs at blank lines, <br> at other line breaks; the text's own HTML kept.
QString autoFormatHtml(const QString& text) {
    // The trailing blank match takes in further empty lines, so three in a row still part two
    // paragraphs once.
    static const QRegularExpression kBlankLines(QStringLiteral("\n[ \t]*\n\\s*"));
    QString normalized = text;
    // Pairs go first; otherwise "\r\n" would become two line breaks and look like a blank line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString html;
    for (const QString& paragraph : normalized.trimmed().split(kBlankLines, Qt::SkipEmptyParts)) {
        html += QStringLiteral("<p>") + QString(paragraph).replace(u'\n', QStringLiteral("<br>")) +
                QStringLiteral("</p>");
    }
    return html;
}

} // namespace

QString formattedHtml(const QString& text, TextFormat format) {
    switch (format) {
    case TextFormat::Html:
        return inertHtml(text.trimmed());
    case TextFormat::AutoFormat:
        return inertHtml(autoFormatHtml(text));
    case TextFormat::Markdown:
        return inertHtml(markdownHtml(text));
    case TextFormat::Plain:
        break;
    }
    return plainTextToHtml(text);
}

} // namespace talvoro
