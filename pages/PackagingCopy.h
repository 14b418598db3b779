#pragma once

#include "exam/ExamModel.h"

// Puts a copy of the component's packaging file "Respolt.cab" from the program folder beside
// the pages, once per session, so the answer page's object tag can install the component.
// Clears cabRemovalPending first; sets cabCopied and cabRemovalPending when the copy is made.
void makePackagingCopy(ExamModel& model, const QString& folder);
