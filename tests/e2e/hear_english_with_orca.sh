#!/bin/bash
# Orca, Debian's screen reader, speaking the game in English: a private
# desktop in which Orca really speaks (tests/support/orca_session.sh), the
# program under LANG=en_US.UTF-8 with its accessibility switched on, and a
# player (orca_english_player.py, beside this script) that presses keys with
# xdotool and checks what Orca said: the title and the menu, the seating of
# two players laid in their files beforehand, a card turned and the new
# total, the help opened by F1 and read line by line, and the way out.
#
# The table is a known one: FLIPSTAKES_DEAL_STRIDE=1 lays table position p
# with deck card p (the Ace of spades first).
#
# Usage: hear_english_with_orca.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# The locale comes from the test's environment (CTest sets LANG and LOCPATH,
# see CMakeLists.txt). The whole run ends itself within three minutes.
# FLIPSTAKES_E2E_KEEP=1 keeps the work folder with Orca's speech log.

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
begin_orca_test 170 flipstakes-orca-english
# Aoi at ID 0 and Ken at ID 1, so that the selection seats them by keys.
printf '"Aoi",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' >"$folder/Flipstakes0.tsd" \
    || fail "writing Aoi's player file"
printf '"Ken",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' >"$folder/Flipstakes1.tsd" \
    || fail "writing Ken's player file"
start_xvfb
start_orca_desktop

step="starting the program"
echo "the program's locale: LANG=${LANG:-} LC_ALL=${LC_ALL:-} LC_MESSAGES=${LC_MESSAGES:-} LANGUAGE=${LANGUAGE:-}"
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    FLIPSTAKES_DEAL_STRIDE=1 ./flipstakes) >"$work/program.log" 2>&1 &
game_pid=$!

step="playing by keys, hearing the game in English through Orca"
/usr/bin/python3 "$here/orca_english_player.py" "$work" >"$work/player.log" 2>&1
player_status=$?
cat "$work/player.log"
[ "$player_status" -eq 0 ] || fail "the player failed"

step="the program's end"
expect_program_end 10

step="Orca's errors"
[ -s "$work/orca-errors.log" ] && fail "Orca failed on the program's events: $(head -c 2000 "$work/orca-errors.log")"

no_process_left
echo "PASS"
