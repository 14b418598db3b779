#pragma once

#include <benchmark/benchmark.h>

// Guide sizes in question lines: three doublings up to near the format's ceiling of 32,767.
inline void guideSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(8000)->Arg(16000)->Arg(32000);
}

// Guide folders of one page file per question, from a small course to a large bank.
inline void pageFolderSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(8000)->Arg(30000);
}
