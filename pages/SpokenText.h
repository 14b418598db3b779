#pragma once

// What a screen reader is told of a page: the text as it is rendered, with raised and lowered
// text said in words ("2 elevado a 3", "H sub 2 O") rather than run into the digits beside it.

#include <QString>
#include <QVariant>
#include <vector>

namespace talvoro {

struct SpokenPiece {
    enum Kind { Text, Superscript, Subscript, Gap };
    Kind kind = Text;
    QString text;
};

// The pieces as the pages' reading script hands them over: a list of [kind, text] pairs, kind
// one of "t", "sup", "sub", "gap"; anything else is left out.
std::vector<SpokenPiece> spokenPiecesFrom(const QVariant& pieces);

// The pieces in words, on one line.
QString spokenText(const std::vector<SpokenPiece>& pieces);

// A question's options as one group: "¿…? Opciones: A) 5, B) 7." (only the stem without options).
QString questionGroupName(const QString& stem, const QStringList& optionNames);

} // namespace talvoro
