// Runs the benchmarks and then prints how each piece of work compares with its floor from the
// same run, and how the grid fill grows from one guide size to the next.

#include "platform/HeapReuse.h"

#ifdef TALVORO_BENCHMARK_WINDOWS
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Work measured against the floor of the same size (the same name after the first '/').
struct FloorPair {
    const char* work;
    const char* floor;
};
constexpr FloorPair kFloors[] = {
    {"BM_ReadGuide", "BM_FloorReadGuideFile"},
    {"BM_ReadSession", "BM_FloorReadSessionFile"},
    {"BM_LoadNewSession", "BM_FloorReadGuideFile"},
    {"BM_ReloadNewSession", "BM_FloorReadGuideFile"},
    {"BM_ResumeSession", "BM_FloorReadSessionFile"},
    {"BM_ContinueOnPageFolder", "BM_FloorContinueOnPageFolder"},
    {"BM_SaveSession", "BM_FloorWriteSessionBytes"},
    {"BM_SaveSession", "BM_FloorSaveSessionBytes"},
    {"BM_ExportToCalc", "BM_FloorConvertToOds"},
    {"BM_ExportToCalcFreshProfile", "BM_FloorConvertToOdsFreshProfile"},
    {"BM_ExportSampleToCalc", "BM_FloorConvertSampleToOds"},
    {"BM_ImportBank", "BM_FloorImportBank"},
    {"BM_ProgressWindowAnswer", "BM_FloorSectionProgress"},
    {"BM_OpenHistoryWindow", "BM_FloorReadHistoryFile"},
    {"BM_BuildSearchIndex", "BM_FloorReadPageFiles"},
    {"BM_SearchQuestions", "BM_FloorScanQuestionTexts"},
    {"BM_OpenStatistics", "BM_FloorReadAttemptRecords"},
    {"BM_OpenStatistics", "BM_FloorReadAttemptFile"},
};
// Work whose growth per doubling of the guide is printed.
constexpr const char* kGrowth[] = {"BM_FillGridWithoutParents", "BM_FillGridWithParents",
                                   "BM_NewSessionWithoutParents", "BM_NewSessionWithParents"};
// Work on a large guide against the same work on a small one with the same sections.
struct SizePair {
    const char* work;
    const char* smaller;
    const char* larger;
};
constexpr SizePair kScaling[] = {{"BM_OpenProgressWindow", "1000", "30000"},
                                 {"BM_ProgressWindowAnswer", "1000", "30000"}};

// The console output as usual, with every successful run's real time kept in milliseconds.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (run.error_occurred) {
                m_unfinished.push_back(name + ": " + run.error_message);
                continue;
            }
            if (run.run_type != Run::RT_Iteration && !median) {
                continue;
            }
            if (!m_milliseconds.count(name)) {
                m_order.push_back(name);
            }
            m_milliseconds[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        if (m_milliseconds.empty()) {
            return;
        }
        std::printf("\n%-56s %12s %12s %8s\n", "work / floor", "work ms", "floor ms", "ratio");
        for (const FloorPair& pair : kFloors) {
            const std::string prefix = std::string(pair.work) + '/';
            for (const std::string& name : m_order) {
                if (name.compare(0, prefix.size(), prefix) != 0) {
                    continue;
                }
                const double milliseconds = m_milliseconds.at(name);
                const auto floor = m_milliseconds.find(pair.floor + name.substr(prefix.size() - 1));
                if (floor != m_milliseconds.end() && floor->second > 0) {
                    std::printf("%-56s %12.3f %12.3f %7.2fx\n", name.c_str(), milliseconds,
                                floor->second, milliseconds / floor->second);
                }
            }
        }
        std::printf("\n%-56s %12s\n", "growth per doubling", "ratio");
        const char* const sizes[] = {"8000", "16000", "32000"};
        for (const char* work : kGrowth) {
            for (int step = 1; step < 3; ++step) {
                printSizeRatio({work, sizes[step - 1], sizes[step]});
            }
        }
        std::printf("\n%-56s %12s\n", "large guide / small guide", "ratio");
        for (const SizePair& pair : kScaling) {
            printSizeRatio(pair);
        }
    }

    // The runs that stopped with an error, each with its message.
    const std::vector<std::string>& unfinished() const { return m_unfinished; }

private:
    void printSizeRatio(const SizePair& pair) const {
        const auto smaller = m_milliseconds.find(std::string(pair.work) + '/' + pair.smaller);
        const auto larger = m_milliseconds.find(std::string(pair.work) + '/' + pair.larger);
        if (smaller != m_milliseconds.end() && larger != m_milliseconds.end() &&
            smaller->second > 0) {
            std::printf("%-56s %11.2fx\n", (larger->first + " / " + pair.smaller).c_str(),
                        larger->second / smaller->second);
        }
    }

    std::map<std::string, double> m_milliseconds;
    std::vector<std::string> m_order; // names in the order they ran
    std::vector<std::string> m_unfinished;
};

#ifdef TALVORO_BENCHMARK_WINDOWS
QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns whenever a window's size hints change, which the windows'
// benchmarks would print at every iteration; every other message goes on to Qt's handler.
void withoutSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (qtHandler &&
        message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtHandler(type, context, message);
    }
}
#endif

} // namespace

int main(int argc, char** argv) {
    // The program's own heap settings, for the work and its floors alike.
    talvoro::keepFreedHeapForReuse();
    // The office's process and the waits on it expect an application object; the live windows
    // a graphical one, painted offscreen unless a display is asked for.
#ifdef TALVORO_BENCHMARK_WINDOWS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtHandler = qInstallMessageHandler(withoutSizeHintWarnings);
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    // A figure missing from the tables must not pass for a run that went well.
    for (const std::string& run : reporter.unfinished()) {
        std::fprintf(stderr, "Sin terminar: %s\n", run.c_str());
    }
    return reporter.unfinished().empty() ? 0 : 1;
}
