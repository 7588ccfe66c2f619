#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and gives the tournament file reader
# a short seeded run over the sample files in tests/data/tmt, then the
# rich text reader one over tests/data/rtf.
# FUZZ_SECONDS sets the length of the first run (default 20), FUZZ_RTF_SECONDS
# that of the second (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD" -G Ninja -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
corpus=$(mktemp -d)
rtf=$(mktemp -d)
trap 'rm -rf "$corpus" "$rtf"' EXIT
cp tests/data/tmt/* "$corpus"/
"$BUILD/fuzz/fuzz_tmt_read" -seed=1 -max_total_time="${FUZZ_SECONDS:-20}" \
  -artifact_prefix="$BUILD/" "$corpus"
# The comment editor's rich text reader, seeded with a small comment file.
cp tests/data/rtf/* "$rtf"/
"$BUILD/fuzz/fuzz_rtf_read" -seed=1 -max_total_time="${FUZZ_RTF_SECONDS:-10}" \
  -artifact_prefix="$BUILD/" "$rtf"
