#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages stay true to the programs: every usage line that vezizivu-cli prints appears
# in vezizivu-cli.1, every option of `vezizivu --help` in vezizivu.1, and groff formats both
# without a warning.
#   tests/scripts/manpage-test.sh CLI APP MAN_DIR
set -euo pipefail
cli=$1
app=$2
man_dir=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The page as plain text on one line: no hyphenation, no line breaks, single spaces.
page_text() {
    local warnings
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tascii -ww -z "$1" 2>&1) || true
    [ -z "$warnings" ] || fail "groff warns about ${1##*/}: $warnings"
    LC_ALL=C.UTF-8 groff -man -Tascii -P-cbou -rLL=200n "$1" 2>/dev/null | tr -s ' \n\t' '   '
}

cli_page=$(page_text "$man_dir/vezizivu-cli.1")
usage=$(QT_QPA_PLATFORM=offscreen "$cli" 2>&1 >/dev/null || true)
lines=0
while IFS= read -r line; do
    # "  vezizivu-cli COMMAND ARGUMENTS   (a remark)": the synopsis before the remark.
    synopsis=$(sed -E 's/^  vezizivu-cli //; s/   .*$//' <<<"$line" | tr -s ' ')
    lines=$((lines + 1))
    [[ "$cli_page" == *"$synopsis"* ]] || fail "vezizivu-cli.1 lacks: $synopsis"
done < <(grep '^  vezizivu-cli ' <<<"$usage")
[ "$lines" -gt 0 ] || fail "vezizivu-cli printed no usage: $usage"

app_page=$(page_text "$man_dir/vezizivu.1")
options=$("$app" --help | grep -oE '(^| )(--[a-z-]+|[A-Z_]+=[0-9])' | tr -d ' ')
[ -n "$options" ] || fail "vezizivu --help names no option"
for option in $options; do
    [[ "$app_page" == *"$option"* ]] || fail "vezizivu.1 lacks $option"
done

[ "$failures" -eq 0 ]
