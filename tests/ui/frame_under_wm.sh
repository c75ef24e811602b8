#!/usr/bin/env bash
# Starts the program on a virtual X server under the openbox window manager and checks
# the window's outer frame: 727 x 548 at 204, 114.
# Usage: frame_under_wm.sh PROGRAM
set -uo pipefail
program=$1
for tool in Xvfb openbox xwininfo xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/setup.sh test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

mkdir -m 700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The manager has taken the screen once it names itself on the root window.
managed=0
for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        managed=1
        break
    fi
    sleep 0.05
done
if [ "$managed" != 1 ]; then
    cat "$work/openbox.log"
    echo "FAIL: openbox did not take the screen"
    exit 1
fi

"$program" >"$work/pebbler.log" 2>&1 &
pids+=($!)

outer=""
for _ in $(seq 200); do
    info=$(xwininfo -name Pebbler 2>/dev/null) || { sleep 0.05; continue; }
    id=$(echo "$info" | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    x=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(echo "$info" | sed -n 's/.*Width: *//p')
    h=$(echo "$info" | sed -n 's/.*Height: *//p')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r left right top bottom <<<"$extents"
        outer="$((w + left + right)) x $((h + top + bottom)) at $((x - left)), $((y - top))"
        [ "$outer" = "727 x 548 at 204, 114" ] && break
    fi
    sleep 0.05
done
echo "client ${w:-?} x ${h:-?} at ${x:-?}, ${y:-?}; frame extents ${extents:-none}; outer: ${outer:-unknown}"
if [ "$outer" != "727 x 548 at 204, 114" ]; then
    echo "-- pebbler:"; cat "$work/pebbler.log"
    echo "-- openbox:"; cat "$work/openbox.log"
    echo "FAIL: the outer frame is not 727 x 548 at 204, 114"
    exit 1
fi
