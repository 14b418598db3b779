#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>

// The floor of reading a file: reads it in one call into one buffer and counts its lines and
// fields, cutting at line ends and tabs without an allocation per line; `more` runs in each
// iteration after the split.
void readAndSplit(benchmark::State& state, const QString& path,
                  const std::function<void()>& more = {});
