#pragma once

#include "pages/PageSections.h"

#include <gtest/gtest.h>

namespace talvoro {

// A section of a page file the test expects to be there: a cut that fails fails the test and
// gives an empty text.
inline QString cutSection(const QString& path, const QString& startMarker,
                          const QString& endMarker) {
    const Result<QString, PageFailure> cut = returnSectionQuestion(path, startMarker, endMarker);
    EXPECT_TRUE(cut.ok()) << path.toStdString();
    return cut.ok() ? cut.value() : QString();
}

} // namespace talvoro
