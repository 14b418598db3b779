#pragma once

// The Spanish texts of the platform's failures, exactly as the student reads them.

#include "platform/ComponentRuntime.h"
#include "platform/UserMessage.h"

namespace talvoro {

UserMessage describe(const Failure<ComponentFailure>& failure);

} // namespace talvoro
