#include "progress/Score.h"

namespace talvoro {

namespace {

// part / whole x 100, in the order these ratios have always been computed, so that no rounded
// decimal they show moves.
double shareOf(int part, int whole) {
    return whole == 0 ? 0.0 : double(part) / double(whole) * 100.0;
}

} // namespace

double percentOfPossible(int earned, int possible) {
    return possible == 0 ? 0.0 : 100.0 * earned / possible;
}

double percentAnswered(int answered, int questions) {
    return shareOf(answered, questions);
}

double reportSectionPercent(int sectionPoints, int questionCount) {
    return shareOf(sectionPoints, questionCount);
}

double reportExamPercent(int overallPoints, int totalPoints) {
    return shareOf(overallPoints, totalPoints);
}

} // namespace talvoro
