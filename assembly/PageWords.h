#pragma once

// The words of a guide's page as a search reads them: the text a reader sees, without tags,
// comments, scripts or styles, entities decoded, then folded so that "Canción", "CANCION" and
// "cancion" are one word.

#include <QString>
#include <QStringList>

namespace talvoro {

// The text the page shows: tags and comments left out, the content of script and style
// elements too, entities (named and numbered) decoded, runs of blanks made one space. An
// entity it does not know stays as written.
QString plainPageText(const QString& html);

// The text in lower case without accents (á, Á, à, ä, â all a; ñ n; ç c), every character that
// is neither a letter nor a digit made a blank.
QString foldForSearch(const QString& text);

// The words of the text once folded, in order.
QStringList searchWords(const QString& text);

} // namespace talvoro
