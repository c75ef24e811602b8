#!/usr/bin/env bash
# Builds Pebbler and runs the whole test suite: the normal build, the same tests under
# the address and undefined-behaviour sanitizers, and short fuzz runs of the file readers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test
jobs=${PEBBLER_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

# The sanitizer build is clang's, so that every change is built by both compilers.
echo "== sanitizer build and test (clang 14)"
if [ -f build-asan/CMakeCache.txt ] &&
    ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14$' build-asan/CMakeCache.txt; then
    rm -rf build-asan  # made by another compiler, which a cache cannot change
fi
cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    -DPEBBLER_SANITIZE=ON -DPEBBLER_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# Reports name their functions, and the leak suppressions, which match function names, apply.
ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs"

if [ -d fuzz ]; then
    echo "== fuzz"
    bash scripts/fuzz.sh
fi
