#!/bin/bash
# Plays a whole two-player game of Flipstakes with the keyboard alone while a
# real accessibility client follows it, in an X server and a session bus of
# its own: Xvfb, a private dbus-daemon, the AT-SPI bus launcher on it, and
# the program with its accessibility switched on. The client
# (screen_reader_player.py, beside this script) sends every key through
# xdotool and reads the game through AT-SPI: the title, ＳＴＡＲＴ, two
# registrations, every card turned with its name, the stops, the end of the
# game and the player files. Then this script checks the program ended with
# 0 and the settings file, and stops everything it started.
#
# Usage: play_by_keys_with_screen_reader.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# Needs xvfb, xauth, xdotool, dbus-daemon, dbus-bin, at-spi2-core, python3-gi
# and gir1.2-atspi-2.0 (tools/setup.sh installs them). The whole run ends
# itself within three minutes. Set FLIPSTAKES_E2E_KEEP=1 to keep the folder.

set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM CARD_FOLDER SOUND_FOLDER" >&2
    exit 2
fi
program_file=$1
card_folder=$2
sound_folder=$3
here=$(cd "$(dirname "$0")" && pwd)

step="setting up"
work=""
xvfb_pid=""
bus_pid=""
launcher_pid=""
game_pid=""
watchdog_pid=""
started_pids=""

fail() {
    echo "FAIL at step '$step': $*" >&2
    if [ -n "$work" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null \
            && echo "screen at the failure: $work/failure.png" >&2
    fi
    for log in program client; do
        if [ -n "$work" ] && [ -s "$work/$log.log" ]; then
            echo "--- $log output ---" >&2
            tail -n 40 "$work/$log.log" >&2
        fi
    done
    if [ -n "$work" ]; then
        FLIPSTAKES_E2E_KEEP=1
        echo "kept: $work" >&2
    fi
    exit 1
}

# The processes whose parent is the given one, from /proc.
children_of() { # pid
    local stat fields ppid pid
    for stat in /proc/[0-9]*/stat; do
        fields=$(cat "$stat" 2>/dev/null) || continue
        fields=${fields##*) } # after the name, which may hold spaces: state, parent, ...
        read -r _ ppid _ <<<"$fields"
        if [ "$ppid" = "$1" ]; then
            pid=${stat#/proc/}
            echo "${pid%/stat}"
        fi
    done
}

# The process that holds a bus name on the accessibility bus, or nothing.
a11y_name_owner() { # address name
    dbus-send --bus="$1" --dest=org.freedesktop.DBus --print-reply=literal /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" 2>/dev/null | awk '{print $NF}'
}

stop_pid() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        # a zombie whose parent is not this shell is gone all the same
        [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ] && return 0
        sleep 0.05
    done
    kill -9 "$1" 2>/dev/null
}

cleanup() {
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    [ -n "$game_pid" ] && stop_pid "$game_pid"
    # The accessibility bus and the registry it started, found by their bus
    # names and parents, before the bus launcher that owns them.
    local pid
    for pid in $started_pids; do
        stop_pid "$pid"
    done
    [ -n "$launcher_pid" ] && stop_pid "$launcher_pid"
    [ -n "$bus_pid" ] && stop_pid "$bus_pid"
    [ -n "$xvfb_pid" ] && stop_pid "$xvfb_pid"
    wait 2>/dev/null
    if [ -n "$work" ] && [ "${FLIPSTAKES_E2E_KEEP:-0}" != 1 ]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'fail "the whole run took longer than 150 s"' USR1
trap 'exit 1' INT TERM

for tool in Xvfb xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh installs it)"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || fail "python3-gi or gir1.2-atspi-2.0 is missing (tools/setup.sh installs them)"
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"

bash -c 'sleep 150 & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -USR1 '$$ >/dev/null 2>&1 &
watchdog_pid=$!

step="making the program folder"
work=$(mktemp -d "${TMPDIR:-/tmp}/flipstakes-a11y.XXXXXX") || fail "mktemp"
work=$(cd "$work" && pwd -P)
folder="$work/program"
mkdir -p "$folder" "$work/runtime" && chmod 700 "$work/runtime" || fail "mkdir"
cp "$program_file" "$folder/flipstakes" || fail "copying the program"
ln -s "$(cd "$card_folder" && pwd -P)" "$folder/card" || fail "linking card/"
ln -s "$(cd "$sound_folder" && pwd -P)" "$folder/sound" || fail "linking sound/"
export XDG_RUNTIME_DIR="$work/runtime"

step="starting Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb gave no display number within 5 s"
export DISPLAY=":$(head -n 1 "$work/display")"

step="starting a private session bus"
dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>"$work/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
    [ -s "$work/bus" ] && break
    kill -0 "$bus_pid" 2>/dev/null || fail "dbus-daemon ended: $(cat "$work/bus.log")"
    sleep 0.05
done
[ -s "$work/bus" ] || fail "dbus-daemon gave no address within 5 s"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

step="starting the accessibility bus"
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
a11y_address=""
for _ in $(seq 100); do
    a11y_address=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    [ -n "$a11y_address" ] && break
    kill -0 "$launcher_pid" 2>/dev/null || fail "at-spi-bus-launcher ended: $(cat "$work/launcher.log")"
    sleep 0.05
done
[ -n "$a11y_address" ] || fail "the accessibility bus gave no address within 5 s"
started_pids=$(children_of "$launcher_pid")
echo "Xvfb on $DISPLAY, session bus $DBUS_SESSION_BUS_ADDRESS, accessibility bus $a11y_address"

step="starting the program"
started=$EPOCHREALTIME
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./flipstakes) \
    >"$work/program.log" 2>&1 &
game_pid=$!

step="playing the game with the keys, reading it through AT-SPI"
/usr/bin/python3 "$here/screen_reader_player.py" "$folder" >"$work/client.log" 2>&1
client_status=$?
# The registry the accessibility bus started, by the bus name it holds.
registry_pid=$(a11y_name_owner "$a11y_address" org.a11y.atspi.Registry)
started_pids="$registry_pid $started_pids"
cat "$work/client.log"
[ "$client_status" -eq 0 ] || fail "the client failed"

step="the program's end"
for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game_pid" 2>/dev/null && fail "the program is still running 10 s after ＥＸＩＴ was answered"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"

step="checking the settings file"
crlf=$(printf '\r')
expected="\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",2$crlf"
[ "$(cat "$folder/Flipstakes.tdf")" = "$expected" ] || fail "Flipstakes.tdf holds '$(cat "$folder/Flipstakes.tdf")'"

end=$EPOCHREALTIME
echo "PASS in $(( (${end/./} - ${started/./}) / 1000 )) ms"
