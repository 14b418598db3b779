#pragma once

#include "assembly/ExamContext.h"

namespace talvoro {

// Takes over the answer file of the question on show: when the page wrote one, its last line
// becomes the question's answer, is appended to its history and scored all-or-nothing against
// the correct option's display position; the monitor's statistics follow. Without an answer
// file nothing changes.
void recordAnswer(ExamContext& context);

} // namespace talvoro
