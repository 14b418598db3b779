#pragma once

#include "exam/ExamModel.h"

namespace talvoro {

// Puts a copy of the component's packaging file "Respolt.cab" from the shipped files beside
// the pages, once per session, so the answer page's object tag can install the component.
// Clears cabRemovalPending first; sets cabCopied and cabRemovalPending when the copy is made.
void makePackagingCopy(ExamModel& model, const QString& folder);
// Once an answer given on the page that made the copy is recorded, the copy has served: deletes
// it (also when read-only) if cabRemovalPending is set, and clears the flag once it is gone.
void removePackagingCopy(ExamModel& model);

} // namespace talvoro
