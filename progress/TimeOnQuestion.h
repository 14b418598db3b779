#pragma once

#include "exam/ExamModel.h"

#include <QString>

namespace talvoro {

// The time spent on the question on show, over all its visits, as the status bar shows it
// ("En esta pregunta: 1:05", hours first past the hour); empty when no question is on show
// (a reading text or an instruction counts no time).
QString timeOnQuestionText(const ExamModel& model);

} // namespace talvoro
