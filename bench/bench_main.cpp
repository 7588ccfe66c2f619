// Entry point of the benchmark program; the benchmarks live in the other files here.
// The allocator is set up as the program's main() does, so that the figures are
// those of the program.
#include "platform/Memory.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Memory_KeepFreedForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
