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
# FLIPSTAKES_E2E_LANGUAGE=en has the client read the game in English; the
# program then must run under an English locale (its environment's LANG).
#
# Needs xvfb, xauth, xdotool, dbus-daemon, dbus-bin, at-spi2-core, python3-gi
# and gir1.2-atspi-2.0 (tools/setup.sh --tests installs them). The whole run ends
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

. "$here/../support/x_session.sh"
failure_logs="program.log client.log"
bus_pid=""
launcher_pid=""
# The session bus and the accessibility bus launcher go after the program
# (the accessibility bus and its registry carry the run's mark and go with
# the rest).
stop_buses() {
    stop_pid "$game_pid"
    game_pid=""
    stop_pid "$launcher_pid"
    launcher_pid=""
    stop_pid "$bus_pid"
    bus_pid=""
}
before_stop=stop_buses
session_begin 150
need_tools Xvfb xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || fail "python3-gi or gir1.2-atspi-2.0 is missing (tools/setup.sh --tests installs them)"
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"

step="making the program folder"
make_work_folder flipstakes-a11y
make_program_folder "$program_file" "$card_folder" "$sound_folder"
export XDG_RUNTIME_DIR="$work/runtime"
start_xvfb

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
echo "Xvfb on $DISPLAY, session bus $DBUS_SESSION_BUS_ADDRESS, accessibility bus $a11y_address"

step="starting the program"
started=$EPOCHREALTIME
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./flipstakes) \
    >"$work/program.log" 2>&1 &
game_pid=$!

step="playing the game with the keys, reading it through AT-SPI"
language=()
[ "${FLIPSTAKES_E2E_LANGUAGE:-ja}" = ja ] || language=(--language "$FLIPSTAKES_E2E_LANGUAGE")
echo "the game in ${FLIPSTAKES_E2E_LANGUAGE:-ja}: LANG=${LANG:-} LC_ALL=${LC_ALL:-} LC_MESSAGES=${LC_MESSAGES:-} LANGUAGE=${LANGUAGE:-}"
/usr/bin/python3 "$here/screen_reader_player.py" "${language[@]}" "$folder" >"$work/client.log" 2>&1
client_status=$?
cat "$work/client.log"
[ "$client_status" -eq 0 ] || fail "the client failed"

step="the program's end"
expect_program_end 10

step="checking the settings file"
expect_line "$folder/Flipstakes.tdf" "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",2"

no_process_left

end=$EPOCHREALTIME
echo "PASS in $(( (${end/./} - ${started/./}) / 1000 )) ms"
