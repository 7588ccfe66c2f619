#!/usr/bin/env bash
# Set up, build and start the program; an optional argument is a .tmt file to open.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "${BUILD_DIR:-build}/quillox" "$@"
