#pragma once

#include <QString>

namespace talvoro {

// What "Estudio" shows and says once the student has chosen an option: whether it was right,
// the right option and the explanations, all under the letters the student saw.
struct AnswerFeedback {
    bool right = false;
    QString chosenLetter; // as shown
    QString rightLetter;  // as shown; empty when the guide's correct letter names no option
    // "Correcta." or "Incorrecta. La respuesta correcta es la D: 12."
    QString verdict;
    // The general explanation, then the chosen option's, as plain text; empty without one.
    QString explanation;

    // Both, as the student hears them at once.
    QString spoken() const {
        return explanation.isEmpty() ? verdict : verdict + QLatin1Char(' ') + explanation;
    }
};

} // namespace talvoro
