#include "progress/MonitorStats.h"
#include "progress/SectionProgress.h"
#include "study/AttemptRecord.h"
#include "study/HistoryFile.h"
#include "study/HistorySummary.h"

#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kAlgebra = QStringLiteral("Álgebra");
const QString kReading = QStringLiteral("Lectura");

// One question of the exam: its section, its points, and what became of it.
struct Line {
    const QString* section;
    qint16 points;
    enum { Unanswered, Wrong, Right } outcome;
};

// The exam of the monitor, the progress window and the history at the same moment.
ExamModel examOf(FakeExam& exam, const QVector<Line>& lines) {
    ExamModel& model = exam.context.model;
    sizeTable(model.sections, 2);
    model.sections[0].name = kAlgebra;
    model.sections[1].name = kReading;
    sizeTable(model.questions, int(lines.size()));
    sizeTable(model.answers, int(lines.size()));
    model.totalPoints = 0;
    for (int i = 0; i < lines.size(); ++i) {
        model.questions[i].kind = kKindQuestion;
        model.questions[i].section = *lines[i].section;
        model.questions[i].points = lines[i].points;
        model.questions[i].pageFile = QStringLiteral("p%1.htm").arg(i + 1);
        model.totalPoints = qint16(model.totalPoints + lines[i].points);
        model.answers[i].answered = lines[i].outcome != Line::Unanswered;
        model.answers[i].pointsEarned = lines[i].outcome == Line::Right ? lines[i].points : 0;
    }
    model.questionLineCount = qint16(lines.size());
    exam.context.monitor.setQuestionTotal(qint16(lines.size()));
    refreshMonitorStats(model, exam.context.monitor);
    return model;
}

// The figure the monitor shows.
double monitorGrade(const FakeExam& exam) {
    return exam.context.monitor.stats().value_or(AnswerStats{}).grade;
}

TEST(OneScore, ProgressAndHistoryShowTheMonitorsPointsEarnedOfPointsPossible) {
    QLocale::setDefault(QLocale::c());
    using L = Line;
    struct Case {
        const char* what;
        QVector<Line> lines;
        double percent; // the monitor's, to its two decimals
    } const cases[] = {
        // 7 right of 20 answered would be 35 %; of the 22 points it is 31.82 %.
        {"unanswered questions count",
         [] {
             QVector<Line> lines;
             for (int i = 0; i < 22; ++i) {
                 lines.append({i < 11 ? &kAlgebra : &kReading, 1,
                               i < 7    ? L::Right
                               : i < 20 ? L::Wrong
                                        : L::Unanswered});
             }
             return lines;
         }(),
         31.82},
        // 4 right of 6 answered would be 67 %; of the 22 points it is 18.18 %.
        {"few answered",
         {{&kAlgebra, 1, L::Right},
          {&kAlgebra, 1, L::Right},
          {&kAlgebra, 1, L::Right},
          {&kReading, 1, L::Right},
          {&kReading, 1, L::Wrong},
          {&kReading, 1, L::Wrong},
          {&kReading, 16, L::Unanswered}},
         18.18},
        // Points, not answers: one right answer of three is worth 5 of 7 points.
        {"uneven points",
         {{&kAlgebra, 5, L::Right}, {&kAlgebra, 1, L::Wrong}, {&kReading, 1, L::Wrong}},
         71.43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeExam exam;
        const ExamModel model = examOf(exam, c.lines);
        EXPECT_EQ(formatPercent(monitorGrade(exam)), formatPercent(c.percent));
        EXPECT_EQ(exam.context.monitor.caption(MonitorState::Grade),
                  QStringLiteral("  ") + formatPercent(c.percent) + QStringLiteral(" %"));
        // The message that ends an exam with the text reports.
        EXPECT_TRUE(scoreInMonitorWords(model).startsWith(
            QStringLiteral("% de aciertos : ") + formatPercent(c.percent) + QStringLiteral(" % (")))
            << scoreInMonitorWords(model).toStdString();

        // "Avance por sección": the total row and each section by the same measure.
        const SectionProgress progress = collectSectionProgress(model);
        EXPECT_EQ(formatPercent(progress.total.percentCorrect()), formatPercent(c.percent));
        for (const SectionProgressRow& row : progress.sections) {
            EXPECT_DOUBLE_EQ(row.percentCorrect(), 100.0 * row.pointsEarned / row.pointsPossible);
        }

        // The history's line, written and read back: the table, the chart and the sentence.
        const Attempt attempt = attemptOf(model, model.questions, QStringLiteral("guía"),
                                          QDateTime(QDate(2027, 1, 2), QTime(18, 30)));
        const std::optional<Attempt> read = parseHistoryLine(historyLine(attempt));
        ASSERT_TRUE(read);
        EXPECT_EQ(formatPercent(read->total.percentCorrect()), formatPercent(c.percent));
        EXPECT_EQ(percentText(read->total.percentCorrect()),
                  QLocale().toString(c.percent, 'f', 0) + QStringLiteral(" %"));
        for (int s = 0; s < attempt.sections.size(); ++s) {
            EXPECT_DOUBLE_EQ(
                sectionPercent(attempt, attempt.sections[s].name).value_or(0.0),
                progress.sections[s].answered > 0 ? progress.sections[s].percentCorrect() : 0.0);
        }
    }
    QLocale::setDefault(QLocale::system());
}

} // namespace
