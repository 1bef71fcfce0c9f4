#!/bin/bash
# Measures Flipstakes' speed under an Xvfb of its own.
#
# One build, next to a bare Qt 6 window (a window, a sound effect and a
# Japanese label: the least such a program does), so the ratio holds on a
# busy machine:
#
#  - a deal onto frmMain and a card turn, each with its repaint, in the
#    program (flipstakes_benchmark; the picture cache warm), the turn once
#    as the program plays it, keeping the game in progress in the data
#    folder, and once without keeping it;
#  - the time from starting the program to its first window mapped on the
#    screen: the title for flipstakes, the window for the bare one;
#  - the resident memory (VmRSS) with the main menu shown, after the title
#    has played its animation to the end and been clicked as a player does,
#    and with the bare window shown.
#
# Two builds side by side (--compare): the same figures for two build
# folders, for example one of an older commit and one of the change to be
# judged, measured in rounds under one Xvfb. Each round runs A then B, or
# B then A every other round, so both meet the same load; the figures of
# each build are the medians of its rounds, and B/A is the median of the
# rounds' ratios with the range of the middle half and of all rounds. Each
# build runs its own flipstakes_benchmark, and only reads the lines it
# prints, so a build of an older commit can be measured as it is.
#
# Usage: tools/benchmark.sh [BUILD_FOLDER]   (default: build)
#        tools/benchmark.sh --compare BUILD_A BUILD_B
# One build: RUNS (default 40) start-ups of each program, MEMORY_RUNS
# (default 10) memory readings of each, TURN_RUNS (default 300) deals and
# turns.
# Two builds: ROUNDS (default 20) rounds, each of TURN_RUNS (default 100)
# deals and turns, RUNS (default 3) start-ups and MEMORY_RUNS (default 1)
# memory readings of each build; 0 leaves the start-ups or the memory out.
# Needs Xvfb, xdotool and xev (packages xvfb, xdotool, x11-utils).

set -u
cd "$(dirname "$0")/.." || exit 1
compare=false
if [ "${1:-}" = --compare ]; then
    [ $# -eq 3 ] || { echo "usage: $0 --compare BUILD_A BUILD_B" >&2; exit 2; }
    compare=true
    builds=("$2" "$3")
    rounds=${ROUNDS:-20}
    runs=${RUNS:-3}
    memory_runs=${MEMORY_RUNS:-1}
    turn_runs=${TURN_RUNS:-100}
else
    builds=("${1:-build}")
    runs=${RUNS:-40}
    memory_runs=${MEMORY_RUNS:-10}
    turn_runs=${TURN_RUNS:-300}
fi

for tool in Xvfb xdotool xev; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: apt-get install xvfb xdotool x11-utils" >&2; exit 1; }
done
for build in "${builds[@]}"; do
    # The benchmark's own programs are built only when asked for.
    cmake --build "$build" --target flipstakes flipstakes_benchmark flipstakes_bare_window >/dev/null \
        || { echo "cannot build the benchmark in $build (configure it first: tools/setup.sh)" >&2; exit 1; }
    for file in flipstakes tools/flipstakes_benchmark tools/flipstakes_bare_window; do
        [ -x "$build/$file" ] || { echo "no $build/$file" >&2; exit 1; }
    done
done

work=$(mktemp -d "${TMPDIR:-/tmp}/flipstakes-benchmark.XXXXXX") || exit 1
work=$(cd "$work" && pwd -P)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "${XEV_PID:-}" ] && kill "$XEV_PID" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Each build's program in a folder of its own, as it runs from its build
# folder (its data folder is that folder, so the builds share no files).
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
folders=()
benchmarks=()
for index in "${!builds[@]}"; do
    build=${builds[$index]}
    folder="$work/program$index"
    mkdir -p "$folder"
    cp "$build/flipstakes" "$folder/"
    ln -s "$(cd "$build/card" && pwd -P)" "$folder/card"
    ln -s "$(cd "$build/sound" && pwd -P)" "$folder/sound"
    folders+=("$folder")
    benchmarks+=("$(cd "$build/tools" && pwd -P)/flipstakes_benchmark")
done
folder=${folders[0]}
bare="$(cd "${builds[0]}/tools" && pwd -P)/flipstakes_bare_window"
wave="$folder/sound/card.wav"

# No server reset when the last client leaves: that would stall the next one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
# No session bus: Qt would otherwise have a dbus-daemon launched that outlives the run.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
micros() { echo "${EPOCHREALTIME/./}"; }
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }

echo "machine: $(nproc) CPUs, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)," \
    "load $(cut -d ' ' -f 1-3 /proc/loadavg), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
echo

# Every window mapped on the screen, as it happens: xev reports each map of
# a top-level window at once, so nothing is polled.
coproc XEV { exec xev -root -event substructure 2>/dev/null; }
sleep 0.3
drain() { while read -r -t 0.05 _ <&"${XEV[0]}"; do :; done; }
# Waits for the next window mapped; false after 10 s.
next_map() {
    local line
    while read -r -t 10 line <&"${XEV[0]}"; do
        case $line in MapNotify*) return 0 ;; esac
    done
    return 1
}
stop_program() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
}

# Starts a program in a folder and prints the microseconds to its first
# window mapped.
startup() { # folder program [arguments...]
    local start place=$1
    shift
    drain
    start=$(micros)
    (cd "$place" && exec "$@") >/dev/null 2>&1 &
    program_pid=$!
    next_map || { echo "no window from $1" >&2; exit 1; }
    echo $(( $(micros) - start ))
    stop_program
}

rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
# Prints flipstakes' resident memory in kB with the main menu shown: the
# title to its last frame (1.35 s), a click on it, the main menu.
menu_memory() { # folder
    drain
    (cd "$1" && exec ./flipstakes) >/dev/null 2>&1 &
    program_pid=$!
    next_map || { echo "no title" >&2; exit 1; }
    sleep 2
    title=$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)
    xdotool mousemove --window "$title" 192 46 click 1
    next_map || { echo "no main menu after the title" >&2; exit 1; }
    sleep 0.5
    rss "$program_pid"
    stop_program
}

if ! $compare; then
    echo "== deal and turn, in the program under Xvfb =="
    "${benchmarks[0]}" "$turn_runs" 2>/dev/null
    echo

    echo "== start-up to the first window on the screen, $runs runs each =="
    for _ in 1 2 3; do startup "$folder" "$folder/flipstakes" >/dev/null; startup "$folder" "$bare" "$wave" >/dev/null; done
    : >"$work/game.start"; : >"$work/bare.start"
    for _ in $(seq "$runs"); do
        startup "$folder" "$folder/flipstakes" >>"$work/game.start"
        startup "$folder" "$bare" "$wave" >>"$work/bare.start"
    done
    game_start=$(median <"$work/game.start")
    bare_start=$(median <"$work/bare.start")
    echo "flipstakes (title):   median $(ms "$game_start") ms"
    echo "bare Qt window:       median $(ms "$bare_start") ms"
    echo "ratio:                $(awk -v a="$game_start" -v b="$bare_start" 'BEGIN { printf "%.2f", a / b }')"
    echo

    echo "== resident memory, $memory_runs runs each =="
    : >"$work/game.rss"; : >"$work/bare.rss"
    for _ in $(seq "$memory_runs"); do
        menu_memory "$folder" >>"$work/game.rss"
        # The bare window.
        drain
        (cd "$folder" && exec "$bare" "$wave") >/dev/null 2>&1 &
        program_pid=$!
        next_map || { echo "no bare window" >&2; exit 1; }
        sleep 0.5
        rss "$program_pid" >>"$work/bare.rss"
        stop_program
    done
    game_rss=$(median <"$work/game.rss")
    bare_rss=$(median <"$work/bare.rss")
    echo "flipstakes (main menu): median $(awk -v k="$game_rss" 'BEGIN { printf "%.1f", k / 1024 }') MB"
    echo "bare Qt window:         median $(awk -v k="$bare_rss" 'BEGIN { printf "%.1f", k / 1024 }') MB"
    echo "ratio:                  $(awk -v a="$game_rss" -v b="$bare_rss" 'BEGIN { printf "%.2f", a / b }')"
    exit 0
fi

# Two builds. Each round appends one line per build to $work/figures.<index>:
# the round's medians of the deal with its repaint, its procedure and its
# repaint, the same of the turn, the deal's and the turn's p90, the
# start-up in ms and the resident memory in MB (- where not measured).
measure_benchmark() { # index
    "${benchmarks[$1]}" "$turn_runs" 2>/dev/null | awk '
        function figures(    i, m, p, pr, rp) {
            for (i = 1; i <= NF; ++i) {
                if ($i == "median") m = $(i + 1)
                if ($i == "p90") p = $(i + 1)
                if ($i == "(procedure") pr = $(i + 1)
                if ($i == "repaint") rp = $(i + 1)
            }
            sub(/;$/, "", rp)
            return m " " pr " " rp " " p
        }
        /^deal onto / { deal = figures() }
        /^card turn / { turn = figures() }
        END {
            if (deal == "" || turn == "") exit 1
            split(deal, d, " "); split(turn, t, " ")
            print d[1], d[2], d[3], t[1], t[2], t[3], d[4], t[4]
        }'
}

echo "A = ${builds[0]}"
echo "B = ${builds[1]}"
echo "$rounds rounds; each round, each build: $turn_runs deals and turns, $runs start-ups, $memory_runs memory readings"
echo
for index in 0 1; do : >"$work/figures.$index"; done
if [ "$runs" -gt 0 ]; then
    # Caches warm: the program files read once.
    for index in 0 1; do startup "${folders[$index]}" "${folders[$index]}/flipstakes" >/dev/null; done
fi
for round in $(seq "$rounds"); do
    order="0 1"
    [ $((round % 2)) -eq 0 ] && order="1 0"
    declare -A line=()
    for index in $order; do
        line[$index]=$(measure_benchmark "$index") \
            || { echo "no figures from ${benchmarks[$index]}" >&2; exit 1; }
    done
    for index in 0 1; do : >"$work/start.$index"; : >"$work/rss.$index"; done
    for _ in $(seq "$runs"); do
        for index in $order; do
            startup "${folders[$index]}" "${folders[$index]}/flipstakes" >>"$work/start.$index"
        done
    done
    for _ in $(seq "$memory_runs"); do
        for index in $order; do
            menu_memory "${folders[$index]}" >>"$work/rss.$index"
        done
    done
    for index in 0 1; do
        start=$(median <"$work/start.$index")
        rss_kb=$(median <"$work/rss.$index")
        echo "${line[$index]} $(if [ -n "$start" ]; then ms "$start"; else echo -; fi)" \
            "$(if [ -n "$rss_kb" ]; then awk -v k="$rss_kb" 'BEGIN { printf "%.1f", k / 1024 }'; else echo -; fi)" \
            >>"$work/figures.$index"
    done
    printf '\rround %d of %d' "$round" "$rounds" >&2
done
echo >&2

paste -d ' ' "$work/figures.0" "$work/figures.1" | awk -v rounds="$rounds" '
    function sorted(values, n,    i, j, v) {
        for (i = 2; i <= n; ++i) {
            v = values[i]
            for (j = i - 1; j >= 1 && values[j] > v; --j) values[j + 1] = values[j]
            values[j + 1] = v
        }
    }
    # The value at quantile q of values[1..n], sorted.
    function at(values, n, q) { return values[int(q * (n - 1) + 0.5) + 1] }
    BEGIN {
        split("deal with its repaint|  its procedure|  its repaint|card turn with its repaint|  its procedure|  its repaint|deal p90|card turn p90|start-up to the title|memory, main menu shown", name, "|")
        split("ms ms ms ms ms ms ms ms ms MB", unit, " ")
        split("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.1f %.1f", format, " ")
        columns = 10
    }
    {
        for (c = 1; c <= columns; ++c) {
            a[c, NR] = $c
            b[c, NR] = $(c + columns)
        }
    }
    END {
        printf "%-28s %12s %12s   %-6s %s\n", "median of the rounds", "A", "B", "B/A", "(middle half; all rounds)"
        for (c = 1; c <= columns; ++c) {
            n = 0
            for (r = 1; r <= NR; ++r) {
                if (a[c, r] == "-" || b[c, r] == "-") continue
                ++n
                va[n] = a[c, r]; vb[n] = b[c, r]
                ratio[n] = a[c, r] > 0 ? b[c, r] / a[c, r] : 0
            }
            if (n == 0) continue
            sorted(va, n); sorted(vb, n); sorted(ratio, n)
            printf "%-28s %9s %-2s %9s %-2s   %-6.3f (%.3f-%.3f; %.3f-%.3f)\n", name[c],
                sprintf(format[c], at(va, n, 0.5)), unit[c], sprintf(format[c], at(vb, n, 0.5)), unit[c],
                at(ratio, n, 0.5), at(ratio, n, 0.25), at(ratio, n, 0.75), ratio[1], ratio[n]
        }
    }'
