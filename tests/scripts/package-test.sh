#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of a build, as a user gets it: made by cpack from the build's own programs,
# unpacked with dpkg-deb -x into a private root, and run from there. Fails when the package lacks
# a file the programs or the desktop need, when its dependencies were not found, when a program
# does not run from /usr, or when lintian (if installed) reports an error.
#   tests/scripts/package-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# gzip instead of xz: the contents are what is checked, and gzip is much faster.
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = vezizivu ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version: $(dpkg-deb -f "$deb" Version)"
# The libraries the programs link, found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/^ *//; s/[ (:].*//')
for library in libc6 libqt6widgets6 libqt6svg6 libsqlite3-0 libzip4 libcurl4 libxlsxwriter4 libical3; do
    grep -qx "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
app=com.corvane.Vezizivu
expected=(
    usr/bin/vezizivu
    usr/bin/vezizivu-cli
    usr/share/applications/$app.desktop
    usr/share/mime/packages/$app.xml
    usr/share/metainfo/$app.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app.svg
    usr/share/icons/hicolor/48x48/apps/$app.png
    usr/share/icons/hicolor/256x256/apps/$app.png
    usr/share/man/man1/vezizivu.1.gz
    usr/share/man/man1/vezizivu-cli.1.gz
    usr/share/doc/vezizivu/copyright
    usr/share/doc/vezizivu/changelog.gz
)
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "not in the package: /$file"
done
if dpkg-deb -c "$deb" | grep -v -E ' \./usr/' | grep -q .; then
    fail "files outside /usr: $(dpkg-deb -c "$deb" | grep -v -E ' \./usr/')"
fi

# The programs, run from the unpacked root in a home of their own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cli=$root/usr/bin/vezizivu-cli

# run NAME EXPECTED-OUTPUT-PATTERN COMMAND...: the command ends with status 0 and its output
# matches the pattern.
run() {
    local name=$1 pattern=$2 out
    shift 2
    if ! out=$("$@" 2>&1); then
        fail "$name failed: $out"
    elif ! [[ "$out" =~ $pattern ]]; then
        fail "$name printed: $out"
    fi
}
run "vezizivu-cli --version" "^vezizivu-cli $version"$'\n'".*GPL" "$cli" --version
run "vezizivu --version" "^Vezizivu $version"$'\n'".*GPL" "$root/usr/bin/vezizivu" --version
timeline=$work/Moon.tml
run "vezizivu-cli new" "" "$cli" new "$timeline"
run "vezizivu-cli add" "^1$" "$cli" add "$timeline" --name "Moon landing" --start 1969-07-20
run "vezizivu-cli render" "" "$cli" render "$timeline" "$work/Moon.png"
[ "$(head -c 8 "$work/Moon.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "render wrote no PNG picture"

if command -v lintian >/dev/null 2>&1; then
    if ! lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1; then
        fail "lintian reports errors: $(cat "$work/lintian.log")"
    fi
fi

[ "$failures" -eq 0 ]
