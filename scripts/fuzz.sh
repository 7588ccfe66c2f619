#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder
# ("build-fuzz") and gives each a short seeded run: the tournament file reader
# and the whole open of a file (read, rebuild after load, save, read again)
# over the sample files in tests/data/tmt and the reported faults in
# tests/data/repro, the shared result and detail files another PC leaves
# (seeded from tests/data/share, each as read whole and as merged), the
# settings file read at start-up and written at exit (tests/data/settings and
# the reported faults), text rosters imported into the player list (the .csv
# files of tests/data/roster), then the rich text reader over tests/data/rtf,
# the word file reader, the reader program's answer as the program reads it
# back (seeded with the reader's answers for the roster fixtures), and the
# roster readers (workbooks and databases) as the program runs them, in the
# reader program, over tests/data/roster, the league workbooks and the
# reported roster faults in tests/data/repro, when this machine has their
# libraries.
# Every input runs under a 2 GB memory limit and a 5-second time-out (10 for
# the passes that start the reader program, which has 3 seconds itself).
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
stream=$(mktemp -d)
share=$(mktemp -d)
ini=$(mktemp -d)
csv=$(mktemp -d)
trap 'rm -rf "$tmt" "$rtf" "$words" "$xls" "$mdb" "$stream" "$share" "$ini" "$csv"' EXIT
cp tests/data/tmt/* tests/data/repro/*.tmt "$tmt"/
cp tests/data/rtf/* "$rtf"/
cp tests/data/words/* tests/data/rtf/* "$words"/
limits=(-rss_limit_mb=2048 -timeout=5)
# Interceptor findings inside the system workbook library are not ours to mend.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$PWD/fuzz/asan-suppressions.txt"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/fuzz/lsan-suppressions.txt"
run() {   # target runs corpus [time-out per input]
  echo "== $1"
  "$BUILD/fuzz/$1" -seed=1 -runs=$(( $2 * ${FUZZ_RUNS_SCALE:-1} )) -max_total_time=600 "${limits[@]}" \
    ${4:+-timeout=$4} -artifact_prefix="$BUILD/$1-" "$3"
}
run fuzz_tmt_read 30000 "$tmt"
run fuzz_tmt_open 25000 "$tmt"
# The shared files' target reads a selector byte first: 0 or 2 the result
# file (taken whole or merged), 1 or 3 the detail file.
for f in tests/data/share/*.dat1; do
  for sel in 0 2; do { printf "\\$sel"; cat "$f"; } >"$share/$(basename "$f")-$sel"; done
done
for f in tests/data/share/*.dat2; do
  for sel in 1 3; do { printf "\\$sel"; cat "$f"; } >"$share/$(basename "$f")-$sel"; done
done
run fuzz_result_file 15000 "$share"
# The settings file: a whole one as the program leaves it and the reported
# faults (each run saves the file twice, so fewer runs).
cp tests/data/settings/* tests/data/repro/*.ini "$ini"/
run fuzz_settings 3000 "$ini"
# Text rosters chosen, previewed and imported into the player list.
cp tests/data/roster/*.csv "$csv"/
run fuzz_roster_text 20000 "$csv"
run fuzz_rtf_read 100000 "$rtf"
run fuzz_word_file 200000 "$words"
reader=$BUILD/quillox-reader
for f in tests/data/roster/*.xls tests/data/excel/*.xls; do
  "$reader" xls "$f" >"$stream/$(basename "$f").answer" || true
done
for f in tests/data/roster/*.mdb; do
  "$reader" mdb "$f" >"$stream/$(basename "$f").list" || true
  "$reader" mdb "$f" 名簿 >"$stream/$(basename "$f").answer" || true
done
run fuzz_reader_stream 100000 "$stream"
if [ -x "$BUILD/fuzz/fuzz_xls_read" ]; then
  cp tests/data/roster/*.xls tests/data/excel/*.xls tests/data/repro/roster-*.xls "$xls"/
  run fuzz_xls_read 300 "$xls" 10
fi
if [ -x "$BUILD/fuzz/fuzz_mdb_read" ]; then
  cp tests/data/roster/*.mdb tests/data/repro/roster-*.mdb "$mdb"/
  run fuzz_mdb_read 300 "$mdb" 10
fi
