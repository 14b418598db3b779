#pragma once

// Every Spanish text the pages' failures are worded with.

#include "pages/PageSections.h"
#include "platform/MessagePort.h"

namespace talvoro {

// The message the student is shown when an item's page file is not there, under the title the
// guide's questions go by.
UserMessage itemNotFoundMessage();

UserMessage describe(const Failure<PageFailure>& failure);

} // namespace talvoro
