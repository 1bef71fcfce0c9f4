#!/bin/sh
# Installs the game into a fresh prefix and checks what a player gets: the
# program with its data in one folder, a launcher that starts it, the desktop
# entry pointing at the launcher, and the icons.
set -eu
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
[ -x "$prefix/lib/flipstakes/flipstakes" ] || fail "no program in lib/flipstakes"
[ -f "$prefix/lib/flipstakes/card/standard/ura1.gif" ] || fail "no standard card set beside the program"
[ -f "$prefix/lib/flipstakes/card/card52.gif" ] || fail "no one-player faces beside the program"
[ -f "$prefix/lib/flipstakes/sound/card.wav" ] || fail "no card sound beside the program"
[ -x "$prefix/bin/flipstakes" ] || fail "no launcher in bin"
grep -qx "Exec=$prefix/bin/flipstakes" "$prefix/share/applications/flipstakes.desktop" || fail "desktop entry does not start the launcher"
grep -qx "Icon=flipstakes" "$prefix/share/applications/flipstakes.desktop" || fail "desktop entry names no icon"
for size in 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/flipstakes.png" ] || fail "no ${size}px icon"
done

# The launcher starts the installed program, which then waits at its title.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/flipstakes" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the launcher did not keep the game running (exit $status)"
echo "install check: ok"
