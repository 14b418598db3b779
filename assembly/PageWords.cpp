#include "assembly/PageWords.h"

#include <QHash>
#include <array>

namespace talvoro {

namespace {

// A named entity of the letters a guide in Spanish, French or Portuguese uses, as the base
// letter and the mark it carries ("aacute": a with U+0301).
QString accentedLetter(QStringView name) {
    static const QHash<QString, QChar> marks = {
        {QStringLiteral("acute"), QChar(0x0301)}, {QStringLiteral("grave"), QChar(0x0300)},
        {QStringLiteral("uml"), QChar(0x0308)},   {QStringLiteral("circ"), QChar(0x0302)},
        {QStringLiteral("tilde"), QChar(0x0303)}, {QStringLiteral("cedil"), QChar(0x0327)},
        {QStringLiteral("ring"), QChar(0x030A)}};
    if (name.size() < 4 || !name.at(0).isLetter() || name.at(0).unicode() > 0x7F) {
        return QString();
    }
    const auto mark = marks.constFind(name.mid(1).toString());
    if (mark == marks.constEnd()) {
        return QString();
    }
    return (QString(name.at(0)) + *mark).normalized(QString::NormalizationForm_C);
}

QString namedEntity(QStringView name) {
    static const QHash<QString, QChar> named = {
        {QStringLiteral("amp"), QLatin1Char('&')},   {QStringLiteral("lt"), QLatin1Char('<')},
        {QStringLiteral("gt"), QLatin1Char('>')},    {QStringLiteral("quot"), QLatin1Char('"')},
        {QStringLiteral("apos"), QLatin1Char('\'')}, {QStringLiteral("nbsp"), QLatin1Char(' ')},
        {QStringLiteral("iexcl"), QChar(0x00A1)},    {QStringLiteral("iquest"), QChar(0x00BF)},
        {QStringLiteral("laquo"), QChar(0x00AB)},    {QStringLiteral("raquo"), QChar(0x00BB)},
        {QStringLiteral("ordf"), QChar(0x00AA)},     {QStringLiteral("ordm"), QChar(0x00BA)},
        {QStringLiteral("deg"), QChar(0x00B0)},      {QStringLiteral("middot"), QChar(0x00B7)},
        {QStringLiteral("szlig"), QChar(0x00DF)},    {QStringLiteral("times"), QChar(0x00D7)},
        {QStringLiteral("divide"), QChar(0x00F7)},   {QStringLiteral("euro"), QChar(0x20AC)}};
    const auto found = named.constFind(name.toString());
    return found != named.constEnd() ? QString(*found) : accentedLetter(name);
}

// "#233" or "#xE9": the character, or empty for none (a null, a surrogate or past Unicode).
QString numberedEntity(QStringView body) {
    bool ok = false;
    const bool hex = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == 'X');
    const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return QString();
    }
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// The entity that starts at `at` ('&'), decoded, and how many characters it takes; nothing
// when it is not one this knows.
QString entityAt(const QString& text, qsizetype at, qsizetype& length) {
    constexpr qsizetype kLongest = 10;
    const qsizetype end = text.indexOf(QLatin1Char(';'), at + 1);
    if (end < 0 || end - at - 1 > kLongest || end == at + 1) {
        return QString();
    }
    const QStringView body = QStringView(text).mid(at + 1, end - at - 1);
    const QString decoded =
        body.at(0) == QLatin1Char('#') ? numberedEntity(body) : namedEntity(body);
    length = end - at + 1;
    return decoded;
}

QString decodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 0;
        const QString decoded =
            text.at(i) == QLatin1Char('&') ? entityAt(text, i, length) : QString();
        if (decoded.isEmpty()) {
            out += text.at(i);
            continue;
        }
        out += decoded;
        i += length - 1;
    }
    return out;
}

// The name of the element whose content is not shown (script, style) that the tag starting at
// `at` ('<') opens; empty for any other tag.
QString hiddenElementAt(const QString& text, qsizetype at) {
    for (const QString& name : {QStringLiteral("script"), QStringLiteral("style")}) {
        const QStringView after = QStringView(text).mid(at + 1, name.size() + 1);
        if (after.startsWith(name, Qt::CaseInsensitive) &&
            (after.size() == name.size() || !after.at(name.size()).isLetterOrNumber())) {
            return name;
        }
    }
    return QString();
}

// Whether the tag whose text starts at `at` ('<') ends a line of text as shown: a paragraph,
// a line break, a cell, a comment. A tag inside a line (bold, a link) joins its neighbours.
bool breaksText(const QString& html, qsizetype at) {
    static const QStringList breaking = {
        QStringLiteral("p"),   QStringLiteral("br"), QStringLiteral("td"),  QStringLiteral("th"),
        QStringLiteral("tr"),  QStringLiteral("li"), QStringLiteral("div"), QStringLiteral("table"),
        QStringLiteral("h1"),  QStringLiteral("h2"), QStringLiteral("h3"),  QStringLiteral("h4"),
        QStringLiteral("img"), QStringLiteral("hr")};
    qsizetype from = at + 1;
    if (from < html.size() && html.at(from) == QLatin1Char('/')) {
        ++from;
    }
    qsizetype to = from;
    while (to < html.size() && html.at(to).isLetterOrNumber()) {
        ++to;
    }
    return to == from || breaking.contains(html.mid(from, to - from), Qt::CaseInsensitive);
}

QString stripTags(const QString& html) {
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('<')) {
            out += c;
            ++i;
            continue;
        }
        const QString hidden = hiddenElementAt(html, i);
        const qsizetype close =
            hidden.isEmpty() ? html.indexOf(QLatin1Char('>'), i)
                             : html.indexOf(QStringLiteral("</") + hidden, i, Qt::CaseInsensitive);
        if (close < 0) {
            break; // an unclosed tag hides the rest, as a browser would
        }
        if (!hidden.isEmpty() || breaksText(html, i)) {
            out += QLatin1Char(' ');
        }
        i = hidden.isEmpty() ? close + 1 : html.indexOf(QLatin1Char('>'), close) + 1;
        if (i == 0) {
            break;
        }
    }
    return out;
}

// Characters of the Latin blocks, folded once: lower case, the accent dropped.
const std::array<QChar, 0x0250>& latinFolds() {
    static const std::array<QChar, 0x0250> folds = [] {
        std::array<QChar, 0x0250> table{};
        for (ushort code = 0; code < table.size(); ++code) {
            QChar c(code);
            const QString decomposed = c.decomposition();
            if (!decomposed.isEmpty() && c.decompositionTag() == QChar::Canonical) {
                c = decomposed.at(0);
            }
            table[code] = c.isLetterOrNumber() ? c.toCaseFolded() : QLatin1Char(' ');
        }
        return table;
    }();
    return folds;
}

} // namespace

QString plainPageText(const QString& html) {
    return decodeEntities(stripTags(html)).simplified();
}

QString foldForSearch(const QString& text) {
    const auto& folds = latinFolds();
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < folds.size()) {
            folded += folds[c.unicode()];
            continue;
        }
        const QString decomposed = c.decomposition();
        const QChar base = decomposed.isEmpty() ? c : decomposed.at(0);
        folded += base.isLetterOrNumber() ? base.toCaseFolded() : QLatin1Char(' ');
    }
    return folded;
}

QStringList searchWords(const QString& text) {
    return foldForSearch(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace talvoro
