#pragma once

#include "assembly/ExamContext.h"
#include "assembly/ExamFailure.h"

#include <optional>

namespace talvoro {

// Marks for review on the question on show, and the move to the next marked question.

// The mark of the question on show; empty while a parent item is on show.
std::optional<bool> markOnShow(const ExamModel& model);
// "&Marcar para revisar": marks or unmarks the question on show (never a parent item).
void setMarkOnShow(ExamModel& model, bool marked);
// "Siguiente marcada": moves to the next marked question in grid order as a click on its cell
// would, starting again from the top after the last cell. When no other is marked nothing moves
// and the notice is NoOtherMarked (the question on show is marked) or NoneMarked.
[[nodiscard]] ExamNotices stepToNextMarked(ExamContext& context);

} // namespace talvoro
