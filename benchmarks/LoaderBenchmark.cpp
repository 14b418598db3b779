// Loading a large guide against the least any loader must do: read the file and cut its lines at
// tabs. The goal is a loader within three times that baseline.

#include "assembly/GuideLoader.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace talvoro;

namespace {

constexpr int kSections = 4;
constexpr int kQuestionLines = 32000 - 4 - kSections; // 32,000 lines in all

// A guide without parent items: clock, sections, G = 0, then the question lines.
class GeneratedGuide {
public:
    GeneratedGuide() {
        QStringList lines = {QStringLiteral("0\t0\t0"), QString::number(kSections)};
        for (int s = 0; s < kSections; ++s) {
            lines.append(QStringLiteral("Sección %1\t%2").arg(s).arg(kQuestionLines / kSections));
        }
        lines.append(QStringLiteral("0"));
        lines.append(QString::number(kQuestionLines));
        for (int k = 0; k < kQuestionLines; ++k) {
            lines.append(QStringLiteral("%1\tpregunta%1.htm\t%2\t1\t5\tSección %3\tTema %1\tABCDE")
                             .arg(k + 1)
                             .arg(QChar(u'A' + k % 5))
                             .arg(k / (kQuestionLines / kSections)));
        }
        writeTextBytes(path(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString name() const { return QStringLiteral("grande.kgu"); }
    QString path() const { return folder() + name(); }

private:
    QTemporaryDir m_dir;
};

const GeneratedGuide& guide() {
    static const GeneratedGuide generated;
    return generated;
}

void BM_ReadAndSplitAtTabs(benchmark::State& state) {
    for (auto _ : state) {
        const QStringList lines = readTextLines(guide().path()).value();
        qsizetype fields = 0;
        for (const QString& line : lines) {
            fields += line.split(QLatin1Char('\t')).size();
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ReadAndSplitAtTabs)->Unit(benchmark::kMillisecond);

// Reading and checking the file into fresh tables, before anything is installed.
void BM_ReadGuide(benchmark::State& state) {
    for (auto _ : state) {
        const GuideReadResult read = readGuideLines(readTextLines(guide().path()).value(), false);
        benchmark::DoNotOptimize(read.contents->totalPoints);
    }
}
BENCHMARK(BM_ReadGuide)->Unit(benchmark::kMillisecond);

// The whole load of a new session: reading, option placement, order, grid and first page. The
// exam's set-up and tear-down stay outside the measured time.
void BM_LoadGuide(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto exam = std::make_unique<FakeExam>();
        exam->context.model.guideFolder = guide().folder();
        exam->context.model.guideFileName = guide().name();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadGuide(exam->context, LoadMode::NewSession));
        state.PauseTiming();
        exam.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGuide)->Unit(benchmark::kMillisecond);

} // namespace
