#pragma once

#include "assembly/QuestionSearch.h"
#include "study/AttemptReview.h"

namespace talvoro {

// The questions of a reviewed attempt that the guide still has, for finding one by its words;
// each by its place in review.items.
SearchSource reviewSearchSource(const AttemptReview& review, const QString& guideFolder);

} // namespace talvoro
