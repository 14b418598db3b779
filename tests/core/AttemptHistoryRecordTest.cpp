// Finishing's line in the history, from a real guide through a saved and resumed session.

#include "study/AttemptHistory.h"

#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "platform/TextFile.h"
#include "study/RetakeGuide.h"
#include "study/StudyTexts.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StartedExam.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

// One name serves three ends: the folder under MisGuias, the stem of the .kgu file, and the guide
// name expected in the recorded attempts.
const QString kGuide = QStringLiteral("Ejemplo con textos");
const QDateTime kFinished(QDate(2026, 12, 22), QTime(10, 30));

// Runs against a private copy of a real guide, because the tests below write sessions beside it,
// edit its .kgu file and even delete it.
class RecordAttemptTest : public ::testing::Test {
protected:
    // The fatal assertion here makes googletest skip the test body, so no test starts an exam in a
    // folder that was only half copied.
    void SetUp() override {
        ASSERT_TRUE(
            copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide, folder.path()));
    }
    // The slash is added by hand because QTemporaryDir::path() has none at its end. The returned
    // exam owns the context whose model the tests use, so it must outlive any reference to that
    // model.
    std::unique_ptr<FakeExam> start(const QString& fileName, LoadMode mode) const {
        return startExam(folder.path() + QLatin1Char('/'), fileName, mode);
    }
    // Answers the questions on pregunta01 to pregunta09: right on odd pages, wrong on even.
    static void answerFirstNine(ExamModel& model) {
        // Lines are matched by page name and not by index, so a line that holds another page, such
        // as a reading text, is passed over and stays unanswered.
        for (int i = 0; i < model.questionLineCount; ++i) {
            const QString& page = model.questions[i].pageFile;
            for (int n = 1; n <= 9; ++n) {
                if (page == QStringLiteral("pregunta0%1.htm").arg(n)) {
                    model.answers[i].answered = true;
                    // Pages 1, 3, 5, 7 and 9 earn their full points and 2, 4, 6 and 8 earn none,
                    // which gives the 9 answered and 5 correct expected later.
                    model.answers[i].pointsEarned = n % 2 ? model.questions[i].points : 0;
                }
            }
        }
    }
    // Missed means wrong or never answered: the 4 even pages plus the 33 from 10 to 42 make 37
    // numbers. They are in ascending order, which matters because vectors are compared element by
    // element.
    static QVector<int> missedAfterFirstNine() {
        QVector<int> missed = {2, 4, 6, 8};
        for (int n = 10; n <= 42; ++n) {
            missed.append(n);
        }
        return missed;
    }
    QVector<Attempt> history() const {
        const HistoryReadResult read = readHistory(folder.filePath(kHistoryFileName));
        // EXPECT is used because a function that returns a value cannot hold a fatal ASSERT. On a
        // failed read an empty list goes back, and the caller's check on the size stops the test
        // before it indexes.
        EXPECT_TRUE(read && read.value().damagedLines == 0);
        return read ? read.value().attempts : QVector<Attempt>();
    }

    QTemporaryDir folder;
};

TEST_F(RecordAttemptTest, ANewAndAResumedSessionAreAttemptsAtTheirGuideWithGuideNumbers) {
    auto fresh = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    answerFirstNine(fresh->context.model);
    ASSERT_TRUE(saveSession(fresh->context.model, QStringLiteral("uno")));
    EXPECT_TRUE(recordAttempt(fresh->context.model, kFinished).outcome);

    // A retake of every question holds the guide's questions as well; the guide still wins.
    ASSERT_TRUE(writeRetakeGuide(folder.path() + QLatin1Char('/'), kGuide + QStringLiteral(".kgu"),
                                 missedAfterFirstNine() + QVector<int>{1, 3, 5, 7, 9}));
    // The session saved as "uno" is opened as uno.kse. By now two guides in the folder hold its
    // questions, since the 37 missed numbers and the 5 right ones add up to all 42.
    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    // A day later, so that the two lines can be told apart and their order in the file checked at
    // the end.
    const RecordResult second = recordAttempt(resumed->context.model, kFinished.addDays(1));
    EXPECT_TRUE(second.outcome);
    EXPECT_TRUE(recordMessage(second).isEmpty());

    const QVector<Attempt> attempts = history();
    ASSERT_EQ(attempts.size(), 2);
    for (const Attempt& attempt : attempts) {
        EXPECT_EQ(attempt.guide, kGuide);
        EXPECT_EQ(attempt.total.answered, 9);
        EXPECT_EQ(attempt.total.correct, 5);
        EXPECT_EQ(attempt.total.questions, 42);
        EXPECT_EQ(attempt.missed, missedAfterFirstNine());
        ASSERT_EQ(attempt.sections.size(), 4);
        EXPECT_EQ(attempt.sections[0].name, QStringLiteral("Comprensión de lectura"));
        EXPECT_EQ(attempt.sections[0].answered, 9);
        EXPECT_EQ(attempt.sections[0].correct, 5);
    }
    EXPECT_EQ(attempts[1].finishedAt, kFinished.addDays(1));
}

// The guide a resumed session belongs to is found once, as the exam shows, and kept: finishing
// reads no guide file, so one gone meanwhile still counts the attempt against its guide.
TEST_F(RecordAttemptTest, AResumedSessionsGuideIsFoundOnceAndKept) {
    auto fresh = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    answerFirstNine(fresh->context.model);
    ASSERT_TRUE(saveSession(fresh->context.model, QStringLiteral("uno")));
    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    ExamModel& model = resumed->context.model;
    // This call has to come before the removal below: it is what finds the guide while its file
    // still exists.
    ASSERT_TRUE(guideOfExam(model));
    ASSERT_TRUE(QFile::remove(folder.filePath(kGuide + QStringLiteral(".kgu"))));

    EXPECT_TRUE(recordAttempt(model, kFinished).outcome);
    const QVector<Attempt> attempts = history();
    ASSERT_EQ(attempts.size(), 1);
    EXPECT_EQ(attempts[0].guide, kGuide);
    EXPECT_EQ(attempts[0].missed, missedAfterFirstNine());

    // Another exam loaded forgets it.
    ASSERT_TRUE(resumed->tell(loadGuide(resumed->context, LoadMode::ResumeSession)));
    // The load drops the guide that was kept, and with the .kgu file gone it cannot be found a
    // second time.
    EXPECT_FALSE(guideOfExam(model));
}

TEST_F(RecordAttemptTest, ASessionOfAGuideThatChangedSinceIsNotRecorded) {
    auto fresh = start(kGuide + QStringLiteral(".kgu"), LoadMode::NewSession);
    ASSERT_TRUE(saveSession(fresh->context.model, QStringLiteral("uno")));
    QStringList lines = readTextLines(folder.filePath(kGuide + QStringLiteral(".kgu"))).value();
    // The session was saved while the guide still named pregunta42.htm. Changing one page name is
    // enough for the guide to no longer match it.
    lines.last().replace(QStringLiteral("pregunta42.htm"), QStringLiteral("pregunta43.htm"));
    writeLines(folder.filePath(kGuide + QStringLiteral(".kgu")), lines);

    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    const RecordResult result = recordAttempt(resumed->context.model, kFinished);

    ASSERT_FALSE(result.outcome);
    EXPECT_EQ(result.outcome.failure().kind, RecordFailure::NoGuide);
    EXPECT_FALSE(recordMessage(result).isEmpty());
    // The refusal comes before anything is written, so not even a history with a bare header is
    // left behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(kHistoryFileName)));
}

} // namespace
