#!/usr/bin/env bash
# Takes the figures of docs/PERFORMANCE.md from a RelWithDebInfo build in BUILD (default build/):
#   bench/measure.sh [ticks|startup|memory|drawing|floor|all] [BUILD]
# The window's figures need Xvfb and xvfb-run (start-up and drawing) or SDL's offscreen driver
# (memory). "memory" plays 18,000 ticks, ten minutes of play, in the window.
set -euo pipefail

what=${1:-all}
build=${2:-build}
game=$build/src/bouncewick
sim=$build/src/bouncewick-sim
bench=$build/bench/bw_bench
floor=$build/bench/bw_floor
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
# level against the floor's (bench/Floor.cpp: one full-screen texture a frame), fullscreen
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
    cpu "$build/bench/bw_floor" --frames \$1 --fullscreen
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

# The game against its floor (bench/Floor.cpp: SDL2 alone opening the same window) in one
# run, the two started by turns so that the machine's load weighs on both alike, under Xvfb and
# SDL's software renderer: the median of RUNS (default 21) starts to the first frame presented
# and of the time a --version takes (the time before main); then the median of three peak
# resident sizes on Level_12 for 300 ticks (the floor: 300 frames) in a 480x800 window and
# fullscreen at 1920x1080. Each line gives the game, the floor and their ratio.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() {
    awk -v what="$1" -v game="$2" -v floor="$3" -v unit="$4" \
        'BEGIN { printf "%s: game %.1f %s, floor %.1f %s, %.2fx\n", what, game, unit, floor, unit, game / floor }'
}
firstFrame() {
    local start=$EPOCHREALTIME
    BOUNCEWICK_FIRST_FRAME=1 SDL_AUDIODRIVER=dummy "$@" 2>&1 >/dev/null |
        awk -v start="$start" '/first frame presented/ { printf "%.2f\n", ($6 - start) * 1000 }'
}
version() {
    local start=$EPOCHREALTIME
    "$1" --version >/dev/null
    awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", (end - start) * 1000 }'
}
peak() { SDL_AUDIODRIVER=dummy /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

floorStarts() {
    for _ in $(seq "${RUNS:-21}"); do
        firstFrame "$game" --userdir "$scratch/user" --ticks 3 >>"$scratch/game-start"
        firstFrame "$floor" --frames 3 >>"$scratch/floor-start"
        version "$game" >>"$scratch/game-version"
        version "$floor" >>"$scratch/floor-version"
    done
    ratio "start to first frame" "$(median <"$scratch/game-start")" \
        "$(median <"$scratch/floor-start")" ms
    ratio "before main (--version)" "$(median <"$scratch/game-version")" \
        "$(median <"$scratch/floor-version")" ms
}

# $1: --window or --fullscreen
floorMemory() {
    local floorMode=()
    [ "$1" = --fullscreen ] && floorMode=(--fullscreen)
    for _ in 1 2 3; do
        peak "$game" --userdir "$scratch/user" "$1" --start Level_12 --ticks 300 >>"$scratch/game-peak"
        peak "$floor" "${floorMode[@]}" --frames 300 >>"$scratch/floor-peak"
    done
    ratio "peak resident, $1" "$(median <"$scratch/game-peak" | awk '{ print $1 / 1024 }')" \
        "$(median <"$scratch/floor-peak" | awk '{ print $1 / 1024 }')" MB
}

floor() {
    xvfb-run -a -s "-screen 0 1280x2000x24" "$0" _floorStarts "$build"
    xvfb-run -a -s "-screen 0 480x800x24" "$0" _floorMemory "$build" --window
    xvfb-run -a -s "-screen 0 1920x1080x24" "$0" _floorMemory "$build" --fullscreen
}

case $what in
    ticks | startup | memory | drawing | floor) "$what" ;;
    _floorStarts) floorStarts ;;
    _floorMemory) floorMemory "$3" ;;
    all) ticks && startup && drawing && memory && floor ;;
    *)
        echo "usage: $0 [ticks|startup|memory|drawing|floor|all] [BUILD]" >&2
        exit 2
        ;;
esac
