#!/usr/bin/env bash
# kill-test.sh [RUNS]: the save store's crash test at scale (default 1,000 kills), outside the
# test suite. Prints the torn groups and lost writes it counted; both must be 0.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
cmake --build build --target record_kill_soak
build/tests/record_kill_soak "${1:-1000}"
