#pragma once

// The promise that every session the program saves, it can resume: a file the loader accepts
// is saved, the session is resumed and saved again, and the two sessions must be the same file
// but for the clock line. Shared by the core tests and the fuzzing harness of the reader.

#include "assembly/GuideLoader.h"

#include <QString>
#include <deque>

namespace talvoro {

// Runs the round trip on folder + fileName, loaded in `mode` with the scripted draws. Empty when
// the loader refuses the file or the promise holds; else what broke it.
QString saveAndResumeFault(const QString& folder, const QString& fileName, LoadMode mode,
                           std::deque<double> draws);

} // namespace talvoro
