#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Work on a large guide against the same work on a small one with the same sections.
struct SizePair {
    const char* work;
    const char* smaller;
    const char* larger;
};

// The console output as usual, with every successful run's real time kept in milliseconds, so
// that each piece of work can be printed against its floor from the same run afterwards, and
// how some work grows from one guide size to the next. Shared by the benchmark programs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void printRatios() const;

    // The runs that stopped with an error, each with its message.
    const std::vector<std::string>& unfinished() const { return m_unfinished; }

private:
    void addSizeRatio(std::vector<std::string>& lines, const SizePair& pair) const;
    static void printSection(const char* heading, const std::vector<std::string>& lines);

    std::map<std::string, double> m_milliseconds;
    std::vector<std::string> m_order; // names in the order they ran
    std::vector<std::string> m_unfinished;
};

// Runs the benchmarks the arguments ask for through the reporter, prints the ratios and tells
// whether every run finished (naming the others on the error output): the exit status.
int runWithRatios(int argc, char** argv);
