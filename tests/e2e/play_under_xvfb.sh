#!/bin/bash
# Plays Flipstakes the way a person would, in a real X server of its own:
# clicks the title away, presses ＳＴＡＲＴ, registers two players, turns a
# few cards, stops with やめる, leaves the game through 戻る → タイトルに戻る
# and ends the program with ＥＸＩＴ. Every message box on the way is answered
# with Return, a bonus panel (a 21) is clicked away. Then it checks the files
# the run left beside the program: the settings line and both player files
# (the abandoned game stored nothing), and that the program ended with 0.
#
# Usage: play_under_xvfb.sh PROGRAM CARD_FOLDER SOUND_FOLDER
#   PROGRAM is the built flipstakes; it is copied into a fresh program folder
#   with the card and sound folders linked beside it.
#
# Needs Xvfb and xdotool (tools/setup.sh --tests installs them). Each step waits a
# bounded time and a failure names the step; the whole run ends itself well
# within a minute. Set FLIPSTAKES_E2E_KEEP=1 to keep the program folder.
#
# Nothing it starts outlives it: the program runs without a D-Bus session bus
# (else Qt would have one launched that stays), and at the end no process
# that carries this run's mark in its environment may be left.

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM CARD_FOLDER SOUND_FOLDER" >&2
    exit 2
fi
program_file=$1
card_folder=$2
sound_folder=$3

. "$(dirname "$0")/../support/x_session.sh"
session_begin 45
need_tools Xvfb xdotool
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"
[ -d "$card_folder" ] || fail "no card folder at $card_folder"
[ -d "$sound_folder" ] || fail "no sound folder at $sound_folder"

# ---------------------------------------------------------------------------
# Layout of the game window: see x_session.sh. The table cell at grid
# column c and row r lies at cell_x_c, menu_bar + cell_y_r.
cell_x() { eval echo "\$cell_x_$1"; }
cell_y() { eval echo "\$cell_y_$1"; }
# frmBonus: a click on the panel itself (its top left corner, outside every
# label) closes it.
bonus_x=4;                        bonus_y=4

# ---------------------------------------------------------------------------
# Waiting and clicking, beyond the shared helpers.

# Waits for a popup menu on screen: a window without a name (a popup carries
# only its window type and a _NET_WM_NAME) that was not there before, the
# ids given; sets window to its id.
unnamed_windows() {
    xdotool search --onlyvisible --name '^$' 2>/dev/null
}
wait_popup_menu() { # seconds [ids to skip...]
    local deadline=$(( $(millis) + $1 * 1000 )) id skip
    shift
    while :; do
        program_alive || fail "the program ended early"
        for id in $(unnamed_windows); do
            window=$id
            for skip in "$@"; do [ "$id" = "$skip" ] && window=""; done
            [ -n "$window" ] && return 0
        done
        [ "$(millis)" -lt "$deadline" ] || fail "no popup menu after $1 s"
        sleep 0.05
    done
}

# Answers whatever the game puts up after a move, until nothing has come up
# for half a second: message boxes (title "Flipstakes", not the game window
# or the menu) with Return, the bonus panel of a 21 (a borderless "Form1")
# with a click. Sets answered to the number of message boxes.
answered=0
answer_popups() { # seconds
    local deadline=$(( $(millis) + $1 * 1000 ))
    local quiet_since id box now
    answered=0
    quiet_since=$(millis)
    while :; do
        program_alive || fail "the program ended early"
        box=""
        for id in $(visible '^Flipstakes$'); do
            [ "$id" != "$game_window" ] && [ "$id" != "$menu_window" ] && box=$id
        done
        now=$(millis)
        if [ -n "$box" ]; then
            press_return_in "$box"
            wait_gone "$box" 5
            answered=$(( answered + 1 ))
            quiet_since=$(millis)
        elif id=$(visible '^Form1$' | head -n 1) && [ -n "$id" ]; then
            echo "  a 21: closing the bonus panel"
            click "$id" "$bonus_x" "$bonus_y"
            wait_gone "$id" 5
            quiet_since=$(millis)
        elif [ $(( now - quiet_since )) -ge 500 ]; then
            return 0
        fi
        [ "$now" -lt "$deadline" ] || fail "message boxes kept coming for $1 s"
        sleep 0.05
    done
}

# ---------------------------------------------------------------------------
step="making the program folder"
make_work_folder flipstakes-e2e
make_program_folder "$program_file" "$card_folder" "$sound_folder"
start_xvfb
echo "Xvfb on $DISPLAY, program folder $folder"

step="starting the program"
started=$(millis)
(cd "$folder" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    ./flipstakes) \
    >"$work/program.log" 2>&1 &
game_pid=$!
game_window=""
menu_window=""

step="title window"
wait_window '^Form1$' 10; title=$window
click "$title" "$title_x" "$title_y"

step="main menu after the title click"
wait_window '^Flipstakes$' 10; menu_window=$window
wait_gone "$title" 5

step="ＳＴＡＲＴ opens the player selection"
# The press itself deals and opens the selection; the release follows later.
xdotool mousemove --window "$menu_window" "$start_x" "$start_y" mousedown 1 || fail "pressing ＳＴＡＲＴ"
wait_window '^プレイヤーセレクト$' 10; select_window=$window
xdotool mouseup 1

register() { # name id
    step="登録 of '$1' opens the registration"
    click "$select_window" "$joinup_x" "$joinup_y"
    local joinup
    wait_window '^プレイヤー登録$' 10; joinup=$window
    step="typing the name '$1' over 名前"
    click "$joinup" "$name_x" "$name_y"
    xdotool key ctrl+a type --delay 30 "$1" || fail "typing"
    step="ＯＫ registers '$1'"
    click "$joinup" "$ok_x" "$ok_y"
    wait_gone "$joinup" 10
    [ -f "$folder/Flipstakes$2.tsd" ] || fail "no player file Flipstakes$2.tsd after ＯＫ"
}

register Aoi 0
step="決定 seats Player1"
click "$select_window" "$select_x" "$select_y"
sleep 0.2
is_viewable "$select_window" || fail "the selection closed after one 決定"
step="≫ to the free ID 1"
click "$select_window" "$next_x" "$next_y"
sleep 0.2
register Ken 1
step="決定 seats Player2 and starts the game"
click "$select_window" "$select_x" "$select_y"
wait_gone "$select_window" 10
wait_window '^Flipstakes$' 10 "$menu_window"; game_window=$window
is_viewable "$menu_window" && fail "the main menu is still shown beside the game"
eval "$(xdotool getwindowgeometry --shell "$game_window")"
menu_bar=$(( HEIGHT - game_area_height ))
[ "$menu_bar" -gt 5 ] && [ "$menu_bar" -lt 60 ] \
    || fail "the game window is $WIDTH x $HEIGHT: no room for a menu bar above a $game_area_height-pixel area"
echo "game window ${WIDTH}x${HEIGHT}, menu bar $menu_bar px"

# Three cards of the table's second row; a card already taken off by a 21 or
# still face up is not clickable and the click does nothing.
for column in 0 1 2; do
    step="turning the card at column $column of row 1"
    click "$game_window" "$(cell_x "$column")" $(( menu_bar + $(cell_y 1) ))
    answer_popups 15
    [ "$answered" -gt 0 ] && echo "  card $column: $answered message(s) answered"
done

step="stopping with やめる"
click "$game_window" "$stop_x" $(( menu_bar + stop_y ))
answer_popups 15
[ "$answered" -ge 1 ] || fail "no message after the stop"
is_viewable "$game_window" || fail "the game window closed after a stop"

step="戻る → タイトルに戻る"
before=$(unnamed_windows)
click "$game_window" 20 $(( menu_bar / 2 ))
# shellcheck disable=SC2086
wait_popup_menu 10 $before; popup=$window
xdotool key t || fail "pressing T in the menu"
wait_gone "$popup" 5
step="answering Yes to leaving the game"
wait_window '^Flipstakes$' 10 "$game_window" "$menu_window"; question=$window
press_return_in "$question"
wait_gone "$game_window" 10

step="main menu after the game"
wait_shown "$menu_window" 10

step="ＥＸＩＴ"
click "$menu_window" "$exit_x" "$exit_y"
wait_window '^Flipstakes$' 10 "$menu_window"; question=$window
step="answering Yes to ending the program"
press_return_in "$question"
expect_program_end 10

# ---------------------------------------------------------------------------
step="checking the files"
zeros=$(printf ',0%.0s' $(seq 29))
expect_line "$folder/Flipstakes.tdf" "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",2"
expect_line "$folder/Flipstakes0.tsd" "\"Aoi\",0$zeros"
expect_line "$folder/Flipstakes1.tsd" "\"Ken\",1$zeros"
left=$(cd "$folder" && ls -A | sort | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd Flipstakes1.tsd card flipstakes sound " ] \
    || fail "the program folder holds: $left"

no_process_left

echo "PASS in $(( $(millis) - started )) ms"
