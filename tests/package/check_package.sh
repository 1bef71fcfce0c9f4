#!/bin/sh
# Checks the Debian package as a player's system would get it: its control
# fields and dependencies, every file it installs and their modes, lintian
# (no error and no warning), and the desktop entry and AppStream metainfo
# validated as software centres read them. The package is looked into and
# unpacked into a temporary folder, never installed.
# Usage: check_package.sh PACKAGE SOURCE_FOLDER
set -eu
deb=$1
source_dir=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = flipstakes ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6 libstdc++6 \
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipaexfont-gothic fonts-kouzan-mouhitsu \
    fonts-motoya-l-maruberi fonts-reggae qt6-translations-l10n; do
    printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$needed" \
        || fail "does not depend on $needed: $depends"
done

# Every file with its mode: the program and the launcher executable, the rest
# plain files; card/ and sound/ as in the source tree.
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort)
expected=$(
    {
        echo "-rwxr-xr-x ./usr/games/flipstakes"
        echo "-rwxr-xr-x ./usr/lib/flipstakes/flipstakes"
        (cd "$source_dir" && find card sound -type f) | sed 's|^|-rw-r--r-- ./usr/lib/flipstakes/|'
        echo "-rw-r--r-- ./usr/share/applications/flipstakes.desktop"
        echo "-rw-r--r-- ./usr/share/doc/flipstakes/changelog.gz"
        echo "-rw-r--r-- ./usr/share/doc/flipstakes/copyright"
        for size in 48 64 128 256; do
            echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/flipstakes.png"
        done
        echo "-rw-r--r-- ./usr/share/man/man6/flipstakes.6.gz"
        echo "-rw-r--r-- ./usr/share/metainfo/org.flipstakes.Flipstakes.metainfo.xml"
    } | sort
)
if [ "$actual" != "$expected" ]; then
    printf '%s\n' "$expected" >"$root/expected"
    printf '%s\n' "$actual" | diff "$root/expected" - >&2 || true
    fail "the package's files differ from the expected ones (above: - expected, + in the package)"
fi

# lintian: no error and no warning (it warns that it runs as root).
lintian --fail-on error,warning "$deb" >"$root/lintian.log" 2>&1 || {
    cat "$root/lintian.log" >&2
    fail "lintian found errors or warnings"
}
grep -v 'running with root privileges' "$root/lintian.log" || true

# The desktop entry and the metainfo, from the unpacked package.
dpkg-deb -x "$deb" "$root/unpacked"
entry="$root/unpacked/usr/share/applications/flipstakes.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=/usr/games/flipstakes' "$entry" || fail "the desktop entry does not start /usr/games/flipstakes"
grep -qx 'Path=/usr/lib/flipstakes' "$entry" || fail "the desktop entry does not start in the program's folder"
appstreamcli validate --no-net "$root/unpacked/usr/share/metainfo/org.flipstakes.Flipstakes.metainfo.xml" \
    || fail "the AppStream metainfo is not valid"
zcat "$root/unpacked/usr/share/doc/flipstakes/changelog.gz" | head -n 1 \
    | grep -q "^flipstakes ($(dpkg-deb -f "$deb" Version)) " || fail "the changelog does not start with this version"
echo "package check: ok"
