#!/bin/bash
# A blind player seats the computer with Orca, Debian's screen reader,
# speaking for real, and hears it play: a private desktop (Xvfb, openbox, a
# session bus, the accessibility bus, speech-dispatcher with espeak-ng on
# ALSA's null device, Orca; tests/support/orca_session.sh), the program with
# its accessibility switched on, and a player (orca_computer_player.py,
# beside this script) that presses keys with xdotool and checks what Orca
# said: each level of the computer as paging ≪ from ID 0 reaches it, the
# strongest seated as Player1, then its own turn at the real pace (0.7 s a
# step), each card it turns with the new total, and its stop before the
# stop's message.
#
# The table is a known one (FLIPSTAKES_DEAL_STRIDE=1), and so are the
# computer's random numbers, which the run draws from the same source. A
# player file of Aoi is at ID 0 beforehand.
#
# Usage: play_against_computer_with_orca.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# The whole run ends itself within four minutes. FLIPSTAKES_E2E_KEEP=1 keeps
# the work folder; FLIPSTAKES_ORCA_DEBUG=1 keeps Orca's debug log as well.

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
begin_orca_test 240 flipstakes-orca-computer
printf '"Aoi",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' \
    >"$folder/Flipstakes0.tsd" || fail "writing Aoi's player file"
start_xvfb
start_orca_desktop

step="starting the program"
started=$EPOCHREALTIME
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    FLIPSTAKES_DEAL_STRIDE=1 ./flipstakes) >"$work/program.log" 2>&1 &
game_pid=$!

step="seating the computer and hearing it play, by keys through Orca"
/usr/bin/python3 "$here/orca_computer_player.py" "$work" >"$work/player.log" 2>&1
player_status=$?
cat "$work/player.log"
[ "$player_status" -eq 0 ] || fail "the player failed"

step="the program's end"
expect_program_end 10

step="nothing stored"
[ -e "$folder/Flipstakes-3.tsd" ] && fail "the game left through タイトルに戻る stored the level's record"

step="Orca's errors"
[ -s "$work/orca-errors.log" ] && fail "Orca failed on the program's events: $(head -c 2000 "$work/orca-errors.log")"

no_process_left

end=$EPOCHREALTIME
echo "PASS in $(( (${end/./} - ${started/./}) / 1000 )) ms of play"
