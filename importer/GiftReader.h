#pragma once

#include "importer/BankPictures.h"
#include "importer/BankQuestion.h"

namespace talvoro {

// Reads GIFT text: multiple choice (one "=" among "~", or "%…%" weights), true/false,
// "::título::", "$CATEGORY:", comments, escapes, feedback (dropped) and the text formats
// [html], [markdown], [plain] and [moodle]. Pictures of [html] text are taken from `folder`, the
// input's own folder. `file` names the input in the report.
void readGift(const QString& text, const QString& file, const QString& folder, BankReading& reading,
              BankPictures& pictures);

} // namespace talvoro
