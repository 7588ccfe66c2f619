#!/usr/bin/env bash
# Builds the benchmarks in the optimised build folder "build" and runs them,
# with the large workbooks some of them read (a 10,000-row roster sheet and a
# 2,048-entry league sheet) written first into a scratch folder by the test
# fixture scripts. Arguments go to the benchmark program, for example
#   bash scripts/bench.sh --benchmark_filter=BM_Big_
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target bench -j"$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
here=$PWD
(cd "$scratch" && /usr/bin/python3 "$here/tests/data/roster/make_xls.py" "$scratch/roster10000.xls" >/dev/null)
(cd "$scratch" && /usr/bin/python3 "$here/tests/data/excel/make_league.py" "$scratch/league2048.xls" >/dev/null)
export QX_BENCH_XLS=$scratch/roster10000.xls QX_BENCH_LEAGUE=$scratch/league2048.xls
"$BUILD/bench/bench" "$@"
