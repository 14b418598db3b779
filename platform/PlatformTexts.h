#pragma once

// The platform's catalogue of Spanish texts: how its failures of files, folders and components
// are worded, exactly as the student reads them.

#include "platform/ComponentFailure.h"
#include "platform/FileReading.h"
#include "platform/UserMessage.h"

#include <system_error>

namespace talvoro {

UserMessage describe(const Failure<ComponentFailure>& failure);

// The Spanish sentence that names the file and says why it was not read; empty for None.
QString readFailureMessage(const QString& path, ReadFailure failure);

// The system's reason in Spanish, for messages that name a folder and why it failed.
QString describeFileError(const std::error_code& error);

} // namespace talvoro
