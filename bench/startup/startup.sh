#!/usr/bin/env bash
# Start-up of the program against the floor, a Qt window with a menu bar, a status bar and
# a lettered grid: exec to the first mapped window on a virtual X server without a window
# manager, RUNS rounds (default 20), the two taking turns in each round. Further programs
# (another build of Pebbler, say) take their turns too and are compared with the floor.
# Each run is ended by SIGTERM, which leaves its session folder behind; it is cleared before
# the next run, so that every run starts as after a clean exit.
# Usage: bench/startup/startup.sh BIN_DIR [RUNS [PROGRAM...]]
set -euo pipefail
bin=$1 runs=${2:-20}
others=()
for program in "${@:3}"; do others+=(--then "$program"); done
for tool in Xvfb; do
    command -v "$tool" >/dev/null || { echo "startup: $tool is not installed; skipped"; exit 0; }
done
[ -x "$bin/startup_probe" ] || { echo "startup: no $bin/startup_probe (libxcb1-dev missing?)"; exit 1; }

work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 400); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
mkdir -m 700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/home/state
clear="rm -rf '$XDG_STATE_HOME/pebbler/sessions'"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One run each first, so that both start from warm file caches.
"$bin/startup_probe" 1 --between "$clear" "$bin/bare_window" --then "$bin/pebbler" "${others[@]}" >/dev/null
"$bin/startup_probe" "$runs" --between "$clear" "$bin/bare_window" --then "$bin/pebbler" "${others[@]}"
