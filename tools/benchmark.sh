#!/bin/bash
# Measures Flipstakes' speed under an Xvfb of its own, next to a bare Qt 6
# window (a window, a sound effect and a Japanese label: the least such a
# program does), so the ratio holds on a busy machine:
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
# Usage: tools/benchmark.sh [BUILD_FOLDER]   (default: build)
# RUNS (default 40) start-ups of each program, MEMORY_RUNS (default 10)
# memory readings of each, TURN_RUNS (default 300) deals and turns.
# Needs Xvfb, xdotool and xev (packages xvfb, xdotool, x11-utils).

set -u
cd "$(dirname "$0")/.." || exit 1
build=${1:-build}
runs=${RUNS:-40}
memory_runs=${MEMORY_RUNS:-10}
turn_runs=${TURN_RUNS:-300}

for tool in Xvfb xdotool xev; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: apt-get install xvfb xdotool x11-utils" >&2; exit 1; }
done
# The benchmark's own programs are built only when asked for.
cmake --build "$build" --target flipstakes flipstakes_benchmark flipstakes_bare_window >/dev/null \
    || { echo "cannot build the benchmark in $build (configure it first: tools/setup.sh)" >&2; exit 1; }
for file in flipstakes tools/flipstakes_benchmark tools/flipstakes_bare_window; do
    [ -x "$build/$file" ] || { echo "no $build/$file" >&2; exit 1; }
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

# The program in a folder of its own, as it runs from its build folder.
folder="$work/program"
mkdir -p "$folder" "$work/runtime" && chmod 700 "$work/runtime"
cp "$build/flipstakes" "$folder/"
ln -s "$(cd "$build/card" && pwd -P)" "$folder/card"
ln -s "$(cd "$build/sound" && pwd -P)" "$folder/sound"
bare="$(cd "$build/tools" && pwd -P)/flipstakes_bare_window"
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

echo "== deal and turn, in the program under Xvfb =="
"$build/tools/flipstakes_benchmark" "$turn_runs" 2>/dev/null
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

# Starts a program and prints the microseconds to its first window mapped.
startup() { # program [arguments...]
    local start
    drain
    start=$(micros)
    (cd "$folder" && exec "$@") >/dev/null 2>&1 &
    program_pid=$!
    next_map || { echo "no window from $1" >&2; exit 1; }
    echo $(( $(micros) - start ))
    stop_program
}

echo "== start-up to the first window on the screen, $runs runs each =="
for _ in 1 2 3; do startup "$folder/flipstakes" >/dev/null; startup "$bare" "$wave" >/dev/null; done
: >"$work/game.start"; : >"$work/bare.start"
for _ in $(seq "$runs"); do
    startup "$folder/flipstakes" >>"$work/game.start"
    startup "$bare" "$wave" >>"$work/bare.start"
done
game_start=$(median <"$work/game.start")
bare_start=$(median <"$work/bare.start")
echo "flipstakes (title):   median $(ms "$game_start") ms"
echo "bare Qt window:       median $(ms "$bare_start") ms"
echo "ratio:                $(awk -v a="$game_start" -v b="$bare_start" 'BEGIN { printf "%.2f", a / b }')"
echo

rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
echo "== resident memory, $memory_runs runs each =="
: >"$work/game.rss"; : >"$work/bare.rss"
for _ in $(seq "$memory_runs"); do
    # flipstakes: the title to its last frame (1.35 s), a click on it, the
    # main menu.
    drain
    (cd "$folder" && exec ./flipstakes) >/dev/null 2>&1 &
    program_pid=$!
    next_map || { echo "no title" >&2; exit 1; }
    sleep 2
    title=$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)
    xdotool mousemove --window "$title" 192 46 click 1
    next_map || { echo "no main menu after the title" >&2; exit 1; }
    sleep 0.5
    rss "$program_pid" >>"$work/game.rss"
    stop_program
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
