#pragma once

// "Dudo": the student marks the answer of the question on show as a guess, so the review can
// pick it out and the schedule does not count a lucky guess as knowing.

#include "exam/ExamModel.h"

#include <optional>

namespace talvoro {

// The doubt of the question on show; empty while a parent item is on show or the question has
// no answer yet (neither recorded nor written by its page).
std::optional<bool> doubtOnShow(const ExamModel& model);
// Marks or unmarks the answer of the question on show as doubtful; false, and nothing changes,
// when doubtOnShow is empty.
bool setDoubtOnShow(ExamModel& model, bool doubtful);

// What the notice says of the doubt just set.
inline QString doubtWords(bool doubtful) {
    return doubtful ? QStringLiteral("dudosa") : QStringLiteral("no dudosa");
}

} // namespace talvoro
