#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/src/bouncewick "$@"
