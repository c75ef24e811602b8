#!/usr/bin/env bash
# Wake-ups per second and CPU of a running Pebbler, read from /proc, in two states:
#   clock stopped   a game ended by two passes is opened (the clock stands still)
#   clock running   the game of the start, whose clock runs
# Wake-ups are the context switches of all the program's threads over the window; CPU is
# its user and system time over the same window.
#
#   bash bench/idle_wakeups.sh [seconds] [settle seconds] [path to pebbler]
# Qt's thread pool lets its idle threads go 30 s after their last work: with less than
# that to settle, their ending falls into the window (one switch each).
# Runs offscreen, and also on a virtual X display when Xvfb is installed. Settings go to a
# temporary folder, so a remembered time limit or sound switch plays no part.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
settle=${2:-3}  # start-up work is not idling
program=${3:-build/bin/pebbler}
stopped_game=fuzz/corpus/fuzz_process/ko9-passed.go  # 9 lines, two passes: clock stopped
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

switches() {  # "thread-id context-switches" for every thread of process $1
    local f
    for f in /proc/"$1"/task/*/status; do
        awk -v t="$(basename "$(dirname "$f")")" '/ctxt_switches/ {s += $2} END {print t, s + 0}' \
            "$f" 2>/dev/null || true
    done
}

# Switches between two samples: what each thread did since the first (all of it for a
# thread started since), and one for each thread that ended, whose last count is gone.
switches_between() {
    awk 'NR == FNR {before[$1] = $2; next}
         {seen[$1] = 1; total += $2 - ($1 in before ? before[$1] : 0)}
         END {for (t in before) if (!(t in seen)) {total++; ended++}
              print total + 0, ended + 0}' "$1" "$2"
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
    local c0 c1 counted s ended
    switches "$pid" >"$work/before"
    c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    switches "$pid" >"$work/after"
    c1=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    counted=$(switches_between "$work/before" "$work/after")
    s=${counted% *}
    ended=${counted#* }
    awk -v p="$platform" -v st="$state" -v s="$s" -v e="$ended" -v c=$((c1 - c0)) \
        -v t="$seconds" -v hz="$hz" 'BEGIN {
            printf "%-9s %-14s %8.2f wake-ups/s %8.3f%% CPU  (%d switches, %d threads ended, %d ticks in %d s)\n",
                   p, st, s / t, 100 * c / hz / t, s, e, c, t }'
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
