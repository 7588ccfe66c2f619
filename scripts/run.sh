#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program, in the
# optimised build folder "build") and starts it. An optional argument is a
# tournament file to open; a relative path is taken from the folder the
# command was started in.
set -euo pipefail
here=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-build}
case "$BUILD" in /*) ;; *) BUILD=$repo/$BUILD ;; esac
bash "$repo/scripts/setup.sh"
cmake -S "$repo" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target quillox -j"$(nproc)"
cd "$here"
exec "$BUILD/quillox" "$@"
