#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole start of the program in each language, from the process started to the process
# ended: the program is asked to close (SIGTERM) as soon as it has its handler for the signal, so
# it starts, reads its catalogues, makes and shows its window and closes at its first idle moment.
# Runs offscreen in a private home made by a first start; prints the median, the fastest and the
# slowest of RUNS starts for each language (milliseconds), of the wall time and of the processor
# time the program used (user and system; steadier on a busy machine).
#   bench/app/start_time.sh PATH_TO_vezizivu [RUNS] [LANGUAGE...]   (default: 20 runs, en de fr)
set -euo pipefail
program=$(realpath "${1:?usage: start_time.sh PATH_TO_vezizivu [RUNS] [LANGUAGE...]}")
runs=${2:-20}
shift $(( $# < 2 ? $# : 2 ))
languages=("$@")
[ ${#languages[@]} -eq 0 ] && languages=(en de fr)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen VZ_SCRIPTED_DIALOGS=1
unset LC_ALL LC_MESSAGES

# Whether process $1 runs the program (the shell that starts it has run it in its place) and has
# its own handler for SIGTERM (bit 15 of SigCgt in /proc/PID/status).
catches_term() {
    local mask
    [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program" ] || return 1
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 ))
}

# The processor time (user and system, milliseconds) of this shell's ended children, from what
# the builtin `times` wrote to file $1.
children_cpu() {
    awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60000 + p[2] * 1000 } printf "%d", t }' "$1"
}

# Milliseconds from the start of one process to its end, and the processor time it used.
start_once() {
    local language=$1 begin end pid
    begin=$(date +%s%N)
    LANGUAGE=$language LANG=C.UTF-8 "$program" >/dev/null 2>"$work/stderr" &
    pid=$!
    until catches_term "$pid"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "start_time: the program ended before it could be asked to close:" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        sleep 0.001
    done
    times >"$work/before" # builtins: no process of their own between the two
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    times >"$work/after"
    if [ "$status" -ne 0 ]; then
        echo "start_time: the program ended with status $status:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo "$(( (end - begin) / 1000000 )) $(( $(children_cpu "$work/after") - $(children_cpu "$work/before") ))"
}

# "median M ms, fastest F ms, slowest S ms" of the numbers on standard input.
spread() {
    sort -n | awk '{a[NR] = $1} END {m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
                                     printf "median %s ms, fastest %s ms, slowest %s ms", m, a[1], a[NR]}'
}

start_once en >/dev/null # the first start makes the account's files
for language in "${languages[@]}"; do
    : >"$work/runs"
    for (( i = 0; i < runs; i++ )); do
        start_once "$language" >>"$work/runs"
    done
    echo "$language, $runs starts: wall $(cut -d' ' -f1 "$work/runs" | spread); processor $(cut -d' ' -f2 "$work/runs" | spread)"
done
