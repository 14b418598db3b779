/*
 * Tallies, over all the attempts given, the answers marked as doubtful and how many of them were
 * right, and words that tally as a sentence.
 */
#include "study/DoubtCalibration.h"

#include <cmath>

namespace talvoro {

DoubtCalibration doubtCalibration(const QVector<AttemptAnswers>& attempts) {
    DoubtCalibration calibration;
    for (const AttemptAnswers& attempt : attempts) {
        for (const AnsweredQuestion& answer : attempt.questions) {
            // A doubt marked on a question left unanswered does not count.
            if (answer.isAnswered() && answer.doubtful) {
                ++calibration.doubted;
                calibration.right += answer.isRight() ? 1 : 0;
            }
        }
    }
    return calibration;
}

QString doubtCalibrationSentence(const DoubtCalibration& calibration) {
    // Also keeps the division below from dividing by zero.
    if (calibration.doubted == 0) {
        return QString();
    }
    // The 100.0 makes the division a floating-point one, rounded to the nearest whole: 2 right of
    // 3 gives 67.
    const int percent = int(std::lround(100.0 * calibration.right / calibration.doubted));
    const QString answers =
        calibration.doubted == 1
            ? QStringLiteral("De su única respuesta dudosa")
            : QStringLiteral("De sus %1 respuestas dudosas").arg(calibration.doubted);
    return QStringLiteral("%1 acertó %2 (%3 % de las dudosas).")
        .arg(answers)
        .arg(calibration.right)
        .arg(percent);
}

} // namespace talvoro
