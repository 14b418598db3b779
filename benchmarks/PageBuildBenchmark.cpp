#include "PageFixture.h"

#include "assembly/AnswerFileNumber.h"
#include "assembly/AnswerRecording.h"
#include "pages/AnswerOptions.h"
#include "pages/PageFiles.h"
#include "platform/TextFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace talvoro;

namespace {

// A question's first visit: seven reads of its page file, the rows cut and placed, two writes.
void BM_FirstPageBuild(benchmark::State& state) {
    PageFixture fixture;
    for (auto _ : state) {
        fixture.context.model.questionPages[0].built.reset();
        fixture.build();
    }
}
BENCHMARK(BM_FirstPageBuild);

// A later visit: the cached stem and rows re-assembled and the two pages written.
void BM_LaterPageBuild(benchmark::State& state) {
    PageFixture fixture;
    fixture.build();
    for (auto _ : state) {
        fixture.build();
    }
}
BENCHMARK(BM_LaterPageBuild);

// What the answer view reads of each page it loads: the letters of its answer options.
void BM_AnswerLettersOfPage(benchmark::State& state) {
    PageFixture fixture;
    fixture.build();
    QFile file(fixture.context.model.guideFolder + kAnswerPageFile);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the answer page was not written");
        return;
    }
    const QString page = decodeWindows1252(file.readAll());
    for (auto _ : state) {
        benchmark::DoNotOptimize(answerLettersOf(page));
    }
}
BENCHMARK(BM_AnswerLettersOfPage);

// Taking over a click's answer on leaving the question: with the letter the view checked in the
// answer file handed on (1), or, for a file it did not see written, read from the file (0).
void BM_TakeOverAnswer(benchmark::State& state) {
    PageFixture fixture;
    fixture.build();
    ExamModel& model = fixture.context.model;
    const QString path =
        model.guideFolder +
        answerFileName(answerFileNumber(model, model.currentRow, model.currentColumn));
    if (!writeTextBytes(path, QStringLiteral("B\r\n"))) {
        state.SkipWithError("the answer file was not written");
        return;
    }
    recordAnswer(fixture.context);
    if (!model.answers[0].answered) {
        state.SkipWithError("the answer was not taken over");
        return;
    }
    const bool handedOn = state.range(0) == 1;
    for (auto _ : state) {
        if (handedOn) {
            noteSavedAnswer(model, path, QStringLiteral("B"));
        }
        recordAnswer(fixture.context);
        model.answers[0].history.clear();
    }
}
BENCHMARK(BM_TakeOverAnswer)->Arg(0)->Arg(1);

} // namespace
