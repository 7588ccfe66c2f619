#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and gives the tournament file reader
# a short seeded run over the sample files in tests/data/tmt.
# FUZZ_SECONDS sets the length of the run (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD" -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/data/tmt/* "$corpus"/
"$BUILD/fuzz/fuzz_tmt_read" -seed=1 -max_total_time="${FUZZ_SECONDS:-20}" \
  -artifact_prefix="$BUILD/" "$corpus"
