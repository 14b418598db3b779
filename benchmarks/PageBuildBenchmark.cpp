#include "PageFixture.h"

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

} // namespace
