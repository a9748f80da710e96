#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vezizivu with asserts and warnings as errors and runs every
# test headless through CTest (build/debug); then builds and runs them all again under
# AddressSanitizer and UBSan (build/asan), which also replays every saved fuzz input. Exits
# non-zero on any failure and prints how long each build took.
# VZ_SANITIZE=1 runs only the sanitizer build, VZ_SANITIZE=0 only the normal one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/deps.sh
vz_install_deps
export QT_QPA_PLATFORM=offscreen
# The compiler cache is shared by every clone on the machine (paths taken relative to the clone).
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# build_and_test DIR [cmake options...]
build_and_test() {
    local build=$1 start=$SECONDS
    shift
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVZ_WERROR=ON "$@" >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --no-tests=error
    echo "$build: built and tested in $((SECONDS - start)) s"
}

case "${VZ_SANITIZE:-both}" in
    0) builds=(normal) ;;
    1) builds=(sanitize) ;;
    *) builds=(normal sanitize) ;;
esac
for kind in "${builds[@]}"; do
    if [ "$kind" = normal ]; then
        build_and_test build/debug
    else
        # Leaks are not reported (Qt keeps caches until exit); every other finding fails the test.
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            build_and_test build/asan -DVZ_SANITIZE=ON -DVZ_BUILD_BENCH=OFF
    fi
done
