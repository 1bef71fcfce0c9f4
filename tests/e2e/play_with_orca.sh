#!/bin/bash
# A blind player's whole round of Flipstakes with Orca, Debian's screen
# reader, speaking for real: a private desktop (Xvfb, openbox, a session bus,
# the accessibility bus, speech-dispatcher with espeak-ng on ALSA's null
# device, Orca; tests/support/orca_session.sh), the program with its
# accessibility switched on, and a player (orca_player.py, beside this
# script) that presses keys with xdotool, never the pointer, and checks after
# each key what Orca said, from the lines of Orca's speech log.
#
# The table is a known one: FLIPSTAKES_DEAL_STRIDE=1 lays table position p
# with deck card p. A player file of a seasoned player, Mio, is at ID 0
# beforehand, so the record viewer has statistics to read.
#
# Usage: play_with_orca.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# The whole run ends itself within four minutes. FLIPSTAKES_E2E_KEEP=1 keeps
# the work folder (speech.log, speech-times.log, orca-errors.log, the logs of
# every process); FLIPSTAKES_ORCA_DEBUG=1 keeps Orca's debug log as well.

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
. "$here/../support/orca_session.sh"
begin_orca_test 240 flipstakes-orca
# Mio: 4 games, 3 won and 1 lost, high score 160, 480 points in all (an
# average of 120), one Blackjack and one Flush.
printf '"Mio",0,0,4,3,1,0,0,160,0,480,0,120,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0\r\n' \
    >"$folder/Flipstakes0.tsd" || fail "writing Mio's player file"
start_xvfb
start_orca_desktop

step="starting the program"
started=$EPOCHREALTIME
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    FLIPSTAKES_DEAL_STRIDE=1 ./flipstakes) >"$work/program.log" 2>&1 &
game_pid=$!

step="playing by keys, hearing the game through Orca"
/usr/bin/python3 "$here/orca_player.py" "$work" "$folder" >"$work/player.log" 2>&1
player_status=$?
cat "$work/player.log"
[ "$player_status" -eq 0 ] || fail "the player failed"

step="the program's end"
expect_program_end 10

step="Orca's errors"
[ -s "$work/orca-errors.log" ] && fail "Orca failed on the program's events: $(head -c 2000 "$work/orca-errors.log")"
if [ -s "$work/orca-known-errors.log" ]; then
    echo "Orca's known error with Qt's combo box (not the program's events, see orca_session.sh):" \
        "$(grep -c "bad content" "$work/orca-known-errors.log") time(s)"
fi

no_process_left

end=$EPOCHREALTIME
echo "PASS in $(( (${end/./} - ${started/./}) / 1000 )) ms of play"
