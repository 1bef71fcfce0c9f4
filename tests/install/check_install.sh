#!/bin/sh
# Installs the game into a fresh prefix given at install time, as
# `cmake --install build --prefix ~/.local` does, and checks what a player
# gets: the stripped program in bin/, its data folder share/flipstakes marked
# as one user's, the desktop entry starting the program, the icons at every
# size, the AppStream metainfo and the manual page; that the program finds
# its data folder, also when its installed-for file is damaged, keeps the
# players' files there (those of a 1.0 install in the same prefix carried
# over) and starts in it; that the
# install manifest lists every file installed; and that the uninstall script
# removes them all again while keeping the player's own files.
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
program="$prefix/bin/flipstakes"
data="$prefix/share/flipstakes"
id=io.github.flipstakes.Flipstakes
entry="$prefix/share/applications/$id.desktop"
[ -x "$program" ] || fail "no program in bin"
# Stripped: no symbol table and no debugging sections.
if readelf -S -W "$program" | grep -Eq ' \.(symtab|debug_[a-z]+) '; then
    fail "the installed program is not stripped"
fi
[ "$(stat -c %s "$program")" -lt "$(stat -c %s "$build/flipstakes")" ] \
    || fail "the installed program is no smaller than the built one"
[ -f "$data/card/standard/ura1.gif" ] || fail "no standard card set in share/flipstakes"
[ -f "$data/card/card52.gif" ] || fail "no one-player faces in share/flipstakes"
[ -f "$data/sound/card.wav" ] || fail "no card sound in share/flipstakes"
[ "$(cat "$data/installed-for")" = user ] || fail "the install is not marked as one user's: $(cat "$data/installed-for")"
[ ! -e "$prefix/lib" ] || fail "the install put something into lib/: $(find "$prefix/lib")"
[ ! -e "$prefix/games" ] || fail "the per-user install put a command in games/"
[ ! -e "$prefix/share/doc" ] || fail "the per-user install put the package's documents in share/doc"
[ -f "$prefix/share/man/man6/flipstakes.6" ] || fail "no manual page"
grep -qx "Exec=$program" "$entry" || fail "desktop entry does not start the installed program"
grep -qx "Icon=$id" "$entry" || fail "desktop entry names no icon by the game's ID"
desktop-file-validate "$entry" || fail "desktop entry is not valid"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon: $(file "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || fail "AppStream metainfo is not valid"

# The manifest lists every file installed, and nothing else.
[ -f "$manifest" ] || fail "no install manifest"
listed=$(sort "$manifest")
found=$(find "$prefix" ! -type d | sort)
[ "$listed" = "$found" ] || fail "the manifest and the installed files differ:
$(printf '%s\n' "$listed" >"$prefix.listed"; printf '%s\n' "$found" | diff "$prefix.listed" - ; rm -f "$prefix.listed")"

# The game's 1.0, installed into the same prefix, kept its settings and
# players beside its program in lib/flipstakes: the first start finds them.
former="$prefix/lib/flipstakes"
mkdir -p "$former"
printf '"%s/card/standard/ura3.gif","%s/card/standard/",1\r\n' "$former" "$former" >"$former/Flipstakes.tdf"
printf '"Aoi",3,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n' >"$former/Flipstakes0.tsd"

# The installed program names its data folder as the folder for the
# settings and players too, whatever XDG_DATA_HOME says; it runs in that
# folder and waits at its title.
help=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME=/elsewhere "$program" --help) || fail "--help failed"
printf '%s\n' "$help" | grep -qxF "Card pictures and sound: $data" || fail "--help names another data folder: $help"
printf '%s\n' "$help" | grep -qxF "Settings and players:    $data" || fail "--help names another players' folder: $help"
# The same with its installed-for file removed, replaced by a FIFO or grown
# to 2 GiB: the copy is still one user's install, and it says so at once.
cp "$data/installed-for" "$prefix.installed-for"
for damage in removed fifo huge; do
    rm -f "$data/installed-for"
    case $damage in
    fifo) mkfifo "$data/installed-for" ;;
    huge) cp "$prefix.installed-for" "$data/installed-for" && truncate -s 2G "$data/installed-for" ;;
    esac
    started=$(date +%s%N)
    help=$(env -u DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME=/elsewhere timeout 10 "$program" --help) \
        || fail "--help failed with installed-for $damage"
    took=$(( ($(date +%s%N) - started) / 1000000 ))
    printf '%s\n' "$help" | grep -qxF "Settings and players:    $data" \
        || fail "with installed-for $damage, --help names another players' folder: $help"
    [ "$took" -lt 2000 ] || fail "with installed-for $damage, --help took $took ms"
done
rm -f "$data/installed-for"
mv "$prefix.installed-for" "$data/installed-for"
(cd / && exec env QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_HOME=/elsewhere \
    "$program" >/dev/null 2>&1) &
game=$!
running=""
for _ in $(seq 100); do
    if [ "$(readlink "/proc/$game/exe" 2>/dev/null)" = "$program" ]; then
        running=yes
        break
    fi
    kill -0 "$game" 2>/dev/null || break
    sleep 0.05
done
[ -n "$running" ] || fail "the program did not start"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the program did not keep running"
[ "$(readlink "/proc/$game/cwd")" = "$data" ] \
    || fail "the program runs in $(readlink "/proc/$game/cwd"), not in its data folder"
kill "$game"
wait "$game" 2>/dev/null || true
game=""
for file in Flipstakes.tdf Flipstakes0.tsd; do
    cmp -s "$former/$file" "$data/$file" || fail "the 1.0 install's $file was not carried to the data folder"
    rm "$data/$file"
done
rm -r "$prefix/lib"

# Uninstalling removes every installed file, keeps the player's files and
# the data folder that holds them, and removes the folders left empty.
printf 'player\r\n' >"$data/Flipstakes0.tsd"
uninstall() { cmake -DMANIFEST="$manifest" -DDATA_FOLDER=share/flipstakes -P "$source_dir/cmake/Uninstall.cmake" >/dev/null; }
uninstall
left=$(find "$prefix" ! -type d)
[ "$left" = "$data/Flipstakes0.tsd" ] || fail "after uninstalling, left: $left"
[ "$(find "$data" -type d)" = "$data" ] || fail "emptied folders of the data folder were left behind"
rm "$data/Flipstakes0.tsd"
uninstall
[ ! -e "$data" ] || fail "the emptied data folder was left behind"
echo "install check: ok"
