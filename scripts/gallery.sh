#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders made-up timelines in every unit system, every axis position, both orientations, every
# axis style and the list display, so the display can be looked at; then pictures the program's
# windows and dialogs (the gallery program, tests/gallery: `vz_gallery --list` names its scenes),
# with help and the ribbon once more at twice the size. The pictures go to build/gallery (or the
# folder given as the first argument). With --language de or fr the windows and dialogs speak that
# language.
#   scripts/gallery.sh [--language de|fr] [OUT_FOLDER] [PATH_TO_vezizivu-cli] [PATH_TO_vz_gallery]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
language=()
if [ "${1:-}" = "--language" ]; then
    language=(--language "${2:?gallery: --language needs de or fr}")
    shift 2
fi
out=${1:-$top/build/gallery}
cli=${2:-}
gallery=${3:-}
if [ -z "$cli" ]; then
    for candidate in "$top/build/release/src/cli/vezizivu-cli" "$top/build/debug/src/cli/vezizivu-cli"; do
        if [ -x "$candidate" ]; then cli=$candidate; break; fi
    done
fi
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
    echo "vezizivu-cli not found; build it first (cmake --build build/debug --target vezizivu-cli)" >&2
    exit 2
fi
# The gallery program is built with the tests: beside the command-line tool's build first.
if [ -z "$gallery" ]; then
    for candidate in "$(dirname "$cli")/../../tests/gallery/vz_gallery" \
                     "$top/build/release/tests/gallery/vz_gallery" "$top/build/debug/tests/gallery/vz_gallery"; do
        if [ -x "$candidate" ]; then gallery=$candidate; break; fi
    done
fi
if [ -z "$gallery" ] || [ ! -x "$gallery" ]; then
    echo "vz_gallery not found; build it first (cmake --build build/debug --target vz_gallery)" >&2
    exit 2
fi
export QT_QPA_PLATFORM=offscreen
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Timelines are created in a private home so no settings of the user are read or written.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A failing command stops the script with its own message.
run() {
    if ! "$cli" "$@"; then
        echo "gallery: vezizivu-cli $1 failed (arguments: ${*:2})" >&2
        exit 1
    fi
}

# new FILE UNITS, then add lines NAME|START|END[|GROUP] from standard input, where START and END
# are typed as the event editor takes them: MAJOR or MAJOR/MINOR (a calendar date as 1944-06-06).
make_timeline() {
    local file=$1 units=$2
    rm -f "$file"
    run new "$file" --units "$units"
    add_events "$file"
}

add_events() {
    local file=$1
    while IFS='|' read -r name start end group; do
        [ -z "$name" ] && continue
        local args=(add "$file" --name "$name" --start "${start%%/*}")
        [[ "$start" == */* ]] && args+=(--start-minor "${start#*/}")
        if [ -n "$end" ]; then
            args+=(--end "${end%%/*}")
            [[ "$end" == */* ]] && args+=(--end-minor "${end#*/}")
        fi
        [ -n "$group" ] && args+=(--group "$group")
        run "${args[@]}" >/dev/null
    done
}

render() {
    local file=$1 name=$2; shift 2
    run render "$file" "$out/$name" "$@"
    echo "$out/$name"
}

make_timeline "$work/years.tml" 0 <<'END'
First World War|1914|1918
Second World War|1939|1945
Moon landing|1969/8|
Cold War|1947|1991
Fall of the Berlin Wall & reunification|1989/11|1990/10
Great Depression|1929/11|1939/1
Spanish flu|1918|1920
Korean War|1950/7|1953/8
Vietnam War|1955/12|1975/5
Sputnik|1957/11|
END

make_timeline "$work/weeks.tml" 1 <<'END'
Project start|2001|
Phase one|2001/2|2001/27
Phase two|2001/21|2002/16
Review|2002/6|
Phase three|2002/14|2003/1
END

make_timeline "$work/days.tml" 2 <<'END'
Arrival|1/9|
Conference|2|5
Keynote|2/10|2/12
Workshop A|3/9|3/18
Workshop B|3/12|4/0
Excursion|5/8|5/20
Departure|6/12|
END

make_timeline "$work/hours.tml" 3 <<'END'
Wake up|6/30|
Breakfast|7/0|7/30
Commute|7/45|8/30
Meetings|9|12
Lunch|12/15|13/0
Deep work|13/0|17/30
Dinner|19|20
Sleep|23|30
END

make_timeline "$work/steps.tml" 4 <<'END'
Mix|1|3
Knead|3/0|4/5
Prove|4/5|9/0
Shape|9|10
Bake|11|14
Taste|15|
END

make_timeline "$work/km.tml" 5 <<'END'
Start|0|
First drinks|5|
Half way|21/97|
The wall|30|35
Finish|42/195|
Downhill stretch|12|18
END

make_timeline "$work/metres.tml" 6 <<'END'
Tee|0|
Bunker|55/50|62/0
Water hazard|70/0|85/25
Green|92|100
Flag|96/50|
END

# The calendar timeline has groups, the legend, and a view with a title and an introduction box.
rm -f "$work/calendar.tml"
run new "$work/calendar.tml" --units 7
run group "$work/calendar.tml" add "Air" --colour '$00E0A040' >/dev/null
run group "$work/calendar.tml" add "Land" --colour '$00307030' >/dev/null
run group "$work/calendar.tml" add "Sea" --colour '$00A03000' >/dev/null
run group "$work/calendar.tml" add "Home front" >/dev/null
add_events "$work/calendar.tml" <<'END'
Battle of Britain|1940-07-10|1940-10-31|Air
D-Day|1944-06-06||Land
Blitz|1940-09-07|1941-05-11|Home front
Operation Barbarossa|1941-06-22|1941-12-05|Land
Pearl Harbor|1941-12-07||Sea
Stalingrad|1942-08-23|1943-02-02|Land
VE Day|1945-05-08||Home front
Hiroshima|1945-08-06||Air
War in Europe|1939-09-01|1945-05-08|Land
END
run settings "$work/calendar.tml" ShowLegend=1 LegendLeft=20 LegendTop=380
run view "$work/calendar.tml" Home --title "The Second World War" --title-at 300,20 \
    --intro "Nine events of the war in Europe and the Pacific, in four groups." \
    --intro-at 600,20,260,80

make_timeline "$work/month.tml" 7 <<'END'
Term starts|2024-03-04|
Exams|2024-03-18|2024-03-22
Holiday|2024-03-25|2024-04-05
Easter|2024-03-31|
END

for t in years weeks days hours steps km metres calendar month; do
    render "$work/$t.tml" "$t-vertical.png"
    render "$work/$t.tml" "$t-horizontal.png" --orientation horizontal
done
for pos in 0 1 2; do
    render "$work/years.tml" "years-vertical-pos$pos.png" --orientation vertical --axis-pos "$pos"
done
for pos in 1 2 3 4; do
    render "$work/years.tml" "years-horizontal-pos$pos.png" --orientation horizontal --axis-pos "$pos"
done
for style in 0 1 2; do
    render "$work/steps.tml" "steps-style$style.png" --axis-style "$style" --width 800 --height 600
done
render "$work/calendar.tml" "calendar-bands-horizontal.png" --orientation horizontal --axis-pos 3 --axis-style 3
render "$work/calendar.tml" "calendar-bands-vertical.png" --axis-pos 0 --axis-style 3
render "$work/month.tml" "month-bands-horizontal.png" --orientation horizontal --axis-pos 3 --axis-style 3
render "$work/years.tml" "years-list.png" --display list
render "$work/calendar.tml" "calendar-tight.png" --orientation horizontal --layout 0
render "$work/calendar.tml" "calendar.pdf" --orientation horizontal
render "$work/calendar.tml" "calendar.bmp" --width 800 --height 500
render "$work/calendar.tml" "calendar.jpg" --width 800 --height 500
# The bundled example, at the default window size and a small one.
render "$top/examples/History.tml" "history-1600.png"
render "$top/examples/History.tml" "history-1024.png" --width 1024 --height 700
render "$top/examples/History.tml" "history-space-race.png" --view "The Space Race"

# The windows and dialogs; help and the ribbon once more at twice the size (names end in @2x).
if ! "$gallery" "${language[@]}" "$out"; then
    echo "gallery: vz_gallery failed" >&2
    exit 1
fi
if ! QT_SCALE_FACTOR=2 "$gallery" "${language[@]}" "$out" help; then
    echo "gallery: vz_gallery help at twice the size failed" >&2
    exit 1
fi
