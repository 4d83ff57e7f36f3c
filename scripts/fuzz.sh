#!/usr/bin/env bash
# fuzz.sh [SECONDS] [NAME...]: builds the libFuzzer targets with clang in build-fuzz/ (installing
# clang and its fuzzer runtime when missing) and runs each (layout, script, settings, value, banner; all
# by default) for SECONDS (default 60), starting from its seed corpus in fuzz/corpus/NAME. New
# inputs go to build-fuzz/corpus/NAME; a crash leaves its input in build-fuzz/crashes/ and ends
# the script with the fuzzer's status. Once mended, keep it in tests/data/fuzzed/NAME/ with a test:
# the fuzzer starts from those too.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(layout script settings value banner)

scripts/install-packages.sh fuzz clang libclang-rt-14-dev
if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DBOUNCEWICK_FUZZ=ON -DBW_BENCHMARKS=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build-fuzz -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" \
    --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for name in "${names[@]}"; do
    mkdir -p "build-fuzz/corpus/$name" build-fuzz/crashes
    echo "fuzz_$name: $seconds s"
    status=0
    # Inputs that once found a fault are kept as tests and seed the fuzzer too.
    found=
    [ -d "tests/data/fuzzed/$name" ] && found="tests/data/fuzzed/$name"
    # The banner takes pages up to the web view's limit of 1 MB; the others' inputs are small.
    max_len=65536
    [ "$name" = banner ] && max_len=1048576
    "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
        "build-fuzz/corpus/$name" "fuzz/corpus/$name" ${found:+"$found"} \
        >"build-fuzz/fuzz_$name.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)" \
        "build-fuzz/fuzz_$name.log" || true
    if [ "$status" -ne 0 ]; then
        echo "fuzz_$name failed; see build-fuzz/fuzz_$name.log"
        exit "$status"
    fi
done
