#!/usr/bin/env bash
# Takes the figures of docs/PERFORMANCE.md from a RelWithDebInfo build in BUILD (default build/):
#   bench/measure.sh [ticks|startup|memory|drawing|all] [BUILD]
# The window's figures need Xvfb and xvfb-run (start-up and drawing) or SDL's offscreen driver
# (memory). "memory" plays 18,000 ticks, ten minutes of play, in the window.
set -euo pipefail

what=${1:-all}
build=${2:-build}
game=$build/src/bouncewick
sim=$build/src/bouncewick-sim
bench=$build/bench/bw_bench
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

ticks() {
    "$bench" --benchmark_filter='TickScaling|BusiestLevelTick' --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only
}

# Milliseconds from starting the window to its first frame presented, five times each with
# OpenGL and with SDL's software renderer.
startup() {
    cat >"$scratch/startup.sh" <<EOF
for renderer in opengl software; do
    for run in 1 2 3 4 5; do
        start=\$(date +%s.%N)
        BOUNCEWICK_FIRST_FRAME=1 SDL_RENDER_DRIVER=\$renderer SDL_AUDIODRIVER=dummy \
            "$game" --userdir "$scratch/user" --ticks 3 2>&1 |
            awk -v start="\$start" -v renderer="\$renderer" \
                '/first frame presented/ { printf "%s: %.1f ms\n", renderer, (\$6 - start) * 1000 }'
    done
done
EOF
    xvfb-run -a -s "-screen 0 1280x2000x24" bash "$scratch/startup.sh"
}

# Peak resident memory of the window after ten minutes on the menu and on the busiest level,
# and of the sim after a soak of a million ticks.
memory() {
    for start in "" "--start Level_12"; do
        # shellcheck disable=SC2086
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy /usr/bin/time -f "window ${start:-menu}: %M KB" \
            "$game" --userdir "$scratch/user" $start --ticks 18000 2>&1 | grep 'KB$'
    done
    /usr/bin/time -f "sim soak: %M KB" "$sim" --soak 1000000 --seed 7 2>&1 | grep 'KB$'
}

# The benchmark's frame of the busiest level at 1080x1800, then the window's CPU a frame on that
# level against the floor's (bench/FloorWindow.cpp: one full-screen texture a frame), fullscreen
# under Xvfb at 1080x1800 and at 480x800 with SDL's software renderer. Each figure is the CPU of
# a run of 750 ticks less that of a run of 150, over the 600 frames between, so that the level's
# start (its art rasterised, its sounds decoded) is left out and only play is counted.
drawing() {
    "$bench" --benchmark_filter=DrawBusiestLevel 2>&1 | grep DrawBusiest
    cat >"$scratch/drawing.sh" <<EOF
cpu() {
    SDL_AUDIODRIVER=dummy /usr/bin/time -f "%U %S" "\$@" 2>&1 | tail -1 | awk '{ print \$1 + \$2 }'
}
game() {
    cpu "$game" --userdir "$scratch/user" --fullscreen --start Level_12 --ticks \$1
}
floor() {
    cpu "$build/bench/bw_floor" \$1 --fullscreen
}
per_frame() {
    long=\$(\$1 750)
    short=\$(\$1 150)
    awk -v l="\$long" -v s="\$short" 'BEGIN { printf "%.2f", (l - s) * 1000 / 600 }'
}
g=\$(per_frame game)
f=\$(per_frame floor)
awk -v g="\$g" -v f="\$f" -v size="\$SIZE" \
    'BEGIN { printf "%s: window %.2f ms a frame, floor %.2f ms, %.1fx\n", size, g, f, g / f }'
EOF
    for size in 1080x1800 480x800; do
        SIZE=$size xvfb-run -a -s "-screen 0 ${size}x24" bash "$scratch/drawing.sh"
    done
}

case $what in
    ticks | startup | memory | drawing) "$what" ;;
    all) ticks && startup && drawing && memory ;;
    *)
        echo "usage: $0 [ticks|startup|memory|drawing|all] [BUILD]" >&2
        exit 2
        ;;
esac
