#!/usr/bin/env bash
# format.sh [--check]: formats every tracked C++ file with the root's .clang-format (installing
# clang-format when missing); with --check, changes nothing and fails naming each file that is
# not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh format clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    unformatted=()
    for file in "${files[@]}"; do
        clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
    done
    if [ ${#unformatted[@]} -gt 0 ]; then
        printf 'format: not formatted (run scripts/format.sh): %s\n' "${unformatted[@]}" >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
