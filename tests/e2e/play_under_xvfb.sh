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
# Needs Xvfb and xdotool (tools/setup.sh installs them). Each step waits a
# bounded time and a failure names the step; the whole run ends itself well
# within a minute. Set FLIPSTAKES_E2E_KEEP=1 to keep the program folder.
#
# Nothing it starts outlives it: the program runs without a D-Bus session bus
# (else Qt would have one launched that stays), and at the end no process
# that carries this run's mark in its environment may be left.

set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM CARD_FOLDER SOUND_FOLDER" >&2
    exit 2
fi
program_file=$1
card_folder=$2
sound_folder=$3

step="setting up"
work=""
xvfb_pid=""
game_pid=""
watchdog_pid=""
# Every process started from here on inherits the mark, and so does whatever
# those start in turn, daemons included.
export FLIPSTAKES_E2E_RUN="$$.${EPOCHREALTIME/./}"

# The processes that carry the mark, other than this script (and the
# subshell it may be called in), one per line as "pid command"; the pids are
# also kept in marked_pids.
marked_pids=""
marked_processes() {
    local file pid
    marked_pids=""
    # The list of files is formed before grep starts, so grep is not in it.
    grep -lsxzF "FLIPSTAKES_E2E_RUN=$FLIPSTAKES_E2E_RUN" /proc/[0-9]*/environ >"$marked_list" || true
    while read -r file; do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
        marked_pids="$marked_pids $pid"
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done <"$marked_list"
}
marked_list=$(mktemp) || exit 1

fail() {
    echo "FAIL at step '$step': $*" >&2
    if [ -n "$work" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null \
            && echo "screen at the failure: $work/failure.png" >&2
    fi
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- windows on screen ---" >&2
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
                "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/ *Geometry: //p')" >&2
        done
    fi
    if [ -n "$work" ] && [ -s "$work/program.log" ]; then
        echo "--- program output ---" >&2
        cat "$work/program.log" >&2
    fi
    if [ -n "$work" ]; then
        FLIPSTAKES_E2E_KEEP=1
        echo "kept: $work" >&2
    fi
    exit 1
}

cleanup() {
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    # Whatever was left behind by a failed run.
    marked_processes >/dev/null
    # shellcheck disable=SC2086
    [ -n "$marked_pids" ] && kill $marked_pids 2>/dev/null
    rm -f "$marked_list"
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ -n "$work" ] && [ "${FLIPSTAKES_E2E_KEEP:-0}" != 1 ]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'fail "the whole run took longer than 45 s"' USR1
trap 'exit 1' INT TERM

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 \
        || fail "$tool is missing (apt-get install xvfb xdotool; tools/setup.sh installs them)"
done
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"
[ -d "$card_folder" ] || fail "no card folder at $card_folder"
[ -d "$sound_folder" ] || fail "no sound folder at $sound_folder"

# The whole run is bounded: a watchdog ends it (with the clean-up) after 45 s.
# It takes its sleep with it when it is ended, and holds no output open.
bash -c 'sleep 45 & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -USR1 '$$ >/dev/null 2>&1 &
watchdog_pid=$!

# ---------------------------------------------------------------------------
# Layout, from the windows' constant tables (twips; 15 twips to the pixel).
# A point is the middle of a control's box, relative to its window's inner
# area. Without a window manager a window's X geometry is its inner area, the
# menu bar included for the game window.
centre_x() { echo $(( ($1 + $2 / 2) / 15 )); } # left width
centre_y() { echo $(( ($1 + $2 / 2) / 15 )); } # top height

# frmTitle: all of it is picMain; the window is one frame box, 5760 x 1380.
title_x=$(centre_x 0 5760);       title_y=$(centre_y 0 1380)
# frmCopyRight: lblBattle{1080, 1440, 2535, 495}, lblEnd{1080, 3600, 2535, 495}.
start_x=$(centre_x 1080 2535);    start_y=$(centre_y 1440 495)
exit_x=$(centre_x 1080 2535);     exit_y=$(centre_y 3600 495)
# frmSelect: lblSelect{1080, 240, 1215, 615}, lblJoinup{2640, 240, 1215, 615},
# lblNext{4080, 240, 615, 615}.
select_x=$(centre_x 1080 1215);   select_y=$(centre_y 240 615)
joinup_x=$(centre_x 2640 1215);   joinup_y=$(centre_y 240 615)
next_x=$(centre_x 4080 615);      next_y=$(centre_y 240 615)
# frmJoinup: txtName{240, 840, 3015, 270}, btnOK{3720, 720, 975, 495}.
name_x=$(centre_x 240 3015);      name_y=$(centre_y 840 270)
ok_x=$(centre_x 3720 975);        ok_y=$(centre_y 720 495)
# frmMain, below the menu bar: the table cell at grid column c and row r is
# {240 + 840c, 480 + 1080r, 615, 900}; imgEnd{8280, 5880, 1245, 765}. The
# area below the menu bar is as tall as its lowest control, Label3{7440,
# 7800, 2895, 255}, plus an 8-pixel margin (the window's nominal outer height
# less a Windows frame is smaller), so the menu bar is the rest of the window.
game_area_height=$(( (7800 + 255) / 15 + 8 ))
cell_x() { centre_x $(( 240 + 840 * $1 )) 615; }
cell_y() { centre_y $(( 480 + 1080 * $1 )) 900; }
stop_x=$(centre_x 8280 1245);     stop_y=$(centre_y 5880 765)
# frmBonus: a click on the panel itself (its top left corner, outside every
# label) closes it.
bonus_x=4;                        bonus_y=4

# ---------------------------------------------------------------------------
# Waiting and clicking.

millis() { local micros=${EPOCHREALTIME/./}; echo $(( micros / 1000 )); }

program_alive() {
    kill -0 "$game_pid" 2>/dev/null
}

# The ids of the visible windows whose name matches the pattern, or nothing.
# xdotool matches names without regard to case, and Qt's popup menus carry the
# program's name "flipstakes": the case is checked here.
visible() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $1 ]] && echo "$id"
    done
}

# Waits for a visible window whose name matches the pattern and whose id is
# not among the ones given after it; sets window to its id.
window=""
wait_window() { # pattern seconds [ids to skip...]
    local pattern=$1 seconds=$2 id skip
    shift 2
    local deadline=$(( $(millis) + seconds * 1000 ))
    while :; do
        program_alive || fail "the program ended early"
        # --sync returns at once when the window is there; the timeout bounds it.
        for id in $(timeout 1 xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $pattern ]] || continue
            window=$id
            for skip in "$@"; do [ "$id" = "$skip" ] && window=""; done
            [ -n "$window" ] && return 0
        done
        [ "$(millis)" -lt "$deadline" ] || fail "no window named '$pattern' after ${seconds} s"
        sleep 0.05
    done
}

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

is_viewable() {
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

# Waits until the window is no longer on screen (hidden or destroyed).
wait_gone() { # id seconds
    local deadline=$(( $(millis) + $2 * 1000 ))
    while is_viewable "$1"; do
        [ "$(millis)" -lt "$deadline" ] || fail "window $1 still on screen after $2 s"
        sleep 0.05
    done
}

# Waits until the window is on screen again.
wait_shown() { # id seconds
    local deadline=$(( $(millis) + $2 * 1000 ))
    until is_viewable "$1"; do
        program_alive || fail "the program ended early"
        [ "$(millis)" -lt "$deadline" ] || fail "window $1 not on screen after $2 s"
        sleep 0.05
    done
}

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "could not click window $1 at $2,$3"
}

press_return_in() { # window
    xdotool windowfocus --sync "$1" key Return 2>/dev/null || fail "could not press Return in window $1"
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
work=$(mktemp -d "${TMPDIR:-/tmp}/flipstakes-e2e.XXXXXX") || fail "mktemp"
work=$(cd "$work" && pwd -P) # the program sees its folder with links resolved
folder="$work/program"
mkdir -p "$folder" "$work/runtime" && chmod 700 "$work/runtime" || fail "mkdir"
cp "$program_file" "$folder/flipstakes" || fail "copying the program"
ln -s "$(cd "$card_folder" && pwd -P)" "$folder/card" || fail "linking card/"
ln -s "$(cd "$sound_folder" && pwd -P)" "$folder/sound" || fail "linking sound/"

step="starting Xvfb"
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb gave no display number within 5 s"
export DISPLAY=":$(head -n 1 "$work/display")"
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
for _ in $(seq 200); do
    program_alive || break
    sleep 0.05
done
program_alive && fail "the program is still running 10 s after ＥＸＩＴ was answered Yes"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"

# ---------------------------------------------------------------------------
step="checking the files"
crlf=$(printf '\r')
zeros=$(printf ',0%.0s' $(seq 29))
expect_file() { # name expected-line
    local actual
    [ -f "$folder/$1" ] || fail "$1 is missing"
    actual=$(cat "$folder/$1"; echo x) # keep the line end
    actual=${actual%x}
    [ "$actual" = "$2$crlf"$'\n' ] || fail "$1 holds '$actual', expected '$2' and CR LF"
}
expect_file Flipstakes.tdf "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",2"
expect_file Flipstakes0.tsd "\"Aoi\",0$zeros"
expect_file Flipstakes1.tsd "\"Ken\",1$zeros"
left=$(cd "$folder" && ls -A | sort | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd Flipstakes1.tsd card flipstakes sound " ] \
    || fail "the program folder holds: $left"

step="no process left behind"
kill "$watchdog_pid" 2>/dev/null
wait "$watchdog_pid" 2>/dev/null
watchdog_pid=""
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
# A process that is ending may still be listed for a moment.
for _ in $(seq 40); do
    left=$(marked_processes)
    [ -z "$left" ] && break
    sleep 0.05
done
[ -z "$left" ] || fail "processes started by this run are still running:
$left"

echo "PASS in $(( $(millis) - started )) ms"
