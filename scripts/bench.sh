#!/usr/bin/env bash
# Builds the benchmarks in Release mode in build-bench/ and runs every one of them.
# Extra arguments go to each benchmark program (e.g. --benchmark_filter=PlayAt).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPEBBLER_BUILD_TESTS=OFF \
    -DPEBBLER_BUILD_UI=OFF -DPEBBLER_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

status=0
for b in build-bench/bin/*bench*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" --benchmark_min_time=0.2 "$@" || status=1
done
exit $status
