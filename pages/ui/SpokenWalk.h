#pragma once

#include <QString>

namespace talvoro {

// A script for the views' isolated world that defines talvoroSpokenPieces(node): the text of
// node as it is rendered, as [kind, text] pairs for spokenPiecesFrom (see pages/SpokenText.h).
// What is not shown is left out: scripts, styles, hidden, transparent or sizeless elements, the
// inside of a closed disclosure, controls and what is hidden from screen readers; a picture gives
// its alt text in its place, a formula its alttext, and raised and lowered text (also of a formula)
// comes as its own pieces.
const QString& spokenWalkScript();

} // namespace talvoro
