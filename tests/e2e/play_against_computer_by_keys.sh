#!/bin/bash
# One person plays a whole two-player game against the computer, by keys
# alone, in a real X server of its own: a key past the title, Down and Return
# on ＳＴＡＲＴ, Return on the free ID 0 to register Aoi, Return to seat her,
# Left three times to the strongest level of the computer (ID -3,
# COM（つよい）) and Return to seat it. At her turns Aoi moves the focus with
# Right, turns the card with Return and stops with S; at the computer's turns
# those keys change nothing. Every message box and bonus panel is closed with
# Return. When the game window has closed, Escape and Return end the program,
# and the files it left are checked: Aoi's record and the level's record
# (Flipstakes-3.tsd) each hold the one game, the one's win the other's loss,
# and the settings keep the next ID at 1.
#
# Usage: play_against_computer_by_keys.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#
# The computer pauses 60 ms instead of 0.7 s between its steps
# (FLIPSTAKES_COMPUTER_PAUSE_MS), so that the whole game takes seconds. The
# whole run ends itself within three minutes. FLIPSTAKES_E2E_KEEP=1 keeps the
# work folder.

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM CARD_FOLDER SOUND_FOLDER" >&2
    exit 2
fi
program_file=$1
card_folder=$2
sound_folder=$3

. "$(dirname "$0")/../support/x_session.sh"
session_begin 170
need_tools Xvfb xdotool
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"

keys_to() { # window key...
    local target=$1
    shift
    xdotool windowfocus --sync "$target" key --delay 40 "$@" 2>/dev/null || fail "could not press $* in window $target"
}

step="making the program folder"
make_work_folder flipstakes-computer
make_program_folder "$program_file" "$card_folder" "$sound_folder"
start_xvfb

step="starting the program"
started=$(millis)
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    FLIPSTAKES_DEAL_STRIDE=1 FLIPSTAKES_COMPUTER_PAUSE_MS=60 ./flipstakes) >"$work/program.log" 2>&1 &
game_pid=$!
menu_window=""
game_window=""

step="a key past the title"
wait_window '^Form1$' 10; title=$window
keys_to "$title" Return
wait_window '^Flipstakes$' 10; menu_window=$window
wait_gone "$title" 5

step="Down and Return on ＳＴＡＲＴ"
keys_to "$menu_window" Down Return
wait_window '^プレイヤーセレクト$' 10; select_window=$window

step="Return on the free ID 0 opens the registration"
keys_to "$select_window" Return
wait_window '^プレイヤー登録$' 10; joinup=$window
step="typing Aoi over 名前 and Return"
xdotool windowfocus --sync "$joinup" type --delay 40 Aoi || fail "typing"
keys_to "$joinup" Return
wait_gone "$joinup" 10
[ -f "$folder/Flipstakes0.tsd" ] || fail "no player file Flipstakes0.tsd after the registration"

step="Return seats Aoi; Left three times and Return seat COM（つよい）"
keys_to "$select_window" Return
sleep 0.2
is_viewable "$select_window" || fail "the selection closed after one 決定"
keys_to "$select_window" Left Left Left Return
wait_gone "$select_window" 10
wait_window '^Flipstakes$' 10 "$menu_window"; game_window=$window

step="playing the whole game by keys"
boxes=0
panels=0
presses=0
deadline=$(( $(millis) + 120000 ))
while is_viewable "$game_window"; do
    program_alive || fail "the program ended during the game"
    [ "$(millis)" -lt "$deadline" ] || fail "the game did not end within 120 s ($boxes message boxes, $presses turns of Aoi's keys)"
    box=""
    for id in $(visible '^Flipstakes$'); do
        [ "$id" != "$game_window" ] && [ "$id" != "$menu_window" ] && box=$id
    done
    if [ -n "$box" ]; then
        xdotool windowfocus --sync "$box" key Return 2>/dev/null && boxes=$(( boxes + 1 ))
        sleep 0.05
        continue
    fi
    if panel=$(visible '^Form1$' | head -n 1) && [ -n "$panel" ]; then
        xdotool windowfocus --sync "$panel" key Return 2>/dev/null && panels=$(( panels + 1 ))
        sleep 0.05
        continue
    fi
    # Aoi's turn: the next card, turned, and a stop. At the computer's turn
    # the table takes none of these keys.
    xdotool windowfocus --sync "$game_window" key --delay 30 Right Return s 2>/dev/null && presses=$(( presses + 1 ))
    sleep 0.15
done
echo "the game ended after $boxes message boxes and $panels bonus panels, Aoi's keys pressed $presses times"
[ "$boxes" -ge 3 ] || fail "only $boxes message boxes: a game ends with at least the last card and the result"

step="main menu after the game"
wait_shown "$menu_window" 10

step="Escape and Return end the program"
keys_to "$menu_window" Escape
wait_window '^Flipstakes$' 10 "$menu_window"; question=$window
press_return_in "$question"
expect_program_end 10

# ---------------------------------------------------------------------------
step="checking the files"
expect_line "$folder/Flipstakes.tdf" "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",1"
record() { # file: the fields of its one line, in the variables below
    [ -f "$1" ] || fail "$1 is missing"
    IFS=, read -r name id solo games wins losses draws solo_high high solo_total total solo_average average hands \
        <<<"$(tr -d '\r' <"$1")"
}
record "$folder/Flipstakes0.tsd"
echo "Aoi: $(cat "$folder/Flipstakes0.tsd")"
[ "$name,$id,$solo,$games" = '"Aoi",0,0,1' ] || fail "Aoi's record does not hold one game: $name,$id,$solo,$games"
[ $(( wins + losses + draws )) -eq 1 ] || fail "Aoi's record holds $wins wins, $losses losses, $draws draws"
[ "$high" = "$total" ] && [ "$total" = "$average" ] || fail "Aoi's one game: high $high, total $total, average $average"
aoi="$wins $losses $draws $total"
record "$folder/Flipstakes-3.tsd"
echo "COM（つよい）: $(cat "$folder/Flipstakes-3.tsd")"
[ "$name,$id,$solo,$games" = '"COM（つよい）",-3,0,1' ] || fail "the level's record does not hold one game: $name,$id,$solo,$games"
[ "$losses $wins $draws" = "$(echo "$aoi" | cut -d' ' -f1-3)" ] \
    || fail "the level's wins, losses and draws ($wins $losses $draws) are not Aoi's the other way round ($aoi)"
[ "$high" = "$total" ] && [ "$total" -gt 0 ] || fail "the level's one game: high $high, total $total"
left=$(cd "$folder" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "Flipstakes-3.tsd Flipstakes.tdf Flipstakes0.tsd card flipstakes sound " ] \
    || fail "the program folder holds: $left"

no_process_left

echo "PASS in $(( $(millis) - started )) ms"
