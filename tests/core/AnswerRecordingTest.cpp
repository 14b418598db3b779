#include "assembly/AnswerRecording.h"
#include "assembly/AnswerFileNumber.h"
#include "pages/AnswerPageHeader.h"
#include "progress/MonitorStats.h"

#include "tests/support/NavigationExam.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Two questions without parent items; the first, worth 2 points, is on show.
class Recording : public ::testing::Test {
protected:
    void SetUp() override {
        exam.addQuestion(QStringLiteral("B"), 2);
        exam.addQuestion(QStringLiteral("A"), 2);
        exam.start(false);
    }
    ExamModel& model() { return exam.context.model; }
    const AnswerRecord& first() { return model().answers[0]; }
    QString caption(MonitorState::Label label) const { return exam.context.monitor.caption(label); }

    NavigationExam exam;
};

struct ScoringCase {
    const char* name;
    const char* correctLetter;
    std::array<qint16, 4> positions; // display position of the guide's options A to D
    QStringList fileLines;
    const char* lastAnswer;
    qint16 pointsEarned;
};

class Scoring : public Recording, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(Scoring, LastLineIsStoredAndScoredAgainstTheCorrectPosition) {
    const ScoringCase& c = GetParam();
    model().questions[0].correctLetter = QString::fromUtf8(c.correctLetter);
    for (int k = 0; k < 4; ++k) {
        model().questionPages[0].options[k].position = c.positions[k];
    }
    exam.writeAnswer(0, c.fileLines);

    recordAnswer(exam.context);

    EXPECT_EQ(model().answerFileNumber, -1); // the first question of the table
    EXPECT_TRUE(first().answered);
    EXPECT_EQ(first().lastAnswer, c.lastAnswer);
    EXPECT_EQ(first().history, QString::fromUtf8(c.lastAnswer) + ",");
    EXPECT_EQ(first().pointsEarned, c.pointsEarned);
    EXPECT_EQ(caption(MonitorState::TotalAnswered), "1");
    EXPECT_EQ(caption(MonitorState::History), first().history);
}

constexpr std::array<qint16, 4> kGuideOrder{0, 1, 2, 3};
constexpr std::array<qint16, 4> kBShownFirst{1, 0, 2, 3};

INSTANTIATE_TEST_SUITE_P(
    Answers, Scoring,
    ::testing::Values(ScoringCase{"GuideOrderRight", "B", kGuideOrder, {"B"}, "B", 2},
                      ScoringCase{"GuideOrderWrong", "B", kGuideOrder, {"C"}, "C", 0},
                      ScoringCase{"ShuffledFirstButton", "B", kBShownFirst, {"A"}, "A", 2},
                      ScoringCase{"ShuffledOwnLetter", "B", kBShownFirst, {"B"}, "B", 0},
                      ScoringCase{"BlanksAroundTheLetter", "C", kGuideOrder, {" C "}, "C", 2},
                      ScoringCase{"LastOfSeveralLines", "C", kGuideOrder, {"A", "C"}, "C", 2},
                      // A line rejected for its column count has no correct letter: "A" sits
                      // at position 0 like a blank option entry and must not match it.
                      ScoringCase{"NoCorrectLetter", "", kGuideOrder, {"A"}, "A", 0},
                      ScoringCase{"CorrectLetterPastTheOptions", "E", kGuideOrder, {"A"}, "A", 0}),
    [](const ::testing::TestParamInfo<ScoringCase>& info) { return std::string(info.param.name); });

// Saving and finishing take over the answer just given, as leaving the question would; a
// parent item on show has no answer to take over.
TEST_F(Recording, TheAnswerOnShowIsTakenOverUnlessAParentIsShown) {
    exam.writeAnswer(0, "B");
    model().currentKind = kKindParentText;
    recordAnswerOnShow(exam.context);
    EXPECT_FALSE(first().answered);

    model().currentKind = kKindQuestion;
    recordAnswerOnShow(exam.context);
    EXPECT_TRUE(first().answered);
    EXPECT_EQ(first().history, "B,");
    EXPECT_EQ(caption(MonitorState::TotalAnswered), "1");
}

// Whatever a page or anything else left in the file, only one letter of the options on show is
// an answer: the rest is not recorded, so it can never reach a session file, and the file goes.
TEST_F(Recording, AnythingButALetterOfTheOptionsIsDroppedWithItsFile) {
    const QStringList contents[] = {
        {"b"},
        {"X"},
        {},
        {""},
        {"A\tB"},
        {"AB"},
        {"A", "B\t"},
        {"E"}, // E: 4 options on show
        {"<img src=x onerror=alert(1)>"},
    };
    for (const QStringList& lines : contents) {
        SCOPED_TRACE(lines.join('|').toStdString());
        exam.writeAnswer(0, lines);
        recordAnswer(exam.context);
        EXPECT_FALSE(first().answered);
        EXPECT_EQ(first().history, "");
        EXPECT_EQ(first().lastAnswer, "");
        EXPECT_EQ(caption(MonitorState::TotalAnswered), "0");
        EXPECT_FALSE(QFile::exists(exam.answerFilePath(0)));
    }
}

TEST_F(Recording, NoAnswerFileChangesNothing) {
    model().cabRemovalPending = true;
    writeLines(exam.folder() + "Respolt.cab", {"cab"});
    recordAnswer(exam.context);
    EXPECT_FALSE(first().answered);
    EXPECT_EQ(first().history, "");
    EXPECT_EQ(caption(MonitorState::TotalAnswered), "0");
    EXPECT_EQ(caption(MonitorState::Grade), "  0 %"); // the design text: not refreshed
    EXPECT_TRUE(QFile::exists(exam.folder() + "Respolt.cab"));
    EXPECT_TRUE(model().cabRemovalPending);
}

TEST_F(Recording, SameAnswerLeftThreeTimesGrowsOnlyTheHistory) {
    exam.writeAnswer(0, QStringLiteral("B"));
    for (int i = 0; i < 3; ++i) {
        recordAnswer(exam.context);
    }
    EXPECT_EQ(first().history, "B,B,B,");
    EXPECT_EQ(first().lastAnswer, "B");
    EXPECT_EQ(first().pointsEarned, 2);
    EXPECT_EQ(countAnswered(model().answers), 1);
    EXPECT_EQ(caption(MonitorState::Grade), "  50. %");
}

// The letter the view saw written is taken over without reading the file again, once, and only
// for the file it was saved into; leaving again reads the file as before.
TEST_F(Recording, TheLetterNotedForTheFileIsTakenOverOnce) {
    const QString path =
        exam.folder() +
        answerFileName(answerFileNumber(model(), model().currentRow, model().currentColumn));
    exam.writeAnswer(0, QStringLiteral("A"));
    noteSavedAnswer(model(), exam.folder() + QStringLiteral("answer99.dat"), QStringLiteral("C"));
    recordAnswer(exam.context);
    EXPECT_EQ(first().lastAnswer, "A") << "a letter noted for another file is not this one's";

    noteSavedAnswer(model(), path, QStringLiteral("B"));
    recordAnswer(exam.context);
    EXPECT_EQ(first().lastAnswer, "B");
    EXPECT_EQ(first().pointsEarned, 2);
    recordAnswer(exam.context);
    EXPECT_EQ(first().history, "A,B,A,");

    noteSavedAnswer(model(), path, QStringLiteral("E")); // past the question's options
    recordAnswer(exam.context);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(first().history, "A,B,A,");
}

TEST_F(Recording, ChangeFromRightToWrongTakesThePointsAway) {
    exam.writeAnswer(0, QStringLiteral("B"));
    recordAnswer(exam.context);
    ASSERT_EQ(caption(MonitorState::Grade), "  50. %");
    exam.writeAnswer(0, QStringLiteral("D"));
    recordAnswer(exam.context);
    EXPECT_EQ(first().history, "B,D,");
    EXPECT_EQ(first().pointsEarned, 0);
    EXPECT_EQ(caption(MonitorState::Grade), "  0. %");
    EXPECT_EQ(caption(MonitorState::PercentAnswered), "  50. %");
}

TEST_F(Recording, QuestionNeverVisitedIsNotCounted) {
    exam.writeAnswer(0, QStringLiteral("B"));
    exam.writeAnswer(1, QStringLiteral("A")); // written, but question 1 is never left
    recordAnswer(exam.context);
    EXPECT_FALSE(model().answers[1].answered);
    EXPECT_EQ(model().answers[1].history, "");
    EXPECT_EQ(countAnswered(model().answers), 1);
    EXPECT_EQ(sumPointsEarned(model().answers), 2);
}

TEST_F(Recording, PackagingCopyIsRemovedEvenWhenReadOnly) {
    const QString cab = exam.folder() + "Respolt.cab";
    writeLines(cab, {"cab"});
    QFile::setPermissions(cab, QFileDevice::ReadOwner);
    model().cabRemovalPending = true;
    exam.writeAnswer(0, QStringLiteral("B"));
    recordAnswer(exam.context);
    EXPECT_FALSE(QFile::exists(cab));
    EXPECT_FALSE(model().cabRemovalPending);
}

TEST(Tallies, CountOnlyAnsweredRecordsBeforeTheSpareOne) {
    QVector<AnswerRecord> answers;
    sizeTable(answers, 3);
    answers[0] = {"A,", 3, true, "A"};
    answers[1] = {"", 5, false, ""}; // points of an unanswered record are not summed
    answers[2] = {"C,", 4, true, "C"};
    answers[3] = {"D,", 7, true, "D"}; // the spare record past the last
    EXPECT_EQ(countAnswered(answers), 2);
    EXPECT_EQ(sumPointsEarned(answers), 7);
    EXPECT_EQ(countAnswered({}), 0);
    EXPECT_EQ(sumPointsEarned({}), 0);
}

} // namespace
