#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test (as
# root). Safe to run again: it installs only what is missing, and does
# nothing else (scripts/run.sh and scripts/test.sh build).
# A further package goes into PACKAGES, on the line of its concern.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config                  # the build
  clang libclang-rt-dev                             # sanitizer test build and fuzzing
  qt6-base-dev libgl-dev qt6-qpa-plugins            # Qt
  qt6-translations-l10n shared-mime-info            # Qt's own dialogs and buttons in Japanese (file types' names)
  libgtest-dev libgmock-dev libbenchmark-dev        # tests and benchmarks
  fonts-ipafont-gothic fonts-ipafont-mincho         # the Japanese fonts documents map to
  libcups2-dev                                      # printer ports and paper sources
  poppler-utils                                     # pdftoppm: printed pages checked as pictures
  libreoffice-calc-nogui python3-uno libfreexl-dev   # Excel workbooks (headless LibreOffice, freexl)
  mdbtools-dev                                      # Access rosters (.mdb, .mde)
  python3-xlwt                                      # writes the workbook fixtures (tests/data/roster/make_xls.py)
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
