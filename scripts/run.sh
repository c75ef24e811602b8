#!/usr/bin/env bash
# Builds Pebbler and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEBBLER_BUILD_TESTS=OFF -DPEBBLER_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)"
exec build/bin/pebbler "$@"
