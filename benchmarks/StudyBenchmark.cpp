// The study tools on a guide of 30,000 questions: the per-section progress table, rebuilt after
// every recorded answer, the retake guide of an attempt's missed questions, the review of a whole
// attempt and the day's review from a thousand attempts question by question. Each should stay
// well under the time of one navigation step (a page build, PageBuildBenchmark).
// LiveWindowBenchmark shows the same figures in the window.

#include "StudyExam.h"
#include "platform/TextFile.h"
#include "progress/MonitorStats.h"
#include "progress/SectionProgress.h"
#include "results/ReportFigures.h"
#include "results/TextReports.h"
#include "study/AttemptAnswersFile.h"
#include "study/AttemptReview.h"
#include "study/RetakeGuide.h"
#include "study/ReviewSchedule.h"
#include "tests/support/Fakes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

using namespace talvoro;

namespace {

// A third of the questions missed, spread over every group.
QVector<int> missedNumbers() {
    QVector<int> numbers;
    for (int n = 1; n <= kStudyQuestions; n += 3) {
        numbers.append(n);
    }
    return numbers;
}

void BM_SectionProgressTable(benchmark::State& state) {
    const ExamModel model = answeredStudyExam();
    for (auto _ : state) {
        const SectionProgress progress = collectSectionProgress(model);
        benchmark::DoNotOptimize(weakestFirst(progress.sections));
    }
}
BENCHMARK(BM_SectionProgressTable)->Unit(benchmark::kMillisecond);

// What the monitor does after each recorded answer: the tallies and the figures it shows.
void BM_MonitorAfterAnswer(benchmark::State& state) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    model = answeredStudyExam();
    model.totalPoints = qint16(kStudyQuestions);
    exam.context.monitor.setQuestionTotal(qint16(kStudyQuestions));
    int line = 1;
    for (auto _ : state) {
        line = (line + 16) % kStudyLines;
        AnswerRecord& answer = model.answers[line];
        answer.answered = true;
        answer.pointsEarned = answer.pointsEarned == 0 ? model.questions[line].points : 0;
        refreshMonitorStats(model, exam.context.monitor);
    }
}
BENCHMARK(BM_MonitorAfterAnswer)->Unit(benchmark::kMicrosecond);

ExamContext& reportExam(FakeExam& exam) {
    exam.context.model = answeredStudyExam();
    exam.context.model.totalPoints = qint16(kStudyQuestions);
    return exam.context;
}

// "Terminar" without a spreadsheet: the reports' figures and both reports' bytes as they are
// written.
void BM_ResultReportTexts(benchmark::State& state) {
    FakeExam exam;
    const ExamContext& context = reportExam(exam);
    for (auto _ : state) {
        const ReportFigures figures = collectReportFigures(context);
        benchmark::DoNotOptimize(encodeWindows1252(detailReportText(figures)).size() +
                                 encodeWindows1252(summaryReportText(figures)).size());
    }
}
BENCHMARK(BM_ResultReportTexts)->Arg(kStudyQuestions)->Unit(benchmark::kMillisecond);

// Its floor: the same bytes written, each report's in one call to a file of its own.
void BM_FloorWriteReportBytes(benchmark::State& state) {
    FakeExam exam;
    const ReportFigures figures = collectReportFigures(reportExam(exam));
    QTemporaryDir folder;
    const std::pair<QByteArray, QByteArray> reports[] = {
        {folder.filePath(kDetailReportName).toLocal8Bit(),
         encodeWindows1252(detailReportText(figures))},
        {folder.filePath(kSummaryReportName).toLocal8Bit(),
         encodeWindows1252(summaryReportText(figures))}};
    for (auto _ : state) {
        for (const auto& [path, bytes] : reports) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
            ::close(fd);
        }
    }
}
BENCHMARK(BM_FloorWriteReportBytes)->Arg(kStudyQuestions)->Unit(benchmark::kMillisecond);

void BM_RetakeGuideText(benchmark::State& state) {
    const GuideContents guide = studyGuide();
    const QVector<int> missed = missedNumbers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildRetakeGuide(guide, missed)->questionCount);
    }
}
BENCHMARK(BM_RetakeGuideText)->Unit(benchmark::kMillisecond);

// What "Repasar errores" waits for: reading the guide file, building the retake, writing it.
void BM_WriteRetakeGuide(benchmark::State& state) {
    QTemporaryDir folder;
    const QString guideFolder = folder.path() + QLatin1Char('/');
    const GuideContents guide = studyGuide();
    QVector<int> all;
    for (int n = 1; n <= kStudyQuestions; ++n) {
        all.append(n);
    }
    // The retake of every question is the guide itself, written the way a guide file is.
    if (!writeTextAtomically(guideFolder + QStringLiteral("grande.kgu"),
                             buildRetakeGuide(guide, all)->text)) {
        state.SkipWithError("cannot write the guide");
        return;
    }
    const QVector<int> missed = missedNumbers();
    for (auto _ : state) {
        if (!writeRetakeGuide(guideFolder, QStringLiteral("grande.kgu"), missed)) {
            state.SkipWithError("the retake was not written");
        }
    }
}
BENCHMARK(BM_WriteRetakeGuide)->Unit(benchmark::kMillisecond);

// An attempt at every question of the guide: a third wrong, a third right, a third unanswered.
AttemptAnswers wholeAttempt(const QDateTime& finishedAt, int firstNumber, int count) {
    AttemptAnswers attempt{QStringLiteral("grande"), finishedAt, {}};
    attempt.questions.reserve(count);
    for (int n = firstNumber; n < firstNumber + count; ++n) {
        const QString correct(QChar(u'A' + n % 5));
        const QString chosen = n % 3 == 0   ? QString()
                               : n % 3 == 1 ? correct
                                            : QString(QChar(u'A' + (n + 1) % 5));
        attempt.questions.append({n, chosen, correct, n % 3 == 1 ? 1 : 0, n % 97, n % 7 == 0});
    }
    return attempt;
}

// "Revisar intento" on an attempt at all 30,000 questions, each explained: the review and the
// first step under "Incorrectas" (its pages are then one question's, as a page build).
void BM_AttemptReviewOf30000Questions(benchmark::State& state) {
    const GuideContents guide = studyGuide();
    const AttemptAnswers attempt =
        wholeAttempt(QDateTime(QDate(2027, 1, 2), QTime(9, 0)), 1, kStudyQuestions);
    ExplanationsFile explanations;
    for (int n = 1; n <= kStudyQuestions; ++n) {
        explanations.byGuideNumber.insert(
            n, {QStringLiteral("Porque sí."), {QStringLiteral("No."), QStringLiteral("Tampoco.")}});
    }
    for (auto _ : state) {
        ReviewBrowser browser(buildAttemptReview(guide, attempt, explanations), QString());
        browser.setFilter(ReviewFilter::Wrong);
        benchmark::DoNotOptimize(browser.current());
    }
}
BENCHMARK(BM_AttemptReviewOf30000Questions)->Unit(benchmark::kMillisecond);

// "Repaso del día" from 1,000 attempts of 30 questions each (a retake's size), spread over the
// last hundred days: reading intentos.txt, the schedule and the day's guide.
void BM_DayReviewFrom1000Attempts(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(kAttemptAnswersFileName);
    QString text = attemptAnswersHeader() + QStringLiteral("\r\n");
    const QDate today(2027, 1, 2);
    for (int a = 0; a < 1000; ++a) {
        const QDateTime finishedAt(today.addDays(-100 + a / 10), QTime(8 + a % 10, 0));
        text += attemptAnswersLines(
            wholeAttempt(finishedAt, 1 + (a * 30) % (kStudyQuestions - 30), 30));
    }
    if (!writeTextAtomically(path, text)) {
        state.SkipWithError("cannot write the attempts");
        return;
    }
    const GuideContents guide = studyGuide();
    for (auto _ : state) {
        const AttemptAnswersRead read = readAttemptAnswers(path).value();
        const ReviewSchedule schedule =
            reviewSchedule(attemptAnswersAt(read.attempts, QStringLiteral("grande")), today);
        const std::optional<RetakeGuide> review = buildRetakeGuide(guide, schedule.dueToday);
        benchmark::DoNotOptimize(review ? review->questionCount : 0);
    }
}
BENCHMARK(BM_DayReviewFrom1000Attempts)->Unit(benchmark::kMillisecond);

} // namespace
