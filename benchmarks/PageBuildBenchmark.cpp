#include "PageFixture.h"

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

} // namespace
