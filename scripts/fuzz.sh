#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder
# ("build-fuzz") and gives each a short seeded run: the tournament file reader
# and the whole open of a file (read, rebuild after load, save, read again)
# over the sample files in tests/data/tmt and the reported faults in
# tests/data/repro, then the rich text reader over tests/data/rtf, then the
# roster readers (workbooks and databases) over tests/data/roster when this
# machine has their libraries.
# Every input runs under a 2 GB memory limit and a 5-second time-out.
# Each pass is a fixed number of runs from a fixed seed, so CI gives the same
# verdict on every machine; a time cap only guards against a very slow one.
# FUZZ_RUNS_SCALE multiplies every pass's runs (default 1; raise it for a long
# local search).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD" -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
tmt=$(mktemp -d)
rtf=$(mktemp -d)
words=$(mktemp -d)
xls=$(mktemp -d)
mdb=$(mktemp -d)
trap 'rm -rf "$tmt" "$rtf" "$words" "$xls" "$mdb"' EXIT
cp tests/data/tmt/* tests/data/repro/*.tmt "$tmt"/
cp tests/data/rtf/* "$rtf"/
cp tests/data/words/* tests/data/rtf/* "$words"/
limits=(-rss_limit_mb=2048 -timeout=5)
# Interceptor findings inside the system workbook library are not ours to mend.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$PWD/fuzz/asan-suppressions.txt"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/fuzz/lsan-suppressions.txt"
run() {   # target runs corpus
  echo "== $1"
  "$BUILD/fuzz/$1" -seed=1 -runs=$(( $2 * ${FUZZ_RUNS_SCALE:-1} )) -max_total_time=600 "${limits[@]}" \
    -artifact_prefix="$BUILD/$1-" "$3"
}
run fuzz_tmt_read 30000 "$tmt"
run fuzz_tmt_open 25000 "$tmt"
run fuzz_rtf_read 100000 "$rtf"
run fuzz_word_file 200000 "$words"
if [ -x "$BUILD/fuzz/fuzz_xls_read" ]; then
  cp tests/data/roster/*.xls "$xls"/
  run fuzz_xls_read 4000 "$xls"
fi
if [ -x "$BUILD/fuzz/fuzz_mdb_read" ]; then
  cp tests/data/roster/*.mdb "$mdb"/
  run fuzz_mdb_read 60000 "$mdb"
fi
