// The study tools on a guide of 30,000 questions: the per-section progress table, rebuilt after
// every recorded answer, and the retake guide of an attempt's missed questions. Both should
// stay well under the time of one navigation step (a page build, PageBuildBenchmark).
// LiveWindowBenchmark shows the same figures in the window.

#include "StudyExam.h"
#include "platform/TextFile.h"
#include "progress/SectionProgress.h"
#include "results/RetakeGuide.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    writeTextAtomically(guideFolder + QStringLiteral("grande.kgu"),
                        buildRetakeGuide(guide, all)->text);
    const QVector<int> missed = missedNumbers();
    for (auto _ : state) {
        const RetakeResult result =
            writeRetakeGuide(guideFolder, QStringLiteral("grande.kgu"), missed);
        if (result.status != RetakeStatus::Written) {
            state.SkipWithError("the retake was not written");
        }
    }
}
BENCHMARK(BM_WriteRetakeGuide)->Unit(benchmark::kMillisecond);

} // namespace
