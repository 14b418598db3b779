/*
 * Runs the benchmarks with the usual console output, then sets their times against each other.
 * ReportRuns gathers one time per run name while the benchmarks go, and printRatios looks those
 * names up through the constant tables, so it has to come after the run. Names are matched as
 * text: a benchmark or size that was not measured simply has no row. Runs that ended in an error
 * are kept apart and decide the exit status.
 */
#include "RatioReporter.h"

#include <cstdio>

namespace {

// Work measured against the floor of the same size (the same name after the first '/').
struct FloorPair {
    const char* work;
    const char* floor;
};
// Rows are printed in this order. A work may appear twice to be set against two floors, as
// BM_SaveSession is, and a floor may itself stand as the work.
constexpr FloorPair kFloors[] = {
    {"BM_ReadGuide", "BM_FloorReadGuideFile"},
    {"BM_ReadSession", "BM_FloorReadSessionFile"},
    {"BM_LoadNewSession", "BM_FloorReadGuideFile"},
    {"BM_ReloadNewSession", "BM_FloorReadGuideFile"},
    {"BM_ResumeSession", "BM_FloorReadSessionFile"},
    {"BM_ContinueOnPageFolder", "BM_FloorContinueOnPageFolder"},
    {"BM_SaveSession", "BM_FloorWriteSessionBytes"},
    {"BM_SaveSession", "BM_FloorSaveSessionBytes"},
    {"BM_ResultReportTexts", "BM_FloorWriteReportBytes"},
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
    {"BM_StepToBothLoaded", "BM_FloorStepToBothLoaded"},
    {"BM_StepToFirstPaint", "BM_FloorStepToFirstPaint"},
    {"BM_FloorPreparedStepToFirstPaint", "BM_FloorStepToFirstPaint"},
};
// Work whose growth per doubling of the guide is printed.
constexpr const char* kGrowth[] = {"BM_FillGridWithoutParents", "BM_FillGridWithParents",
                                   "BM_NewSessionWithoutParents", "BM_NewSessionWithParents"};
// The sizes compared for work on a large guide and a small one.
constexpr SizePair kScaling[] = {{"BM_OpenProgressWindow", "1000", "30000"},
                                 {"BM_ProgressWindowAnswer", "1000", "30000"}};

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With repetitions the median stands for the benchmark.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const std::string name = run.run_name.str();
        // Tested before the run type, so that every failed run is noted by name and none of them
        // leaves a time behind.
        if (run.error_occurred) {
            m_unfinished.push_back(name + ": " + run.error_message);
            continue;
        }
        if (run.run_type != Run::RT_Iteration && !median) {
            continue;
        }
        // A name seen again keeps its first place in the order while its time is replaced, so the
        // median, which comes after the repetitions, is the figure that stays.
        if (!m_milliseconds.count(name)) {
            m_order.push_back(name);
        }
        // The multiplier is the number of units in a second: 2500 microseconds / 1e6 * 1e3 gives
        // 2.5 ms.
        m_milliseconds[name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::printRatios() const {
    if (m_milliseconds.empty()) {
        return;
    }
    std::printf("\n%-56s %12s %12s %8s\n", "work / floor", "work ms", "floor ms", "ratio");
    for (const FloorPair& pair : kFloors) {
        // The slash keeps BM_ExportToCalc from also matching the runs of
        // BM_ExportToCalcFreshProfile.
        const std::string prefix = std::string(pair.work) + '/';
        for (const std::string& name : m_order) {
            if (name.compare(0, prefix.size(), prefix) != 0) {
                continue;
            }
            const double milliseconds = m_milliseconds.at(name);
            // Stepping back one character keeps the slash: BM_ReadGuide/8000 leaves "/8000", which
            // makes BM_FloorReadGuideFile/8000. With several arguments the whole tail has to
            // agree.
            const auto floor = m_milliseconds.find(pair.floor + name.substr(prefix.size() - 1));
            if (floor != m_milliseconds.end() && floor->second > 0) {
                std::printf("%-56s %12.3f %12.3f %7.2fx\n", name.c_str(), milliseconds,
                            floor->second, milliseconds / floor->second);
            }
        }
    }
    std::vector<std::string> growth;
    const char* const sizes[] = {"8000", "16000", "32000"};
    for (const char* work : kGrowth) {
        // Starts at 1 because each step looks back one size: 16000 over 8000, then 32000 over
        // 16000. Linear work shows about 2x, quadratic work about 4x.
        for (int step = 1; step < 3; ++step) {
            addSizeRatio(growth, {work, sizes[step - 1], sizes[step]});
        }
    }
    printSection("growth per doubling", growth);
    std::vector<std::string> scaling;
    for (const SizePair& pair : kScaling) {
        addSizeRatio(scaling, pair);
    }
    printSection("large guide / small guide", scaling);
}

void RatioReporter::addSizeRatio(std::vector<std::string>& lines, const SizePair& pair) const {
    const auto smaller = m_milliseconds.find(std::string(pair.work) + '/' + pair.smaller);
    const auto larger = m_milliseconds.find(std::string(pair.work) + '/' + pair.larger);
    if (smaller != m_milliseconds.end() && larger != m_milliseconds.end() && smaller->second > 0) {
        char line[128];
        // With 2 ms at 8000 and 5 ms at 16000 the line ends in "/16000 / 8000" and 2.50x; snprintf
        // cuts a line that would overrun the buffer.
        std::snprintf(line, sizeof line, "%-56s %11.2fx",
                      (larger->first + " / " + pair.smaller).c_str(),
                      larger->second / smaller->second);
        lines.emplace_back(line);
    }
}

// A table of ratios under its heading; nothing when the run measured none of its work.
void RatioReporter::printSection(const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    std::printf("\n%-56s %12s\n", heading, "ratio");
    for (const std::string& line : lines) {
        std::printf("%s\n", line.c_str());
    }
}

int runWithRatios(int argc, char** argv) {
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
