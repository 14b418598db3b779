#pragma once

// The Spanish texts the importer's failures are worded with in its report.

#include "importer/GuideWriteFailure.h"
#include "platform/Result.h"

#include <QString>

namespace talvoro {

// Why a guide was not written, as the report's "No se creó la guía «…»: <why>." says it.
QString describe(const Failure<GuideWriteFailure>& failure);

} // namespace talvoro
