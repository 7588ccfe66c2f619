#!/usr/bin/env bash
# Installs what is missing, then builds every test (with the program and its
# reader program, which tests start) under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in the build folder "build-asan" and runs
# them all. Any sanitizer finding fails the test that made it. The run command
# (scripts/run.sh) keeps its own optimised build folder "build".
# --configure only configures the folder (CI then builds the program there
# through the run command, so that it is built once).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ASAN=${ASAN_BUILD_DIR:-build-asan}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "$ASAN" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_SANITIZE=ON "${launcher[@]}" >/dev/null
[ "${1:-}" = --configure ] && exit 0
start=$SECONDS
cmake --build "$ASAN" --target qx_tests -j"$jobs"
echo "sanitizer test build: $((SECONDS - start)) s"
echo "== every test under AddressSanitizer and UndefinedBehaviorSanitizer ($ASAN)"
ctest --test-dir "$ASAN" --output-on-failure -j"$jobs"
