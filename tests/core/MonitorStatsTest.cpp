/*
 * Checks the percent text and the captions and grade colour that refreshMonitorStats and
 * resetMonitorStats put on a monitor. The fixture writes answers and totals straight into an
 * exam's model, a test then calls one of the two functions, and the monitor is read back through
 * its captions. The expected strings depend on the default QLocale, which the whole process
 * shares, so a scoped object sets it for each test.
 */
#include "progress/MonitorStats.h"

#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Sets the default locale for one test and puts the earlier one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale takes the current default, and members are initialised before
    // the constructor body runs, so this holds the earlier locale when setDefault is called.
    QLocale m_saved;
};

TEST(FormatPercent, TwoDecimalsWithoutTrailingZerosAndTheUsersSeparator) {
    // The separator stays even when no decimals are left: 0.999 rounds to 1.00, loses its zeros
    // and shows as "1." or "1,".
    struct {
        double x;
        const char* point;
        const char* comma;
    } const cases[] = {
        {100, "100.", "100,"},       {50, "50.", "50,"},
        {33.3333, "33.33", "33,33"}, {12.5, "12.5", "12,5"},
        {0.5, "0.5", "0,5"},         {0, "0.", "0,"},
        {66.666, "66.67", "66,67"},  {0.999, "1.", "1,"},
        {0.04, "0.04", "0,04"},      {1, "1.", "1,"},
        {52, "52.", "52,"},
    };
    {
        const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const auto& c : cases) {
            EXPECT_EQ(formatPercent(c.x), c.point) << c.x;
        }
    }
    const LocaleScope spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    for (const auto& c : cases) {
        EXPECT_EQ(formatPercent(c.x), c.comma) << c.x;
    }
}

class Statistics : public ::testing::Test {
protected:
    // An exam of `questions` questions worth `points` in all, the first `answered` answered and
    // `earned` points earned in all.
    void setUp(int questions, int points, int answered, int earned) {
        ExamModel& model = exam.context.model;
        // The loop below only sets flags, so no flag of an earlier call may survive here: the
        // grade cases run 13 answered and then 12 on the same exam.
        sizeTable(model.answers, questions);
        for (int i = 0; i < answered; ++i) {
            model.answers[i].answered = true;
        }
        // The first answer carries all the points, so their sum is `earned` however many are
        // answered; with none answered, `earned` is ignored.
        if (answered > 0) {
            model.answers[0].pointsEarned = qint16(earned);
        }
        model.totalPoints = qint16(points);
        exam.context.monitor.setQuestionTotal(qint16(questions));
    }
    QString caption(MonitorState::Label label) const { return exam.context.monitor.caption(label); }

    // Declared before the exam, so the locale is set before the exam is built and put back after
    // it is gone.
    const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    FakeExam exam;
};

TEST_F(Statistics, GradeTurnsRedFromHalfAnsweredAtHalfTheGradeOrBelow) {
    // Both limits are inclusive and both must be met: 13 of 25 is 52 % and turns red at grade 0,
    // 12 of 25 is 48 % and stays green; 20 of 40 points is 50 % and red, 21 is 52.5 % and green.
    struct {
        int questions, points, answered, earned;
        Color color;
        const char* percentAnswered;
        const char* grade;
    } const cases[] = {
        {25, 25, 13, 0, Colors::red, "  52. %", "  0. %"},
        {25, 25, 12, 0, Colors::green, "  48. %", "  0. %"},
        {20, 40, 10, 20, Colors::red, "  50. %", "  50. %"},
        {20, 40, 10, 21, Colors::green, "  50. %", "  52.5 %"},
        {3, 3, 3, 1, Colors::red, "  100. %", "  33.33 %"},
    };
    for (const auto& c : cases) {
        setUp(c.questions, c.points, c.answered, c.earned);
        refreshMonitorStats(exam.context.model, exam.context.monitor);
        EXPECT_EQ(exam.context.monitor.gradeColor(), c.color) << c.answered << "/" << c.questions;
        EXPECT_EQ(caption(MonitorState::TotalAnswered), QString::number(c.answered));
        EXPECT_EQ(caption(MonitorState::PercentAnswered), c.percentAnswered);
        EXPECT_EQ(caption(MonitorState::Grade), c.grade);
    }
}

TEST_F(Statistics, DivisorOfZeroShowsZero) {
    setUp(0, 0, 0, 0);
    refreshMonitorStats(exam.context.model, exam.context.monitor);
    EXPECT_EQ(caption(MonitorState::PercentAnswered), "  0. %");
    EXPECT_EQ(caption(MonitorState::Grade), "  0. %");
}

TEST_F(Statistics, ResetShowsAnUntouchedExamAndLeavesTheHistory) {
    // This state would refresh to 52 % in red, so the zeros and the green below can only come from
    // the reset.
    setUp(25, 25, 13, 0);
    exam.context.monitor.setHistory("A,");
    resetMonitorStats(exam.context.model, exam.context.monitor);
    EXPECT_EQ(caption(MonitorState::TotalAnswered), "0");
    EXPECT_EQ(caption(MonitorState::PercentAnswered), "  0. %");
    EXPECT_EQ(caption(MonitorState::Grade), "  0. %");
    EXPECT_EQ(exam.context.monitor.gradeColor(), Colors::green);
    EXPECT_EQ(caption(MonitorState::History), "A,");
}

} // namespace
