#!/bin/bash
# Plays the Debian package's copy of the game as a system-wide install runs
# it, without installing it: the package is unpacked into a temporary root,
# and its program is started under an Xvfb of our own with a fresh HOME. The
# player registers "Aoi" under ID 0 and leaves with ＥＸＩＴ. Then the
# settings and the player file must lie in the player's own data folder, the
# settings naming the card pictures of the unpacked copy, and the unpacked
# tree must be exactly as it was unpacked. Two ways, by the second argument:
#
#   player  a player who cannot write into the tree, as on an installed
#           system, with XDG_DATA_HOME set: the files go to
#           $XDG_DATA_HOME/flipstakes. When run by root the program runs as
#           the user nobody (setpriv), or failing that in a mount namespace
#           where the unpacked tree is mounted read-only (unshare); when
#           neither works the check is skipped (exit 77).
#   root    root, who may write anywhere, the tree as the package leaves it
#           (no one's to write but root's), XDG_DATA_HOME unset: the files go
#           to ~/.local/share/flipstakes, and nothing into the tree, though
#           nothing would stop it. Skipped (exit 77) when not run by root.
#
# Usage: run_packaged_copy.sh PACKAGE player|root
# Needs Xvfb and xdotool. Set FLIPSTAKES_PACKAGE_KEEP=1 to keep the folder.

set -u
deb=$1
who=$2

. "$(dirname "$0")/../support/x_session.sh"
keep_variable=FLIPSTAKES_PACKAGE_KEEP
session_begin 60
need_tools Xvfb xdotool dpkg-deb
[ -f "$deb" ] || fail "no package at $deb"

# A listing of the unpacked tree: every entry with its type, size, mode and
# time of change.
listing() { (cd "$work/root" && find . -printf '%p %y %s %m %T@\n' | sort); }

step="unpacking the package"
make_work_folder flipstakes-package
chmod 755 "$work"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
folder="$work/root/usr/share/flipstakes"
program="$work/root/usr/games/flipstakes"
home="$work/home"
mkdir -p "$home" || fail "mkdir $home"

# Who runs the program, how its tree is kept from it, and where its files go.
run_as=()
environment=()
case "$who" in
player)
    data="$home/data/flipstakes"
    environment=(XDG_DATA_HOME="$home/data")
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
    ;;
root)
    if [ "$(id -u)" -ne 0 ]; then
        echo "SKIP: only root can show that the game does not write where it could"
        exit 77
    fi
    data="$home/.local/share/flipstakes"
    # As dpkg installs it: root's, not writable by anyone else; root may
    # still write there.
    chown -R 0:0 "$work/root"
    chmod -R go-w "$work/root"
    how="as root with a fresh HOME, the unpacked tree writable by root"
    ;;
*)
    fail "say who runs the program: player or root, not '$who'"
    ;;
esac
before=$(listing)

start_xvfb
echo "Xvfb on $DISPLAY; the program runs $how"

step="starting the packaged program"
(cd "$home" && exec "${run_as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    "${environment[@]}" XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    FLIPSTAKES_TEST_RUN="$FLIPSTAKES_TEST_RUN" \
    QT_QPA_PLATFORM=xcb "$program") >"$work/program.log" 2>&1 &
game_pid=$!

step="title window"
wait_window '^Form1$' 15; title=$window
[ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] \
    || fail "the program runs in $(readlink "/proc/$game_pid/cwd"), not in its data folder"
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
[ -f "$data/Flipstakes0.tsd" ] || fail "no player file in $data after ＯＫ"

step="closing the selection"
xdotool windowfocus --sync "$select" key Escape || fail "pressing Escape"
wait_gone "$select" 10

step="ＥＸＩＴ"
click "$menu" "$exit_x" "$exit_y"
wait_window '^Flipstakes$' 10 "$menu"; question=$window
press_return_in "$question"
expect_program_end 10

step="checking the files"
zeros=$(printf ',0%.0s' $(seq 29))
expect_line "$data/Flipstakes.tdf" "\"$folder/card/standard/ura1.gif\",\"$folder/card/standard/\",1"
expect_line "$data/Flipstakes0.tsd" "\"Aoi\",0$zeros"
left=$(cd "$data" && ls -A | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd " ] || fail "the data folder holds: $left"
[ "$(stat -c %a "$data")" = 700 ] || fail "the data folder has mode $(stat -c %a "$data")"
after=$(listing)
[ "$before" = "$after" ] || fail "the unpacked tree changed:
$(diff <(printf '%s\n' "$before") <(printf '%s\n' "$after"))"
no_process_left
echo "PASS: run $how, the files are in $data and the package's tree is untouched"
