#!/usr/bin/env bash
# Sets up, builds and runs every test. With --sanitize, builds and runs them under
# AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build
options=(-DBW_WERROR="${CI:+ON}")
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    options+=(-DBW_SANITIZE=ON -DBW_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # SDL's X11 driver leaves a libdbus allocation at exit; GL drivers leak from modules that are
    # unloaded before the report, so the window draws with SDL's software renderer here.
    export LSAN_OPTIONS="suppressions=$PWD/tests/data/lsan.supp"
    export SDL_RENDER_DRIVER=software
    export SDL_FRAMEBUFFER_ACCELERATION=0
fi
scripts/build.sh "$dir" "${options[@]}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
