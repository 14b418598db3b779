#pragma once

// An exam loaded by the real loader from a guide folder, with a fixed script of random draws.

#include "assembly/GuideLoader.h"
#include "tests/support/Fakes.h"

#include <memory>

namespace talvoro {

// Loads fileName from guideFolder (ending with '/') as a new or a resumed session.
std::unique_ptr<FakeExam> startExam(const QString& guideFolder, const QString& fileName,
                                    LoadMode mode);

} // namespace talvoro
