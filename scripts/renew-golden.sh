#!/usr/bin/env bash
# Draws the golden pictures of tests/data/golden/ anew from the current art and code, on purpose:
# look at every changed picture before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j8 --target drawing_tests
cd build/tests
BW_RENEW_GOLDEN=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ./drawing_tests --gtest_filter='Screens/WindowGoldenPictureTest.*'
git -C ../.. status --short tests/data/golden
