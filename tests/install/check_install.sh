#!/bin/sh
# Installs the game into a fresh prefix and checks what a player gets: the
# program with its data in one folder, a launcher that starts it in that
# folder, the desktop entry pointing at the launcher and the folder, the
# icons and the AppStream metainfo; that the install manifest lists every
# file installed; and that the uninstall script removes them all again while
# keeping the player's own files.
set -eu
build="$1"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
prefix=$(cd "$prefix" && pwd -P)
manifest="$build/install_manifest.txt"
saved=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    rm -rf "$prefix"
    # The manifest of the player's own install, from before this check.
    if [ -n "$saved" ]; then mv "$saved" "$manifest"; else rm -f "$manifest"; fi
}
if [ -f "$manifest" ]; then
    saved=$(mktemp)
    cp "$manifest" "$saved"
fi
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
folder="$prefix/lib/flipstakes"
entry="$prefix/share/applications/flipstakes.desktop"
[ -x "$folder/flipstakes" ] || fail "no program in lib/flipstakes"
[ -f "$folder/card/standard/ura1.gif" ] || fail "no standard card set beside the program"
[ -f "$folder/card/card52.gif" ] || fail "no one-player faces beside the program"
[ -f "$folder/sound/card.wav" ] || fail "no card sound beside the program"
[ -x "$prefix/bin/flipstakes" ] || fail "no launcher in bin"
[ ! -e "$prefix/games" ] || fail "the per-user install put a command in games/"
[ ! -e "$prefix/share/doc" ] || fail "the per-user install put the package's documents in share/doc"
grep -qx "Exec=$prefix/bin/flipstakes" "$entry" || fail "desktop entry does not start the launcher"
grep -qx "Path=$folder" "$entry" || fail "desktop entry does not start in the program's folder"
grep -qx "Icon=flipstakes" "$entry" || fail "desktop entry names no icon"
desktop-file-validate "$entry" || fail "desktop entry is not valid"
for size in 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/flipstakes.png" ] || fail "no ${size}px icon"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.flipstakes.Flipstakes.metainfo.xml" >/dev/null \
    || fail "AppStream metainfo is not valid"

# The manifest lists every file installed, and nothing else.
[ -f "$manifest" ] || fail "no install manifest"
listed=$(sort "$manifest")
found=$(find "$prefix" ! -type d | sort)
[ "$listed" = "$found" ] || fail "the manifest and the installed files differ:
$(printf '%s\n' "$listed" >"$prefix.listed"; printf '%s\n' "$found" | diff "$prefix.listed" - ; rm -f "$prefix.listed")"

# The launcher starts the installed program in its own folder, which then
# waits at its title; a player's files land beside it.
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: "$prefix/bin/flipstakes" >/dev/null 2>&1 &
game=$!
running=""
for _ in $(seq 100); do
    if [ "$(readlink "/proc/$game/exe" 2>/dev/null)" = "$folder/flipstakes" ]; then
        running=yes
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
done
[ -n "$running" ] || fail "the launcher did not start the program"
[ "$(readlink "/proc/$game/cwd")" = "$folder" ] \
    || fail "the program runs in $(readlink "/proc/$game/cwd"), not in its own folder"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the launcher did not keep the game running"
kill "$game"
wait "$game" 2>/dev/null || true
game=""

# Uninstalling removes every installed file, keeps the player's files and
# the program's folder that holds them, and removes the folders left empty.
printf 'player\r\n' >"$folder/Flipstakes0.tsd"
cmake -DMANIFEST="$manifest" -P "$source_dir/cmake/Uninstall.cmake" >/dev/null
left=$(find "$prefix" ! -type d)
[ "$left" = "$folder/Flipstakes0.tsd" ] || fail "after uninstalling, left: $left"
[ "$(find "$folder" -type d)" = "$folder" ] || fail "emptied folders of the program were left behind"
rm "$folder/Flipstakes0.tsd"
cmake -DMANIFEST="$manifest" -P "$source_dir/cmake/Uninstall.cmake" >/dev/null
[ ! -e "$folder" ] || fail "the emptied program folder was left behind"
echo "install check: ok"
