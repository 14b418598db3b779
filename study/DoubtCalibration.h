#pragma once

// How well the student knows when they know: of the answers they marked as a guess ("Dudo"),
// how many were right. A doubted answer that is mostly right says the doubt is too modest; one
// mostly wrong, that the doubt is well placed.

#include "study/AttemptAnswers.h"

#include <QVector>

namespace talvoro {

struct DoubtCalibration {
    int doubted = 0; // answered and marked as doubtful
    int right = 0;   // of those, right
    bool operator==(const DoubtCalibration& other) const {
        return doubted == other.doubted && right == other.right;
    }
};

DoubtCalibration doubtCalibration(const QVector<AttemptAnswers>& attempts);

// "De sus 5 respuestas dudosas acertó 3 (60 % de las dudosas)."; empty without a doubted answer.
QString doubtCalibrationSentence(const DoubtCalibration& calibration);

} // namespace talvoro
