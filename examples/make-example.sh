#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds examples/History.tml from examples/history-events.tsv through vezizivu-cli: groups with
# colours, a horizontal calendar axis in the dates style, the legend, and views with a title and
# an introduction text.
# Usage: examples/make-example.sh [path/to/vezizivu-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../build/release/src/cli/vezizivu-cli}
out=$here/History.tml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
file=$work/History.tml
"$cli" new "$file" --units 7

# Groups and their colours ($00BBGGRR).
while IFS='|' read -r group colour; do
    "$cli" group "$file" add "$group" --colour "$colour" >/dev/null
done <<'GROUPS'
War & Conflict|$003030C0
Politics|$00A05020
Exploration & Space|$0000A0E0
Science & Technology|$0030A030
Disasters & Crises|$00606060
GROUPS

count=0
while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    # Split on single tabs so an empty end column stays empty.
    IFS=$'\x1f' read -r name start end group description <<< "${line//$'\t'/$'\x1f'}"
    args=(add "$file" --name "$name" --start "$start" --description "$description")
    [[ -n "$end" ]] && args+=(--end "$end")
    [[ -n "$group" ]] && args+=(--group "$group")
    "$cli" "${args[@]}" >/dev/null
    count=$((count + 1))
done < "$here/history-events.tsv"

# A horizontal axis along the bottom in the dates style, readable axis and event texts, narrow
# bays so the labels stack without running into each other, and the legend at the top left.
"$cli" settings "$file" AxisOrientation=1 AxisPos=4 AxisStyle=3 \
    'AxisFont="Arial", 9, [Bold], [clWhite]' 'LabelFont="Arial", 9, [], [clBlack]' \
    'LabelFmt=%0:s' BayWidth=22 BarWidthOrd=1 ShowLegend=1 LegendLeft=10 LegendTop=10 \
    LegendColor='$00F8F8F8' 'LegendFont="Arial", 9, [], [clBlack]'

"$cli" view "$file" Home --title "The Twentieth Century" --title-at 420,12 \
    --intro "Fifty events that shaped the world from 1903 to 2003. Drag the title, this box and the legend; right-click them for their options. The views list shows the wars, the space race and science on their own." \
    --intro-at 420,64,330,96
"$cli" view "$file" "Wars and Conflicts" --groups "War & Conflict" \
    --title "Wars and Conflicts" --title-at 420,12
"$cli" view "$file" "The Space Race" --groups "Exploration & Space" \
    --title "Exploration and the Space Race" --title-at 420,12
"$cli" view "$file" "Science and Technology" --groups "Science & Technology" \
    --title "Science and Technology" --title-at 420,12

mv "$file" "$out"
echo "Wrote $out with $count events."
