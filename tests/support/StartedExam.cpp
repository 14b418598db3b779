/*
 * Sets the scripted draws and the guide's location on a fake exam, then runs the real loader on
 * its context.
 */
#include "tests/support/StartedExam.h"

#include "assembly/GuideLoader.h"

#include <gtest/gtest.h>

namespace talvoro {

std::unique_ptr<FakeExam> startExam(const QString& guideFolder, const QString& fileName,
                                    LoadMode mode) {
    auto exam = std::make_unique<FakeExam>();
    exam->random.values = {0.71, 0.12, 0.93, 0.35, 0.58, 0.04, 0.86, 0.27, 0.49, 0.66};
    exam->context.model.guideFolder = guideFolder;
    exam->context.model.guideFileName = fileName;
    // EXPECT_TRUE marks the test failed but does not return, so the caller gets the exam even
    // after a refusal.
    EXPECT_TRUE(exam->tell(loadGuide(exam->context, mode))) << fileName.toStdString();
    return exam;
}

} // namespace talvoro
