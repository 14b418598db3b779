// Reading, loading, saving and resuming a large guide; each is set against its floor in
// Floors.cpp by the ratios printed at the end of the run.

#include "GeneratedGuide.h"
#include "Sizes.h"
#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace talvoro;

namespace {

// Reading and checking the file into fresh tables, before anything is installed. Freeing the
// tables stays outside the measured time, as the loads' tear-down does: the floor frees nothing
// per line, and what a load reads is freed only when the next load replaces it.
void readFile(benchmark::State& state, const QString& path, bool resuming) {
    for (auto _ : state) {
        auto read = std::make_unique<Result<GuideContents, GuideFailure>>(
            readGuideLines(readByteLines(path).value(), resuming));
        benchmark::DoNotOptimize(read->value().totalPoints);
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}

void BM_ReadGuide(benchmark::State& state) {
    readFile(state, generatedGuide(int(state.range(0))).guidePath(), false);
}
BENCHMARK(BM_ReadGuide)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The same for the saved session, whose thirteen columns a resume reads.
void BM_ReadSession(benchmark::State& state) {
    readFile(state, generatedGuide(int(state.range(0))).sessionPath(), true);
}
BENCHMARK(BM_ReadSession)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The whole load of a file into a fresh exam, or into one that holds a new session of the guide
// already, whose tables the load then frees; the exam's set-up and tear-down stay outside the
// measured time.
void loadInto(benchmark::State& state, const QString& fileName, LoadMode mode,
              bool overOpenExam = false) {
    const GeneratedGuide& guide = generatedGuide(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto exam = std::make_unique<ProgramExam>();
        exam->context.model.guideFolder = guide.folder();
        exam->context.model.guideFileName = GeneratedGuide::guideName();
        if (overOpenExam) {
            if (!loadGuide(exam->context, LoadMode::NewSession)) {
                state.SkipWithError("the open exam's guide does not load");
            }
        }
        exam->context.model.guideFileName = fileName;
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadGuide(exam->context, mode));
        state.PauseTiming();
        exam.reset();
        state.ResumeTiming();
    }
}

// A new session: reading, option placement, order, grid and first page.
void BM_LoadNewSession(benchmark::State& state) {
    loadInto(state, GeneratedGuide::guideName(), LoadMode::NewSession);
}
BENCHMARK(BM_LoadNewSession)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// A new session over the one open, as when a student starts the guide again.
void BM_ReloadNewSession(benchmark::State& state) {
    loadInto(state, GeneratedGuide::guideName(), LoadMode::NewSession, true);
}
BENCHMARK(BM_ReloadNewSession)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// Resuming the saved session: reading its thirteen columns, grid and first page.
void BM_ResumeSession(benchmark::State& state) {
    loadInto(state, GeneratedGuide::sessionName(), LoadMode::ResumeSession);
}
BENCHMARK(BM_ResumeSession)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// "Continuar" on a guide folder of one page file per question: the new session's whole load,
// the folder's checks included, into a fresh exam.
void BM_ContinueOnPageFolder(benchmark::State& state) {
    const PageFolderGuide& guide = pageFolderGuide(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto exam = std::make_unique<ProgramExam>();
        exam->context.model.guideFolder = guide.folder();
        exam->context.model.guideFileName = GeneratedGuide::guideName();
        state.ResumeTiming();
        if (!loadGuide(exam->context, LoadMode::NewSession)) {
            state.SkipWithError("the guide folder does not load");
        }
        state.PauseTiming();
        exam.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContinueOnPageFolder)->Apply(pageFolderSizes)->Unit(benchmark::kMillisecond);

// Saving the exam as a session file, every third question answered.
void BM_SaveSession(benchmark::State& state) {
    GeneratedGuide& guide = generatedGuide(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(saveSession(guide.exam().model, QStringLiteral("guardada")));
    }
}
BENCHMARK(BM_SaveSession)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The part of the save that builds the file's bytes, without writing them.
void BM_SessionFileText(benchmark::State& state) {
    const ExamModel& model = generatedGuide(int(state.range(0))).exam().model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sessionFileText(model).size());
    }
}
BENCHMARK(BM_SessionFileText)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

} // namespace
