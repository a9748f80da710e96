#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times five single `vezizivu-cli add` runs against one `batch` of 1,000 adds on the same
# timeline, in a private folder. Usage: bench/cli/batch-vs-single.sh path/to/vezizivu-cli
set -eu
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$work/run"
cd "$work"
"$cli" new t.tml --units 0
i=1
while [ $i -le 1000 ]; do echo "add --name \"event $i\" --start $i"; i=$((i + 1)); done > script.txt
now() { date +%s.%N; }
start=$(now)
for i in 1 2 3 4 5; do "$cli" add t.tml --name "single $i" --start $i > /dev/null; done
singles=$(echo "$(now) - $start" | bc)
start=$(now)
"$cli" batch t.tml --script script.txt > /dev/null
batch=$(echo "$(now) - $start" | bc)
echo "five single adds: ${singles} s"
echo "batch of 1,000 adds: ${batch} s"
