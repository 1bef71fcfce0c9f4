#!/bin/bash
# Plays the Debian package's copy of the game as a player of a system-wide
# install would, without installing it: the package is unpacked into a
# temporary root, and its launcher is started under an Xvfb of our own with
# a temporary HOME and XDG_DATA_HOME, the program's folder unwritable for
# it. The player registers "Aoi" under ID 0 and leaves with ＥＸＩＴ. Then
# the settings and the player file must lie in $XDG_DATA_HOME/flipstakes,
# the settings naming the card pictures of the unpacked copy, and the
# unpacked tree must be exactly as it was unpacked.
#
# Root may write into any folder whatever its mode, so when run by root the
# program runs as the user nobody (setpriv), or failing that in a mount
# namespace where the unpacked tree is mounted read-only (unshare); when
# neither works the check is skipped (exit 77).
#
# Usage: run_packaged_copy.sh PACKAGE
# Needs Xvfb and xdotool. Set FLIPSTAKES_PACKAGE_KEEP=1 to keep the folder.

set -u
deb=$1

step="setting up"
work=""
xvfb_pid=""
game_pid=""
watchdog_pid=""

fail() {
    echo "FAIL at step '$step': $*" >&2
    if [ -n "$work" ] && [ -s "$work/program.log" ]; then
        echo "--- program output ---" >&2
        cat "$work/program.log" >&2
    fi
    if [ -n "$work" ]; then
        FLIPSTAKES_PACKAGE_KEEP=1
        echo "kept: $work" >&2
    fi
    exit 1
}

cleanup() {
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ -n "$work" ] && [ "${FLIPSTAKES_PACKAGE_KEEP:-0}" != 1 ]; then
        chmod -R u+w "$work" 2>/dev/null
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'fail "the whole run took longer than 60 s"' USR1
trap 'exit 1' INT TERM

for tool in Xvfb xdotool dpkg-deb; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh installs it)"
done
[ -f "$deb" ] || fail "no package at $deb"

bash -c 'sleep 60 & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -USR1 '$$ >/dev/null 2>&1 &
watchdog_pid=$!

millis() { local micros=${EPOCHREALTIME/./}; echo $(( micros / 1000 )); }
centre() { echo $(( ($1 + $2 / 2) / 15 )); } # left-or-top width-or-height, twips to pixels

# frmTitle is one 5760 x 1380 box; frmCopyRight: lblBattle{1080, 1440, 2535,
# 495}, lblEnd{1080, 3600, 2535, 495}; frmSelect: lblJoinup{2640, 240, 1215,
# 615}; frmJoinup: txtName{240, 840, 3015, 270}, btnOK{3720, 720, 975, 495}.
title_x=$(centre 0 5760);     title_y=$(centre 0 1380)
start_x=$(centre 1080 2535);  start_y=$(centre 1440 495)
exit_x=$(centre 1080 2535);   exit_y=$(centre 3600 495)
joinup_x=$(centre 2640 1215); joinup_y=$(centre 240 615)
name_x=$(centre 240 3015);    name_y=$(centre 840 270)
ok_x=$(centre 3720 975);      ok_y=$(centre 720 495)

window=""
wait_window() { # pattern seconds [id to skip]
    local deadline=$(( $(millis) + $2 * 1000 )) id
    while :; do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended early"
        for id in $(timeout 1 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $1 ]] || continue
            [ "$id" = "${3:-}" ] && continue
            window=$id
            return 0
        done
        [ "$(millis)" -lt "$deadline" ] || fail "no window named '$1' after $2 s"
        sleep 0.05
    done
}
wait_gone() { # id seconds
    local deadline=$(( $(millis) + $2 * 1000 ))
    while xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; do
        [ "$(millis)" -lt "$deadline" ] || fail "window $1 still on screen after $2 s"
        sleep 0.05
    done
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "could not click window $1 at $2,$3"; }

# A listing of the unpacked tree: every entry with its type, size, mode and
# time of change.
listing() { (cd "$work/root" && find . -printf '%p %y %s %m %T@\n' | sort); }

step="unpacking the package"
work=$(mktemp -d "${TMPDIR:-/tmp}/flipstakes-package.XXXXXX") || fail "mktemp"
work=$(cd "$work" && pwd -P)
chmod 755 "$work"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
folder="$work/root/usr/lib/flipstakes"
launcher="$work/root/usr/games/flipstakes"
home="$work/home"
data="$home/data"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"

# Who runs the program, and how its folder is kept from it.
run_as=()
if [ "$(id -u)" -ne 0 ]; then
    chmod -R a-w "$work/root"
    how="as $(id -un), the unpacked tree made read-only"
elif setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    chown 65534:65534 "$home" "$work/runtime"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    how="as the user nobody, the unpacked tree owned by root"
elif unshare -m sh -c "mount --bind '$work/root' '$work/root' && mount -o remount,bind,ro '$work/root'" 2>/dev/null; then
    run_as=(unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' "$work/root")
    how="as root, the unpacked tree mounted read-only in a mount namespace of its own"
else
    echo "SKIP: running as root, and neither setpriv nor unshare can keep the program's folder unwritable here"
    exit 77
fi
before=$(listing)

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
echo "Xvfb on $DISPLAY; the program runs $how"

step="starting the packaged launcher"
(cd "$home" && exec "${run_as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    QT_QPA_PLATFORM=xcb "$launcher") >"$work/program.log" 2>&1 &
game_pid=$!

step="title window"
wait_window '^Form1$' 15; title=$window
[ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] \
    || fail "the program runs in $(readlink "/proc/$game_pid/cwd"), not in its own folder"
click "$title" "$title_x" "$title_y"

step="main menu"
wait_window '^Flipstakes$' 10; menu=$window
wait_gone "$title" 5

step="ＳＴＡＲＴ opens the player selection"
xdotool mousemove --window "$menu" "$start_x" "$start_y" mousedown 1 || fail "pressing ＳＴＡＲＴ"
wait_window '^プレイヤーセレクト$' 10; select=$window
xdotool mouseup 1

step="登録 opens the registration"
click "$select" "$joinup_x" "$joinup_y"
wait_window '^プレイヤー登録$' 10; joinup=$window
step="typing the name Aoi"
click "$joinup" "$name_x" "$name_y"
xdotool key ctrl+a type --delay 30 Aoi || fail "typing"
step="ＯＫ registers Aoi"
click "$joinup" "$ok_x" "$ok_y"
wait_gone "$joinup" 10
[ -f "$data/flipstakes/Flipstakes0.tsd" ] || fail "no player file in $data/flipstakes after ＯＫ"

step="closing the selection"
xdotool windowfocus --sync "$select" key Escape || fail "pressing Escape"
wait_gone "$select" 10

step="ＥＸＩＴ"
click "$menu" "$exit_x" "$exit_y"
wait_window '^Flipstakes$' 10 "$menu"; question=$window
xdotool windowfocus --sync "$question" key Return || fail "answering Yes"
for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$game_pid" 2>/dev/null && fail "the program is still running 10 s after ＥＸＩＴ"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"

step="checking the files"
crlf=$(printf '\r')
zeros=$(printf ',0%.0s' $(seq 29))
expect_file() { # name expected-line
    local actual
    [ -f "$data/flipstakes/$1" ] || fail "$1 is missing from $data/flipstakes"
    actual=$(cat "$data/flipstakes/$1"; echo x)
    actual=${actual%x}
    [ "$actual" = "$2$crlf"$'\n' ] || fail "$1 holds '$actual', expected '$2' and CR LF"
}
expect_file Flipstakes.tdf "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",1"
expect_file Flipstakes0.tsd "\"Aoi\",0$zeros"
left=$(cd "$data/flipstakes" && ls -A | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd " ] || fail "the data folder holds: $left"
[ "$(stat -c %a "$data/flipstakes")" = 700 ] || fail "the data folder has mode $(stat -c %a "$data/flipstakes")"
after=$(listing)
[ "$before" = "$after" ] || fail "the unpacked tree changed:
$(diff <(printf '%s\n' "$before") <(printf '%s\n' "$after"))"
echo "PASS: the files are in \$XDG_DATA_HOME/flipstakes and the program's folder is untouched"
