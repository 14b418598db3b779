// Sessions written by the session writer and read back by the real loader.

#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "progress/Clock.h"
#include "tests/support/Fakes.h"
#include "tests/support/SaveAndResume.h"
#include "tests/support/TestFiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace {

// Each name serves as the folder under MisGuias and, with .kgu added, as the guide file inside it,
// so a shipped guide used here needs the same name for both.
const QString kWithParents = QStringLiteral("Ejemplo con textos");
const QString kWithoutParents = QStringLiteral("Ejemplo basico");

// A program folder holding the shipped guides; every FakeExam on it is a fresh program start.
class SessionRoundTrip : public ::testing::TestWithParam<QString> {
protected:
    // Sessions are saved beside their guide, so each test works on its own copy and leaves the
    // shipped content untouched.
    void SetUp() override {
        ASSERT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"),
                             program.path() + QStringLiteral("/MisGuias")));
    }
    // Loads a file from the parameter's guide folder into a new FakeExam. A failed load is
    // recorded but the exam is still returned, so the caller goes on with whatever the model then
    // holds.
    std::unique_ptr<FakeExam> start(const QString& fileName, LoadMode mode) {
        auto exam = std::make_unique<FakeExam>();
        // Fixed draws make the shuffled order of a new session repeatable from run to run.
        exam->random.values = {0.71, 0.12, 0.93, 0.35, 0.58, 0.04, 0.86, 0.27, 0.49, 0.66};
        ExamModel& model = exam->context.model;
        model.appFolder = program.path();
        model.guideFolder = program.path() + QStringLiteral("/MisGuias/") + GetParam() + '/';
        model.guideFileName = fileName;
        exam->tell(loadGuide(exam->context, mode));
        EXPECT_TRUE(model.guideLoaded);
        return exam;
    }
    // The ASSERT leaves this helper only, not the calling test. The message list is not cleared
    // after start(), so a message from the load fails the check as well as one from the save.
    void save(FakeExam& exam, const QString& name) {
        ASSERT_TRUE(saveSession(exam.context.model, name));
        EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
    }
    // The file ends with CR LF, so the split gives one empty string after the last real line.
    QStringList sessionLines(const QString& name) const {
        return readWhole(program.path() + QStringLiteral("/MisGuias/") + GetParam() + '/' + name +
                         QStringLiteral(".kse"))
            .split(QStringLiteral("\r\n"));
    }

    QTemporaryDir program;
};

TEST_P(SessionRoundTrip, ResumedAndSavedAgainGivesTheSameFileButTheClock) {
    auto first = start(GetParam() + QStringLiteral(".kgu"), LoadMode::NewSession);
    save(*first, QStringLiteral("uno"));

    auto resumed = start(QStringLiteral("uno.kse"), LoadMode::ResumeSession);
    // 75 ticks from 0:00:00 make 1 minute 15 seconds, hence "0\t1\t15" in the second file.
    for (int s = 0; s < 75; ++s) {
        clockTick(resumed->context.model, resumed->context.monitor);
    }
    save(*resumed, QStringLiteral("dos"));

    const QStringList uno = sessionLines(QStringLiteral("uno"));
    const QStringList dos = sessionLines(QStringLiteral("dos"));
    // The first line holds the clock and is compared on its own below; sections, groups and
    // question lines must match exactly.
    EXPECT_EQ(uno.mid(1), dos.mid(1));
    EXPECT_EQ(uno.first(), QStringLiteral("0\t0\t0"));
    EXPECT_EQ(dos.first(), QStringLiteral("0\t1\t15"));
}

TEST_P(SessionRoundTrip, AnswersClockAndOptionOrderSurvive) {
    auto first = start(GetParam() + QStringLiteral(".kgu"), LoadMode::NewSession);
    ExamModel& before = first->context.model;
    // The last question of the guide, which the scripted draws do not show first.
    int answeredIndex = before.questionLineCount - 1;
    // Parent lines carry no answer of their own, so the search steps back over them to a real
    // question; -1 means none was found.
    while (answeredIndex >= 0 && isParentKind(before.questions[answeredIndex].kind)) {
        --answeredIndex;
    }
    ASSERT_GE(answeredIndex, 0);
    before.answers[answeredIndex] = {QStringLiteral("A,C,"), 0, true, QStringLiteral("C")};
    before.clockHours = 2;
    before.clockMinutes = 5;
    before.clockSeconds = 9;
    save(*first, QStringLiteral("repaso"));

    auto resumed = start(QStringLiteral("repaso.kse"), LoadMode::ResumeSession);
    const ExamModel& after = resumed->context.model;
    EXPECT_EQ(after.hasParents, before.hasParents);
    EXPECT_EQ(after.totalPoints, before.totalPoints);
    EXPECT_EQ(resumed->context.monitor.caption(MonitorState::Hours), QStringLiteral("02"));
    EXPECT_EQ(resumed->context.monitor.caption(MonitorState::Seconds), QStringLiteral("09"));

    // The session holds the lines in display order; the resumed model keeps that order.
    const QStringList lines = sessionLines(QStringLiteral("repaso"));
    // Four single lines come before the questions: the clock and the counts of sections, groups
    // and questions. With 2 sections and 2 groups the first question is at index 4 + 2 + 2 = 8;
    // without parents the group count is still written but no group lines follow.
    const int firstQuestionLine =
        4 + tableCount(after.sections) + (after.hasParents ? tableCount(after.groups) : 0);
    int answeredLines = 0;
    for (int k = 0; k < after.questionLineCount; ++k) {
        const QuestionRecord& q = after.questions[k];
        // Counting from 0, column 2 is the letter with its points or the bracketed kind, 3 the
        // points and 12 the option order.
        const QStringList columns = lines.at(firstQuestionLine + k).split('\t');
        EXPECT_EQ(q.optionOrder, columns.at(12));
        EXPECT_EQ(q.optionOrder.size(), q.optionCount);
        // The answered line is found by its flag, since answeredIndex counts in the first model's
        // order and the resumed model is in display order.
        if (after.answers[k].answered) {
            ++answeredLines;
            EXPECT_EQ(after.answers[k].history, QStringLiteral("A,C,"));
            EXPECT_EQ(after.answers[k].lastAnswer, QStringLiteral("C"));
            EXPECT_EQ(q.pageFile, before.questions[answeredIndex].pageFile);
            QString positions;
            // Joins the positions placed in the first run, one digit per option: 2, 0, 1 become
            // "201".
            for (int j = 0; j < before.questions[answeredIndex].optionCount; ++j) {
                positions +=
                    QString::number(before.questionPages[answeredIndex].options[j].position);
            }
            EXPECT_EQ(q.optionOrder, positions);
        }
        if (isParentKind(q.kind)) {
            EXPECT_EQ(columns.at(3), QStringLiteral("0"));
            EXPECT_EQ(columns.at(2), QLatin1Char('(') + q.kind + QLatin1Char(')'));
        }
    }
    // Without this count the checks inside the branch above could be skipped unnoticed.
    EXPECT_EQ(answeredLines, 1);

    // Only the answered question's grid cell is blue.
    int blueCells = 0;
    for (int r = 0; r < resumed->context.grid.rowCount(); ++r) {
        for (int c = 0; c < resumed->context.grid.columnCount(); ++c) {
            blueCells += resumed->context.grid.cell(r, c).textColor == Colors::blue;
        }
    }
    EXPECT_EQ(blueCells, 1);
}

// GoogleTest takes only letters, digits and underscores in these suffixes, so the guide names with
// their spaces cannot be used directly.
INSTANTIATE_TEST_SUITE_P(Guides, SessionRoundTrip, ::testing::Values(kWithParents, kWithoutParents),
                         [](const auto& info) {
                             return info.param == kWithParents ? std::string("WithParents")
                                                               : std::string("WithoutParents");
                         });

// Every file the loader accepts, among the shipped guides, the loader's fixtures and the fuzzing
// harness's fixed findings, saves a session that resumes and saves again unchanged.
TEST(SaveAndResume, EveryAcceptedFileResumes) {
    QStringList files;
    for (const QString& root :
         {QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias"), QStringLiteral(TALVORO_TEST_DATA),
          QStringLiteral(TALVORO_FUZZ_DIR "/regressions/guide")}) {
        QDirIterator it(root, {QStringLiteral("*.kgu"), QStringLiteral("*.kse")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files.append(it.next());
        }
    }
    // Wrong or empty folders would leave the loop below with nothing to do and the test would
    // pass.
    ASSERT_GE(files.size(), 10);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QTemporaryDir folder;
        // The whole folder is copied, so the files lying beside the guide or session come along.
        ASSERT_TRUE(copyTree(QFileInfo(path).path(), folder.path()));
        const QString guideFolder = folder.path() + QLatin1Char('/');
        const QString name = QFileInfo(path).fileName();
        // The second script holds a single draw close to 1, to try the upper end of the range as
        // well.
        for (const std::deque<double>& draws :
             {std::deque<double>{0.71, 0.12, 0.93, 0.35, 0.58}, std::deque<double>{0.999}}) {
            EXPECT_EQ(saveAndResumeFault(guideFolder, name, LoadMode::NewSession, draws),
                      QString());
        }
        // Each file goes through both modes, whatever its extension. An empty result means no
        // fault; otherwise the text shows up in the failure output.
        EXPECT_EQ(saveAndResumeFault(guideFolder, name, LoadMode::ResumeSession, {}), QString());
    }
}

} // namespace
