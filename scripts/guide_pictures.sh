#!/usr/bin/env bash
# Makes the pictures of the user guide (docs/guide/img) with the program's
# own drawing: builds the small program scripts/guide_pictures/main.cpp in the
# build folder and runs it on the offscreen platform. With --captions it also
# prints the texts of the windows it opens, to check the guide's wording.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-build}
case "$BUILD" in /*) ;; *) BUILD=$repo/$BUILD ;; esac
cmake -S "$repo" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target guide_pictures -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))"
QT_QPA_PLATFORM=offscreen "$BUILD/guide_pictures" "$@" "$repo/docs/guide/img"
ls -l "$repo/docs/guide/img"
