#!/usr/bin/env bash
# Builds the benchmarks in Release mode in build-bench/ and runs every one of them
# (the programs named *_bench in build-bench/bin). Extra arguments go to each benchmark
# program, e.g. --benchmark_filter=PlayAt. PEBBLER_BENCH_UI=OFF leaves out the window and
# its benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPEBBLER_BUILD_TESTS=OFF \
    -DPEBBLER_BUILD_BENCH=ON -DPEBBLER_SANITIZE=OFF -DPEBBLER_BUILD_UI="${PEBBLER_BENCH_UI:-ON}" >/dev/null
cmake --build build-bench -j "$jobs"

status=0
found=0
for b in build-bench/bin/*_bench; do
    [ -x "$b" ] || continue
    found=1
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2 "$@" || status=1
done
# Start-up to the first window, against a bare Qt window, on a virtual X server.
if [ -x build-bench/bin/startup_probe ]; then
    echo "== start-up (exec to the first mapped window)"
    (unset QT_QPA_PLATFORM; bash bench/startup/startup.sh build-bench/bin 20) || status=1
fi
if [ "$found" -eq 0 ]; then
    echo "no benchmark programs in build-bench/bin" >&2
    exit 1
fi
exit $status
