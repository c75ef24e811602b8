#!/usr/bin/env bash
# Wake-ups per second and CPU of a running Pebbler, read from /proc, in two states:
#   clock stopped   a game ended by two passes is opened (the clock stands still)
#   clock running   the game of the start, whose clock runs
# Wake-ups are the context switches of all the program's threads over the window; CPU is
# its user and system time over the same window.
#
#   bash bench/idle_wakeups.sh [seconds] [path to pebbler]
# Runs offscreen, and also on a virtual X display when Xvfb is installed. Settings go to a
# temporary folder, so a remembered time limit or sound switch plays no part.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
program=${2:-build/bin/pebbler}
stopped_game=fuzz/corpus/fuzz_process/ko9-passed.go  # 9 lines, two passes: clock stopped
settle=3  # start-up work is not idling
hz=$(getconf CLK_TCK)

[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }

work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

switches() {  # context switches of every thread of process $1
    local total=0 n
    for f in /proc/"$1"/task/*/status; do
        n=$(awk '/ctxt_switches/ {s += $2} END {print s + 0}' "$f" 2>/dev/null || echo 0)
        total=$((total + n))
    done
    echo "$total"
}

cpu_ticks() {  # user + system time of process $1, in clock ticks
    # The name field may hold blanks: count from the closing parenthesis.
    sed 's/^.*) //' /proc/"$1"/stat | awk '{print $12 + $13}'
}

measure() {  # platform, state, arguments...
    local platform=$1 state=$2
    shift 2
    QT_QPA_PLATFORM=$platform "$program" "$@" >"$work/out.txt" 2>&1 &
    local pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "pebbler ended early:" >&2
        cat "$work/out.txt" >&2
        exit 1
    fi
    local s0 c0 s1 c1
    s0=$(switches "$pid")
    c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    s1=$(switches "$pid")
    c1=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v p="$platform" -v st="$state" -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v t="$seconds" \
        -v hz="$hz" 'BEGIN {
            printf "%-9s %-14s %8.2f wake-ups/s %8.3f%% CPU  (%d switches, %d ticks in %d s)\n",
                   p, st, s / t, 100 * c / hz / t, s, c, t }'
}

echo "Pebbler idling, ${seconds} s per state, after ${settle} s to settle"
measure offscreen "clock stopped" "$stopped_game"
measure offscreen "clock running"
if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    export DISPLAY=$display
    measure xcb "clock stopped" "$stopped_game"
    measure xcb "clock running"
fi
