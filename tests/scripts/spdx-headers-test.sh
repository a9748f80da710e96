#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers.sh on a small repository: where the licence line goes in each kind of
# file, what it leaves alone, that a second run changes nothing and that --check names the files
# that lack it.
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)/scripts/spdx-headers.sh
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q .
# The script works on a repository that holds it, without its own licence line: it changes the
# file bash is reading.
script=$repo/scripts/spdx-headers.sh
mkdir -p scripts
grep -v '^# SPDX-License-Identifier:' "$source" >"$script"
chmod +x "$script"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# put FILE CONTENT [MODE]
put() {
    mkdir -p "$(dirname "$1")"
    printf '%b' "$2" >"$1"
    [ -z "${3:-}" ] || chmod "$3" "$1"
}

L="SPDX-License-Identifier: GPL-3.0-or-later"
# file | content before | content after ("=" for unchanged) | mode
cases=(
    "src/a.cpp|// Does A.\nint a;\n|// $L\n// Does A.\nint a;\n|"
    "src/empty.h||// $L\n|"
    "src/had.h|#pragma once\n// $L\n|=|"
    "src/tells.h|// Writes \"// $L\" lines.\n|// $L\n// Writes \"// $L\" lines.\n|"
    "run.sh|#!/bin/sh\necho hi\n|#!/bin/sh\n# $L\necho hi\n|755"
    "tool|#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nprint()\n|#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# $L\nprint()\n|755"
    "CMakeLists.txt|project(x)\n|# $L\nproject(x)\n|"
    "cmake/More.cmake|set(a 1)\n|# $L\nset(a 1)\n|"
    "notes.txt|#!/bin/sh\n|=|"
    "NOTES|#!/bin/sh\n|=|644"
    "tests/data/fuzz/x/seed.h|#!\n|=|755"
    "tests/data/make.py|#!/usr/bin/env python3\n|#!/usr/bin/env python3\n# $L\n|755"
    "build/gen.cpp|int g;\n|=|"
    "new/untracked.cpp|int u;\n|// $L\nint u;\n|"
)
printf 'build/\n' >.gitignore
for c in "${cases[@]}"; do
    IFS='|' read -r file before _ mode <<<"$c"
    put "$file" "$before" "$mode"
done
git add -- $(git ls-files --others --exclude-standard | grep -v '^new/')

if "$script" --check >/dev/null 2>"$repo/.err"; then
    fail "--check passed with files lacking the line"
fi
for f in src/a.cpp src/tells.h run.sh tool CMakeLists.txt tests/data/make.py new/untracked.cpp; do
    grep -qx "no licence line: $f" "$repo/.err" || fail "--check does not name $f"
done
for f in src/had.h notes.txt NOTES build/gen.cpp; do
    ! grep -q " $f\$" "$repo/.err" || fail "--check names $f"
done

"$script" >/dev/null || fail "the script failed"
head -n 2 "$script" | grep -qx "# $L" || fail "the script did not give itself the line"
for c in "${cases[@]}"; do
    IFS='|' read -r file before after mode <<<"$c"
    [ "$after" = "=" ] && after=$before
    [ "$(cat "$file"; echo .)" = "$(printf '%b.' "$after")" ] || fail "$file reads: $(cat "$file")"
    if [ "$mode" = 755 ] && [ ! -x "$file" ]; then
        fail "$file is no longer executable"
    fi
done

snapshot=$(cat $(git ls-files --cached --others --exclude-standard) | md5sum)
"$script" >/dev/null
[ "$(cat $(git ls-files --cached --others --exclude-standard) | md5sum)" = "$snapshot" ] || fail "a second run changed files"
"$script" --check 2>/dev/null || fail "--check fails after the lines were added"

[ "$failures" -eq 0 ]
