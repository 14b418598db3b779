#pragma once

#include <benchmark/benchmark.h>

// Guide sizes in question lines: three doublings up to near the format's ceiling of 32,767.
inline void guideSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(8000)->Arg(16000)->Arg(32000);
}
