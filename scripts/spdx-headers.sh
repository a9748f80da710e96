#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line at the top of every source, script and CMake file of the repository
# (tracked, or new and not ignored by git): "// SPDX-License-Identifier: GPL-3.0-or-later" in
# C and C++ files, "# SPDX-License-Identifier: GPL-3.0-or-later" in CMake, shell and Python
# files and in executable "#!" scripts, after the "#!" line (and after a Python coding line).
# A file that has an SPDX comment line among its first five lines is left as it is, so running it again
# changes nothing. Test data (tests/data/, apart from its scripts) is not source.
# It works on the git repository of the current folder:
#   scripts/spdx-headers.sh          adds the line where it is missing
#   scripts/spdx-headers.sh --check  changes nothing; names every file without the line, fails if any
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

mode=add
case "${1:-}" in
    "") ;;
    --check) mode=check ;;
    *) echo "usage: scripts/spdx-headers.sh [--check]" >&2; exit 2 ;;
esac

licence="SPDX-License-Identifier: GPL-3.0-or-later"

# Sets `comment` to what starts a comment line in FILE; empty when FILE is not source.
comment_of() {
    local file=$1 first
    comment=
    case "$file" in
        tests/data/*.sh | tests/data/*.py) comment="#"; return ;;
        tests/data/*) return ;;
    esac
    case "${file##*/}" in
        *.cpp | *.cc | *.c | *.h | *.hpp) comment="//" ;;
        CMakeLists.txt | *.cmake | *.sh | *.py) comment="#" ;;
        *.*) ;;
        *)
            [ -x "$file" ] || return 0
            IFS= read -r first <"$file" || true
            if [[ "$first" == "#!"* ]]; then comment="#"; fi
            ;;
    esac
}

# Whether one of the first five lines of FILE is an SPDX comment line.
has_licence() {
    local line n=0
    while [ $n -lt 5 ] && IFS= read -r line; do
        [[ "$line" =~ ^[[:space:]]*(//|#|/\*)[[:space:]]*SPDX-License-Identifier: ]] && return 0
        n=$((n + 1))
    done <"$1"
    return 1
}

add_licence() {
    local file=$1 comment=$2 tmp
    tmp=$(mktemp)
    # After a "#!" line and a coding line that must stay among the first two; else first.
    awk -v line="$comment $licence" '
        NR == 1 && /^#!/ { print; next }
        !done && NR <= 2 && /^#.*coding[:=]/ { print; next }
        !done { print line; done = 1 }
        { print }
        END { if (!done) print line }
    ' "$file" >"$tmp"
    cat "$tmp" >"$file" # keeps the file's permissions
    rm -f "$tmp"
}

# The script may change itself: bash reads a script as it runs it, so all of the work is one
# function, read whole before it starts, and the line that calls it also ends the script.
main() {
    local missing=0
    while IFS= read -r -d '' file; do
        [ -f "$file" ] && [ ! -L "$file" ] || continue
        comment_of "$file"
        [ -n "$comment" ] || continue
        has_licence "$file" && continue
        if [ "$mode" = check ]; then
            echo "no licence line: $file" >&2
            missing=$((missing + 1))
        else
            add_licence "$file" "$comment"
            echo "added: $file"
        fi
    done < <(git ls-files -z --cached --others --exclude-standard)

    if [ "$missing" -gt 0 ]; then
        echo "$missing file(s) lack \"$licence\": run scripts/spdx-headers.sh" >&2
        exit 1
    fi
}

main; exit
