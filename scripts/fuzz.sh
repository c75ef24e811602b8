#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour sanitizers) in
# build-fuzz, replays each target's seed corpus fuzz/corpus/NAME/, then fuzzes each target
# for a bounded time from a copy of its corpus, so the tree is left as it was. Fails on
# any crash, sanitizer report, leak or timeout. PEBBLER_FUZZ_SECONDS sets the time
# per target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${PEBBLER_FUZZ_SECONDS:-30}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEBBLER_FUZZ=ON -DPEBBLER_BUILD_UI=OFF -DPEBBLER_BUILD_TESTS=OFF \
    -DPEBBLER_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

found=0
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    target=build-fuzz/bin/$name
    if [ ! -x "$target" ]; then
        echo "fuzz: no target $name for the corpus $corpus" >&2
        exit 1
    fi
    found=1
    mapfile -t seeds < <(find "$corpus" -type f | sort)
    echo "== $name: replaying ${#seeds[@]} corpus files"
    "$target" -timeout=10 "${seeds[@]}" 2>"$work/$name.replay.log" || {
        cat "$work/$name.replay.log" >&2
        echo "fuzz: $name failed on its corpus" >&2
        exit 1
    }

    echo "== $name: fuzzing for $seconds s"
    mkdir -p "$work/$name" build-fuzz/artifacts/"$name"
    cp "${seeds[@]}" "$work/$name/"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/"$name"/ "$work/$name" 2>"$work/$name.log" || {
        tail -n 60 "$work/$name.log" >&2
        echo "fuzz: $name found a fault; the input is in build-fuzz/artifacts/$name/" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$work/$name.log" || true
done

if [ "$found" -eq 0 ]; then
    echo "fuzz: no corpus folders in fuzz/corpus" >&2
    exit 1
fi
echo "fuzz: all targets clean"
