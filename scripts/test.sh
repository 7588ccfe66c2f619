#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in the optimised
# build folder "build" (gcc), and the tests of the folders without widgets
# (model with the whole open of files, platform, layout, bracket) once more
# under AddressSanitizer and UndefinedBehaviorSanitizer (clang) in their own
# build folder "build-asan". Any sanitizer finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build}
ASAN=${ASAN_BUILD_DIR:-build-asan}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake -S . -B "$ASAN" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_SANITIZE=ON >/dev/null
start=$SECONDS
cmake --build "$BUILD" --target qx_tests -j"$jobs"
echo "main test build: $((SECONDS - start)) s"
start=$SECONDS
cmake --build "$ASAN" --target qx_tests -j"$jobs"
echo "sanitizer test build: $((SECONDS - start)) s"

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer ($ASAN)"
ctest --test-dir "$ASAN" --output-on-failure -j"$jobs"
echo "== every test ($BUILD)"
ctest --test-dir "$BUILD" --output-on-failure -j"$jobs"
