#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Vezizivu: installs what is missing, makes a Release build in
# build/package with Debian's hardening flags (dpkg-buildflags), and packs it with CPack into
# build/package/package/vezizivu_VERSION_ARCH.deb, with its dependencies found by dpkg-shlibdeps.
# When lintian is installed it checks the package and the script fails on an error.
# Install the package with:  apt install ./build/package/package/vezizivu_*.deb  (as root)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/deps.sh
vz_install_deps
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

build=build/package
# The flags Debian builds its packages with (fortified functions, stack protector, read-only
# relocations bound at start), without debugging information: the package is stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
cflags="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVZ_BUILD_TESTS=OFF -DVZ_BUILD_BENCH=OFF \
    "-DCMAKE_C_FLAGS=$cflags" "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/package/*.deb
(cd "$build" && cpack --config CPackConfig.cmake)
deb=$(ls "$build"/package/*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb"

if command -v lintian >/dev/null 2>&1; then
    echo "lintian:"
    lintian --fail-on error "$deb"
fi
