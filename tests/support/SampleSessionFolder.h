#pragma once

// A copy of the sample guide with reading texts in a folder of its own, for the tests of what is
// kept beside a saved session ("tarde1.kse").

#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvoro {

inline const QString kSampleSessionGuide = QStringLiteral("Ejemplo con textos");

class SampleSessionFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kSampleSessionGuide,
                             folder.path()));
    }
    std::unique_ptr<FakeExam> start(const QString& fileName, LoadMode mode) const {
        return startExam(folder.path() + QLatin1Char('/'), fileName, mode);
    }
    QString sessionPath() const { return folder.filePath(QStringLiteral("tarde1.kse")); }
    // The index of the question of that page file; -1 when the guide has none.
    static int indexOf(const ExamModel& model, const QString& page) {
        for (int i = 0; i < model.questionLineCount; ++i) {
            if (model.questions[i].pageFile == page) {
                return i;
            }
        }
        return -1;
    }

    QTemporaryDir folder;
};

} // namespace talvoro
