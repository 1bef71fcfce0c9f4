#!/bin/bash
# Root's files of the 1.0 package: that version kept the settings and the
# player files beside its program in /usr/lib/flipstakes, where only root
# could write them. The package's copy of the game is unpacked into a
# temporary root, with such files in its usr/lib/flipstakes, and started
# without a display (QT_QPA_PLATFORM=offscreen) until it waits at its
# title:
#
#   as root   the files are copied, byte for byte, into root's own data
#             folder (~/.local/share/flipstakes), the former files and the
#             package's tree are left as they were;
#   as nobody (setpriv) nothing of root's is copied;
#
# and the package's postrm, run as dpkg runs it on a purge (DPKG_ROOT set
# to the temporary root), removes the game's files from the folder, and the
# folder with them unless something else lies in it; a removal without a
# purge leaves them. Needs root (exit 77 otherwise).
# Usage: carry_over_for_root.sh PACKAGE
set -u
deb=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: only root can run the package's copy as root"; exit 77; }
work=$(mktemp -d)
chmod 755 "$work"
game=""
cleanup() {
    if [ -n "$game" ]; then
        kill -KILL "$game" 2>/dev/null
        wait "$game" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$work/program.log" ] && tail -n 5 "$work/program.log" >&2; exit 1; }

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
dpkg-deb -e "$deb" "$work/control" || fail "dpkg-deb -e"
program="$work/root/usr/games/flipstakes"
former="$work/root/usr/lib/flipstakes"
mkdir -p "$former"
zeros=$(printf ',0%.0s' $(seq 29))
printf '"%s/card/standard/ura3.gif","%s/card/standard/",2\r\n' "$former" "$former" >"$former/Flipstakes.tdf"
printf '"Aoi",0%s\r\n' "$zeros" >"$former/Flipstakes0.tsd"
printf '"Ken",1%s\r\n' "$zeros" >"$former/Flipstakes1.tsd"
chmod 644 "$former"/*
listing() { (cd "$work/root" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(listing)

# Starts the packaged program as the given user (empty: root) with the home
# folder given, waits until it holds its data folder's lock and a moment
# more (the copying comes right after the lock), then ends it as a logout
# does.
run_until_title() {
    local user=$1 home=$2 as=()
    [ -n "$user" ] && as=(setpriv --reuid="$user" --regid="$user" --clear-groups)
    (cd / && exec "${as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$program") >"$work/program.log" 2>&1 &
    game=$!
    local waited
    for waited in $(seq 100); do
        [ -e "$home/.local/share/flipstakes/Flipstakes.lock" ] && break
        kill -0 "$game" 2>/dev/null || fail "the program ended at its start"
        sleep 0.1
    done
    [ -e "$home/.local/share/flipstakes/Flipstakes.lock" ] || fail "the program took no lock in 10 s"
    sleep 1
    kill -0 "$game" 2>/dev/null || fail "the program did not keep running"
    kill -TERM "$game"
    wait "$game" 2>/dev/null
    game=""
}

# Root finds root's players and card back.
mkdir -p "$work/root-home"
run_until_title "" "$work/root-home"
data="$work/root-home/.local/share/flipstakes"
for file in Flipstakes.tdf Flipstakes0.tsd Flipstakes1.tsd; do
    cmp -s "$former/$file" "$data/$file" || fail "root's $file was not carried over from usr/lib/flipstakes"
done
left=$(cd "$data" && ls -A | tr '\n' ' ')
[ "$left" = "Flipstakes.tdf Flipstakes0.tsd Flipstakes1.tsd " ] || fail "root's data folder holds: $left"
[ "$(listing)" = "$before" ] || fail "the package's tree changed:
$(diff <(printf '%s\n' "$before") <(listing))"

# Another user does not.
mkdir -p "$work/nobody-home"
chown 65534:65534 "$work/nobody-home"
run_until_title 65534 "$work/nobody-home"
found=$(cd "$work/nobody-home/.local/share/flipstakes" && ls -A | tr '\n' ' ')
[ -z "$found" ] || fail "another user's data folder holds root's files: $found"

# A removal keeps the files; a purge removes them, and the folder with
# them, or only them when something else lies there.
DPKG_ROOT="$work/root" sh "$work/control/postrm" remove || fail "postrm remove failed"
[ -f "$former/Flipstakes0.tsd" ] || fail "a removal without a purge removed root's 1.0 files"
touch "$former/Flipstakes1.tsd.a8Zq0c"
DPKG_ROOT="$work/root" sh "$work/control/postrm" purge || fail "postrm purge failed"
[ ! -e "$former" ] || fail "a purge left $(ls -A "$former" | tr '\n' ' ')in usr/lib/flipstakes"
mkdir -p "$former"
printf 'x' >"$former/Flipstakes0.tsd"
printf 'mine\n' >"$former/notes.txt"
DPKG_ROOT="$work/root" sh "$work/control/postrm" purge || fail "postrm purge failed"
[ "$(ls -A "$former")" = notes.txt ] || fail "a purge left $(ls -A "$former" | tr '\n' ' ')instead of notes.txt alone"
echo "PASS: root's 1.0 files carried over for root alone; a purge removes them"
