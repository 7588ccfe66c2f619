// Placeholder so the bench target exists until benchmarks land.
#include <benchmark/benchmark.h>
BENCHMARK_MAIN();
