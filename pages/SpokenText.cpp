/*
 * Turns what the page's reading script reports into Spanish phrases for a screen reader.
 * spokenPiecesFrom gives the loose list types, dropping what it does not know, and spokenText
 * joins the pieces in order and tidies the blanks at the end. questionGroupName works apart from
 * them, on a stem and option names given as plain strings.
 */
#include "pages/SpokenText.h"

#include <QRegularExpression>

namespace talvoro {

namespace {

// A raised ending of a Spanish ordinal or abbreviation ("1.er", "2.º", "N.º") is read with the
// word it ends, as written.
bool isOrdinalEnding(const QString& raised) {
    // Anchored and in lower case only, so a raised "n" or "A" is still read as an exponent.
    static const QRegularExpression ending(
        QStringLiteral("^(?:o|a|os|as|er|era|ero|do|da|ro|ra|to|ta|vo|va|no|na|mo|ma|º|ª)$"));
    return ending.match(raised).hasMatch();
}

} // namespace

std::vector<SpokenPiece> spokenPiecesFrom(const QVariant& pieces) {
    std::vector<SpokenPiece> read;
    for (const QVariant& entry : pieces.toList()) {
        const QVariantList pair = entry.toList();
        // An entry that is no list converts to an empty one and is dropped here as well.
        if (pair.size() != 2) {
            continue;
        }
        const QString kind = pair[0].toString();
        // Gap also stands for an unknown kind at first; the test after it tells the two apart.
        const SpokenPiece::Kind known = kind == QLatin1String("t")     ? SpokenPiece::Text
                                        : kind == QLatin1String("sup") ? SpokenPiece::Superscript
                                        : kind == QLatin1String("sub") ? SpokenPiece::Subscript
                                                                       : SpokenPiece::Gap;
        if (known == SpokenPiece::Gap && kind != QLatin1String("gap")) {
            continue;
        }
        read.push_back({known, pair[1].toString()});
    }
    return read;
}

QString spokenText(const std::vector<SpokenPiece>& pieces) {
    QString words;
    for (const SpokenPiece& piece : pieces) {
        const QString text = piece.text.simplified();
        switch (piece.kind) {
        case SpokenPiece::Text:
            // Added with its own blanks, not simplified, or the words on either side of a piece's
            // edge would run together.
            words += piece.text;
            break;
        case SpokenPiece::Gap:
            words += QLatin1Char(' ');
            break;
        case SpokenPiece::Superscript:
            if (!text.isEmpty()) {
                // "2" with a raised "3" becomes "2 elevado a 3", while "1." with a raised "er"
                // stays "1.er".
                words += isOrdinalEnding(text)
                             ? text
                             : QStringLiteral(" elevado a ") + text + QLatin1Char(' ');
            }
            break;
        case SpokenPiece::Subscript:
            if (!text.isEmpty()) {
                words += QStringLiteral(" sub ") + text + QLatin1Char(' ');
            }
            break;
        }
    }
    // The blank a word or a picture's text left before a stop or a comma is not kept.
    static const QRegularExpression blankBeforeStop(QStringLiteral(" (?=[.,;:?!)])"));
    // Blanks are collapsed first, since the pattern takes away just one: "x elevado a 2 ," ends as
    // "x elevado a 2,".
    return words.simplified().remove(blankBeforeStop);
}

QString questionGroupName(const QString& stem, const QStringList& optionNames) {
    QString name = stem.simplified();
    // An empty stem adds no blank, so the name then starts at "Opciones:".
    if (!optionNames.isEmpty()) {
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("Opciones: ") +
                optionNames.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return name;
}

} // namespace talvoro
