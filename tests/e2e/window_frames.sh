#!/bin/bash
# The frame of every window as a window manager sees it: the built program is
# played by keys under Xvfb with openbox through the main menu, the player
# selection, the registration (twice, to seat two players), the two-player
# table, its staff roll, the record viewer and the card-back chooser, and of
# each window xprop reads what the program asks for (_MOTIF_WM_HINTS: the
# boxes and functions; WM_NORMAL_HINTS: the smallest and largest size) and
# what openbox then allows (_NET_WM_ALLOWED_ACTIONS).
#
#   fixed (main menu, selection, record viewer, chooser, staff roll): a close
#     box and no minimise or maximise box, no resize handles; the smallest
#     and the largest size are the window's size; openbox allows neither
#     resizing nor maximising
#   game window: minimise and close boxes, no maximise box; resizable (no
#     largest size), and openbox lets it be resized
#   registration: the default frame, sizable with minimise, maximise and
#     close boxes
#
# Openbox gives every managed window a minimise box, and a resizable one a
# maximise box, whatever the program asks (it reads only the move and resize
# functions of _MOTIF_WM_HINTS): those two are checked in _MOTIF_WM_HINTS,
# for the window managers that follow them.
#
# Usage: window_frames.sh PROGRAM CARD_FOLDER SOUND_FOLDER
# Needs Xvfb, xdotool, openbox and xprop (x11-utils).

program_file=$1
card_folder=$2
sound_folder=$3

. "$(dirname "$0")/../support/x_session.sh"
session_begin 90
need_tools Xvfb xdotool openbox xprop xwininfo
[ -x "$program_file" ] || fail "no program at $program_file (build it first)"

make_work_folder flipstakes-frames
make_program_folder "$program_file" "$card_folder" "$sound_folder"
home="$work/home"
mkdir -p "$home"
start_xvfb

step="starting openbox"
(cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" openbox) >"$work/openbox.log" 2>&1 &
openbox_pid=$!
stop_openbox() { stop_pid "$openbox_pid"; }
before_stop=stop_openbox
for _ in $(seq 100); do
    xdotool search --classname openbox >/dev/null 2>&1 && break
    kill -0 "$openbox_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
    sleep 0.1
done

step="starting the program"
(cd "$folder" && exec env HOME="$home" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    QT_QPA_PLATFORM=xcb ./flipstakes) >"$work/program.log" 2>&1 &
game_pid=$!

keys() { # window key...
    local id=$1
    shift
    xdotool windowfocus --sync "$id" key --delay 40 "$@" || fail "pressing $* in window $id"
}

# _MOTIF_WM_HINTS bits: the functions and the decorations.
readonly MWM_FUNC_RESIZE=0x2 MWM_FUNC_MINIMIZE=0x8 MWM_FUNC_MAXIMIZE=0x10 MWM_FUNC_CLOSE=0x20
readonly MWM_DECOR_RESIZEH=0x4 MWM_DECOR_MINIMIZE=0x20 MWM_DECOR_MAXIMIZE=0x40

# Reads a window's frame as the window manager has it, once openbox has
# framed it (it sets _NET_WM_ALLOWED_ACTIONS then).
read_frame() { # id
    local id=$1 _ hints
    for _ in $(seq 50); do
        actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
        [[ $actions == *_NET_WM_ACTION_CLOSE* ]] && break
        sleep 0.1
    done
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
    IFS=, read -r mwm_flags mwm_functions mwm_decorations _ <<<"$hints"
    normal=$(xprop -id "$id" WM_NORMAL_HINTS)
    min_size=$(sed -n 's/.*program specified minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$normal")
    max_size=$(sed -n 's/.*program specified maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$normal")
    eval "$(xwininfo -id "$id" | sed -n 's/^ *Width: \([0-9]*\)/width=\1/p; s/^ *Height: \([0-9]*\)/height=\1/p')"
}

checked=0
problems=""
problem() { problems="$problems
  $what: $*"; }
has() { # bit value
    (( ($2 & $1) != 0 ))
}

# The checks of one window, after read_frame; `what` names it.
check_fixed() {
    has $MWM_FUNC_CLOSE "$mwm_functions" || problem "no close function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_MINIMIZE "$mwm_functions" && problem "minimise function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_MAXIMIZE "$mwm_functions" && problem "maximise function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_RESIZE "$mwm_functions" && problem "resize function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_DECOR_MINIMIZE "$mwm_decorations" && problem "minimise box in _MOTIF_WM_HINTS ($mwm_decorations)"
    has $MWM_DECOR_MAXIMIZE "$mwm_decorations" && problem "maximise box in _MOTIF_WM_HINTS ($mwm_decorations)"
    has $MWM_DECOR_RESIZEH "$mwm_decorations" && problem "resize handles in _MOTIF_WM_HINTS ($mwm_decorations)"
    [ "$min_size" = "$width by $height" ] && [ "$max_size" = "$width by $height" ] \
        || problem "WM_NORMAL_HINTS allow sizes from '$min_size' to '$max_size', the window is $width by $height"
    [[ $actions == *_NET_WM_ACTION_RESIZE* ]] && problem "openbox lets it be resized"
    [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]] && problem "openbox lets it be maximised"
    checked=$((checked + 1))
}
check_game_window() {
    has $MWM_FUNC_CLOSE "$mwm_functions" || problem "no close function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_MINIMIZE "$mwm_functions" || problem "no minimise function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_MAXIMIZE "$mwm_functions" && problem "maximise function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_FUNC_RESIZE "$mwm_functions" || problem "no resize function in _MOTIF_WM_HINTS ($mwm_functions)"
    has $MWM_DECOR_MINIMIZE "$mwm_decorations" || problem "no minimise box in _MOTIF_WM_HINTS ($mwm_decorations)"
    has $MWM_DECOR_MAXIMIZE "$mwm_decorations" && problem "maximise box in _MOTIF_WM_HINTS ($mwm_decorations)"
    [ -z "$max_size" ] || problem "WM_NORMAL_HINTS hold a largest size, $max_size"
    [[ $actions == *_NET_WM_ACTION_RESIZE* ]] || problem "openbox does not let it be resized"
    checked=$((checked + 1))
}
check_sizable_dialog() {
    for bit in $MWM_FUNC_CLOSE $MWM_FUNC_MINIMIZE $MWM_FUNC_MAXIMIZE $MWM_FUNC_RESIZE; do
        has "$bit" "$mwm_functions" || problem "function $bit missing from _MOTIF_WM_HINTS ($mwm_functions)"
    done
    [[ $actions == *_NET_WM_ACTION_RESIZE* ]] || problem "openbox does not let it be resized"
    checked=$((checked + 1))
}
frame() { # check id what
    what=$3
    read_frame "$2"
    echo "$what: _MOTIF_WM_HINTS $mwm_flags,$mwm_functions,$mwm_decorations;" \
        "sizes ${min_size:-any} to ${max_size:-any}; window $width by $height;" \
        "openbox allows ${actions#*= }" | sed 's/_NET_WM_ACTION_//g'
    "$1"
}

step="the title"
wait_window '^Form1$' 15; title=$window
keys "$title" space

step="the main menu"
wait_window '^Flipstakes$' 10; menu=$window
wait_gone "$title" 5
frame check_fixed "$menu" "main menu"

step="the player selection"
keys "$menu" Return
wait_window '^プレイヤーセレクト$' 10; selection=$window
frame check_fixed "$selection" "player selection"

step="the registration of Aoi"
keys "$selection" Return
wait_window '^プレイヤー登録$' 10; registration=$window
frame check_sizable_dialog "$registration" "registration"
xdotool type --delay 40 Aoi || fail "typing"
keys "$registration" Return
wait_gone "$registration" 10

step="seating Aoi, registering and seating Ken"
keys "$selection" Return Right Return
wait_window '^プレイヤー登録$' 10; registration=$window
xdotool type --delay 40 Ken || fail "typing"
keys "$registration" Return
wait_gone "$registration" 10
keys "$selection" Return

step="the two-player table"
wait_window '^Flipstakes$' 10 "$menu"; table=$window
frame check_game_window "$table" "two-player table"

step="the staff roll"
keys "$table" alt+s
wait_window '^スタッフロール$' 10; staff=$window
frame check_fixed "$staff" "staff roll"
keys "$staff" Escape
wait_gone "$staff" 10

step="back to the main menu"
keys "$table" alt+b t
wait_window '^Flipstakes$' 10 "$menu" "$table"; question=$window
keys "$question" Return
wait_gone "$table" 10

step="the record viewer"
keys "$menu" Down Down Return
wait_window '^歴戦の記録$' 10; record=$window
frame check_fixed "$record" "record viewer"
keys "$record" Escape
wait_gone "$record" 10

step="the card-back chooser"
keys "$menu" Down Return
wait_window '^カードの裏の絵$' 10; chooser=$window
frame check_fixed "$chooser" "card-back chooser"
keys "$chooser" Escape
wait_gone "$chooser" 10

step="ＥＸＩＴ"
keys "$menu" Escape
wait_window '^Flipstakes$' 10 "$menu"; question=$window
keys "$question" Return
expect_program_end 10

step="the frames"
[ "$checked" = 7 ] || fail "checked $checked windows, not 7"
[ -z "$problems" ] || fail "windows whose frame is not theirs:$problems"
no_process_left
echo "PASS: the seven windows' frames"
