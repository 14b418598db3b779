// "Estadísticas" from 10,000 attempts of 30 questions each at the guide of 30,000 questions,
// spread over five years: what the student waits for (intentos.txt and the guide read, the days,
// the mastered questions and the forecast worked out) against reading the same records through
// their reader, and against the floor of reading the file's bytes.

#include "Floors.h"
#include "StudyExam.h"
#include "platform/TextFile.h"
#include "study/AttemptAnswersFile.h"
#include "study/RetakeGuide.h"
#include "study/StudyStatistics.h"
#include "study/StudyTexts.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace talvoro;

namespace {

constexpr int kQuestionsPerAttempt = 30;
const QDate kToday(2027, 1, 2);
const QString kGuideFile = QStringLiteral("grande.kgu");

// The guide and the attempts' records in a folder of their own, made once per attempt count.
class StatisticsFolder {
public:
    explicit StatisticsFolder(int attempts) {
        QVector<int> all;
        for (int n = 1; n <= kStudyQuestions; ++n) {
            all.append(n);
        }
        // The retake of every question is the guide itself, written the way a guide file is.
        // A folder that cannot be written would measure nothing: the benchmark stops.
        if (!writeTextAtomically(folder() + kGuideFile,
                                 buildRetakeGuide(studyGuide(), all)->text)) {
            qFatal("the statistics guide was not written");
        }
        QString text = attemptAnswersHeader() + QStringLiteral("\r\n");
        for (int a = 0; a < attempts; ++a) {
            // Several attempts a day, each at the next 30 questions; six answers in seven right.
            AttemptAnswers attempt{
                QStringLiteral("grande"),
                QDateTime(kToday.addDays(-1825 + a * 1825 / attempts), QTime(8 + a % 12, 0)),
                {}};
            const int first = 1 + (a * kQuestionsPerAttempt) % (kStudyQuestions - 30);
            for (int n = first; n < first + kQuestionsPerAttempt; ++n) {
                const bool right = (n + a) % 7 != 0;
                attempt.questions.append({n, right ? QStringLiteral("A") : QStringLiteral("B"),
                                          QStringLiteral("A"), right ? 1 : 0, 20, false});
            }
            text += attemptAnswersLines(attempt);
        }
        if (!writeTextAtomically(records(), text)) {
            qFatal("the statistics records were not written");
        }
    }

    QString folder() const { return m_folder.path() + QLatin1Char('/'); }
    QString records() const { return folder() + kAttemptAnswersFileName; }

private:
    QTemporaryDir m_folder;
};

const StatisticsFolder& statisticsFolder(int attempts) {
    static std::map<int, std::unique_ptr<StatisticsFolder>> made;
    std::unique_ptr<StatisticsFolder>& folder = made[attempts];
    if (!folder) {
        folder = std::make_unique<StatisticsFolder>(attempts);
    }
    return *folder;
}

void BM_OpenStatistics(benchmark::State& state) {
    const StatisticsFolder& folder = statisticsFolder(int(state.range(0)));
    GuideStatistics statistics;
    for (auto _ : state) {
        statistics = guideStatistics(folder.folder(), kGuideFile, kToday);
        benchmark::DoNotOptimize(statistics.statistics.days.size());
    }
    if (statistics.guideQuestions != kStudyQuestions ||
        !attemptAnswersProblem(statistics.answersDamage).isEmpty()) {
        state.SkipWithError("the guide or its records were not read whole");
    }
    state.SetLabel(QStringLiteral("%1 días, %2 dominadas")
                       .arg(statistics.statistics.days.size())
                       .arg(statistics.statistics.schedule.mastered)
                       .toStdString());
}
BENCHMARK(BM_OpenStatistics)->Arg(10000)->Unit(benchmark::kMillisecond);

// The records read through their reader and taken for the guide, nothing worked out from them.
void BM_FloorReadAttemptRecords(benchmark::State& state) {
    const StatisticsFolder& folder = statisticsFolder(int(state.range(0)));
    for (auto _ : state) {
        const AttemptAnswersRead read = readAttemptAnswers(folder.records()).value();
        benchmark::DoNotOptimize(attemptAnswersAt(read.attempts, QStringLiteral("grande")).size());
    }
}
BENCHMARK(BM_FloorReadAttemptRecords)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FloorReadAttemptFile(benchmark::State& state) {
    readAndSplit(state, statisticsFolder(int(state.range(0))).records());
}
BENCHMARK(BM_FloorReadAttemptFile)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
