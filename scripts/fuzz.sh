#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target with libFuzzer, AddressSanitizer and UBSan for a number of seconds.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a name of fuzz/CMakeLists.txt (container, settings, views, colourfont, links, ...).
# Builds build/fuzz with clang (VZ_FUZZ=ON). Seeds and every input that ever failed are read from
# tests/data/fuzz/TARGET/; new inputs go to build/fuzz/corpus/TARGET/, findings (crash-*, leak-*,
# timeout-*, oom-*) to build/fuzz/findings/TARGET/. The run goes on past a finding and lists them
# all at the end (VZ_FUZZ_FORK=0 stops at the first one instead). Keep each fixed finding in
# tests/data/fuzz/TARGET/ so the replay test of the normal build runs it from then on.
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "Usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/deps.sh
VZ_PACKAGES+=("${VZ_FUZZ_PACKAGES[@]}")
vz_install_deps

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVZ_FUZZ=ON \
    -DVZ_BUILD_TESTS=OFF -DVZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" --parallel "$(nproc)"

seeds=tests/data/fuzz/$target
corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$seeds" "$corpus" "$findings"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
keep_going=()
if [ "${VZ_FUZZ_FORK:-1}" = "1" ]; then
    keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
status=0
"$build/fuzz/fuzz_$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$findings/" \
    "${keep_going[@]}" "$@" || status=$?
found=$(find "$findings" -type f | sort)
if [ -n "$found" ]; then
    echo "Findings of $target:"
    echo "$found"
    [ "$status" -eq 0 ] && status=1
fi
exit "$status"
