#!/bin/bash
# A game in progress survives the program's death, played by keys in a real
# X server of its own: two registered players are seated on the known table
# of FLIPSTAKES_DEAL_STRIDE=1; Aoi turns the Ace of spades and stops (Ken
# gains 21 - 11 = 10 and has the turn), Ken turns three cards (the Aces of
# hearts and diamonds and the 10 of hearts: 12 once the Aces are counted
# again), and the program is killed with SIGKILL. The data folder then holds
# the game and the player files as they were. Started again, ＳＴＡＲＴ asks
# whether to go on, and はい opens the game window exactly as it was: the
# same picture, pixel for pixel, as before the kill, with the three cards
# face up, their total and the scores where the fresh table showed backs and
# zeros. Ended then by SIGTERM (a logout), SIGHUP and SIGINT (Ctrl+C), one
# after the other, the program leaves the kept game as it was and its lock
# goes, and each next start offers the game again. The game is then played
# to its end, one card a turn, and both player files hold the one game,
# counted once; the game in progress is gone. ＥＸＩＴ ends the program with
# 0.
#
# Usage: resume_after_kill.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# Needs Xvfb, xdotool and ImageMagick (tools/setup.sh --tests installs them).
# Each step waits a bounded time and a failure names the step; the whole run
# ends itself within 200 s (about 40 s on an idle machine). Set FLIPSTAKES_E2E_KEEP=1 to keep the folder and
# its screenshots.

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM CARD_FOLDER SOUND_FOLDER" >&2
    exit 2
fi
program_file=$1
card_folder=$2
sound_folder=$3

. "$(dirname "$0")/../support/x_session.sh"
session_begin 200
need_tools Xvfb xdotool import compare convert
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"

# Keys to a window: it takes the keyboard's focus first.
keys_in() { # window keys...
    local id=$1
    shift
    xdotool windowfocus --sync "$id" key --delay 30 "$@" 2>/dev/null || fail "could not press $* in window $id"
}

# A picture of a window, and the number of pixels two pictures (or the same
# box of each) differ in.
shot() { # window file
    import -window "$1" "$work/$2" 2>/dev/null || fail "could not take a picture of window $1"
}
differing() { # file file [box]
    local a="$work/$1" b="$work/$2"
    if [ $# -eq 3 ]; then
        convert "$a" -crop "$3" +repage "$work/a.png" && convert "$b" -crop "$3" +repage "$work/b.png" \
            || fail "cropping $3"
        a="$work/a.png" b="$work/b.png"
    fi
    compare -metric AE "$a" "$b" null: 2>&1 | cut -d ' ' -f 1
}
# The box of a cell's middle (away from the focus frame around it), of the
# card total's middle and of a score, in the game window's picture.
cell_box() { # column row
    local x y
    x=$(eval echo "\$cell_x_$1")
    y=$(( menu_bar + $(eval echo "\$cell_y_$2") ))
    echo "24x40+$(( x - 12 ))+$(( y - 20 ))"
}
point_box() { echo "40x20+$(( point_x - 20 ))+$(( menu_bar + point_y - 10 ))"; }
score_box() { # seat
    local x y
    x=$(eval echo "\$score_${1}_x")
    y=$(( menu_bar + $(eval echo "\$score_${1}_y") ))
    echo "160x30+$(( x - 80 ))+$(( y - 15 ))" # the whole label: its number stands at the right
}

start_program() {
    step="starting the program"
    # SIGINT as a terminal sends it: a background job would ignore it.
    (cd "$folder" && exec env --default-signal=INT QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
        DBUS_SESSION_BUS_ADDRESS=disabled: FLIPSTAKES_DEAL_STRIDE=1 ./flipstakes) \
        >>"$work/program.log" 2>&1 &
    game_pid=$!
    step="the title, then the main menu by a key"
    wait_window '^Form1$' 10; local title=$window
    keys_in "$title" Return
    wait_window '^Flipstakes$' 10; menu_window=$window
    wait_gone "$title" 5
}

# The game window that came up, and the height of its menu bar.
find_game_window() {
    wait_window '^Flipstakes$' 10 "$menu_window"; game_window=$window
    eval "$(xdotool getwindowgeometry --shell "$game_window")"
    menu_bar=$(( HEIGHT - game_area_height ))
    [ "$menu_bar" -gt 5 ] && [ "$menu_bar" -lt 60 ] || fail "no room for a menu bar in a window of height $HEIGHT"
    sleep 0.3 # drawn
}

# The message box that comes up over the game window: Return answers it.
answer_box() { # seconds
    wait_window '^Flipstakes$' "$1" "$game_window" "$menu_window"
    local box=$window
    press_return_in "$box"
    wait_gone "$box" 5
}
step="making the program folder"
make_work_folder flipstakes-resume
make_program_folder "$program_file" "$card_folder" "$sound_folder"
zeros=$(printf ',0%.0s' $(seq 29))
printf '"Aoi",0%s\r\n' "$zeros" >"$folder/Flipstakes0.tsd"
printf '"Ken",1%s\r\n' "$zeros" >"$folder/Flipstakes1.tsd"
start_xvfb
echo "Xvfb on $DISPLAY, program folder $folder"
game_window=""
menu_window=""
started=$(millis)

start_program
step="ＳＴＡＲＴ by Return, then 決定 for Aoi, ≫ and 決定 for Ken"
keys_in "$menu_window" Return
wait_window '^プレイヤーセレクト$' 10; select_window=$window
keys_in "$select_window" Return
sleep 0.2
keys_in "$select_window" Right
sleep 0.2
keys_in "$select_window" Return
wait_gone "$select_window" 10
find_game_window
shot "$game_window" fresh.png

step="Aoi turns a card and stops at 11: 10 points to Ken, whose turn it is"
keys_in "$game_window" Return s
answer_box 10
step="Ken turns three cards by keys"
keys_in "$game_window" Return Right Return Right Return
sleep 0.5
shot "$game_window" before.png
for column in 2 3 4; do
    [ "$(differing fresh.png before.png "$(cell_box "$column" 0)")" -gt 0 ] \
        || fail "the card at column $column of the top row was not turned"
done
[ -f "$folder/Flipstakes.sav" ] || fail "no game kept after three cards"

step="killing the program"
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
expect_line "$folder/Flipstakes0.tsd" "\"Aoi\",0$zeros"
expect_line "$folder/Flipstakes1.tsd" "\"Ken\",1$zeros"
[ -f "$folder/Flipstakes.sav" ] || fail "the kill took the kept game"
cp "$folder/Flipstakes.sav" "$work/kept-at-the-kill.sav" # to look at afterwards

start_program
step="ＳＴＡＲＴ asks whether to go on; はい"
keys_in "$menu_window" Return
answer_box 10
find_game_window
step="the game window as it was"
keys_in "$game_window" Right Right # the keyboard's focus frame, on the card where it was
sleep 0.3
shot "$game_window" after.png
[ "$(differing before.png after.png)" = 0 ] \
    || fail "the game window differs from the one before the kill in $(differing before.png after.png) pixels"
for column in 2 3 4; do
    [ "$(differing fresh.png after.png "$(cell_box "$column" 0)")" -gt 0 ] \
        || fail "the card at column $column of the top row is not face up"
done
[ "$(differing fresh.png after.png "$(point_box)")" -gt 0 ] || fail "the card total shows 0"
[ "$(differing fresh.png after.png "$(score_box 1)")" -gt 0 ] || fail "Ken's score shows 0"
[ "$(differing fresh.png after.png "$(cell_box 5 0)")" = 0 ] || fail "a card never turned does not show its back"
echo "the game window shows the three cards, their total and the scores as before the kill"

for signal in TERM HUP INT; do
    step="ending the program with SIG$signal"
    kill -"$signal" "$game_pid"
    wait "$game_pid"
    status=$?
    game_pid=""
    [ "$status" -eq $(( 128 + $(kill -l "$signal") )) ] || fail "the program ended with $status, not by SIG$signal"
    [ -e "$folder/Flipstakes.lock" ] && fail "the lock stayed after SIG$signal"
    cmp -s "$folder/Flipstakes.sav" "$work/kept-at-the-kill.sav" || fail "SIG$signal changed or took the kept game"
    start_program
    step="ＳＴＡＲＴ after SIG$signal asks whether to go on; はい"
    keys_in "$menu_window" Return
    answer_box 10
    find_game_window
done
echo "SIGTERM, SIGHUP and SIGINT each left the game for the next start"

step="playing the game to its end, one card a turn"
# The stop takes the three cards; each of the 48 cards left is then turned
# and stopped at (one card never goes bust nor makes 21), which says its
# points, but the last, which brings the 30 points and the result.
keys_in "$game_window" s
answer_box 10
for turn in $(seq 48); do
    step="turn $turn of 48 after the resume: a card and a stop"
    keys_in "$game_window" Return s
    answer_box 10
done
step="the end of the game: the result"
answer_box 10
wait_gone "$game_window" 10
echo "the game ended after 48 more turns"
wait_shown "$menu_window" 10
[ -f "$folder/Flipstakes.sav" ] && fail "the finished game is still kept"

step="ＥＸＩＴ by Escape and はい"
keys_in "$menu_window" Escape
answer_box 10
expect_program_end 10

step="checking the player files"
# The 31 fields of a player file, the CR LF dropped.
fields() { tr -d '\r\n' <"$folder/Flipstakes$1.tsd" | tr ',' ' '; }
read -r name0 id0 solo0 games0 wins0 losses0 draws0 solohigh0 high0 solototal0 total0 soloavg0 avg0 rest0 <<<"$(fields 0)"
read -r name1 id1 solo1 games1 wins1 losses1 draws1 solohigh1 high1 solototal1 total1 soloavg1 avg1 rest1 <<<"$(fields 1)"
echo "Aoi: $(fields 0)"
echo "Ken: $(fields 1)"
[ "$name0 $id0 $games0 $name1 $id1 $games1" = '"Aoi" 0 1 "Ken" 1 1' ] || fail "the game is not counted once for each"
[ $(( wins0 + losses0 + draws0 )) = 1 ] && [ $(( wins1 + losses1 + draws1 )) = 1 ] || fail "not one result each"
[ "$high0 $avg0" = "$total0 $total0" ] && [ "$high1 $avg1" = "$total1 $total1" ] || fail "the scores disagree"
if [ "$total0" -gt "$total1" ]; then result="1 0 0 0 1 0"
elif [ "$total0" -lt "$total1" ]; then result="0 1 0 1 0 0"
else result="0 0 1 0 0 1"; fi
[ "$wins0 $losses0 $draws0 $wins1 $losses1 $draws1" = "$result" ] || fail "the result does not follow the scores"
left=$(cd "$folder" && ls -A | sort | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd Flipstakes1.tsd card flipstakes sound " ] \
    || fail "the program folder holds: $left"

no_process_left

echo "PASS in $(( $(millis) - started )) ms"
