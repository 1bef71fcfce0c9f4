#!/bin/bash
# Checks the Debian package as a Debian reviewer and a player's system see
# it: the control fields and dependencies, every file it installs with its
# mode, the -dbgsym package, lintian on the binary and source packages (no
# error and no warning; the info and pedantic tags it leaves are listed),
# the distribution's hardening in the program, the desktop entry, the
# AppStream metainfo and the manual page as their own validators read them,
# the unpacked program's answer to --help, and its English built in.
# Nothing is installed.
# Usage: check_package.sh PACKAGE_FOLDER SOURCE_FOLDER VERSION
set -u
out=$1
source_dir=$2
version=$3
arch=$(dpkg --print-architecture)
deb="$out/flipstakes_${version}_$arch.deb"
dbgsym="$out/flipstakes-dbgsym_${version}_$arch.deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "package check: $*" >&2; failed=1; }
id=io.github.flipstakes.Flipstakes
[ -f "$deb" ] && [ -f "$dbgsym" ] || { echo "package check: no packages in $out: $(ls "$out")" >&2; exit 1; }

# Control fields. Depends: the libraries the program links and the two fonts
# the windows cannot do without; the other fonts and Qt's translations are
# recommended.
field() { dpkg-deb -f "$deb" "$1"; }
names() { printf '%s\n' "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort; }
[ "$(field Package)" = flipstakes ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version (debian/changelog and CMakeLists.txt differ)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Architecture)" = "$arch" ] || fail "architecture $(field Architecture)"
expected_depends="fonts-ipaexfont-gothic fonts-ipafont-gothic libc6 libgcc-s1 libqt6core6 libqt6dbus6 libqt6gui6 libqt6multimedia6 libqt6widgets6 libstdc++6 libxcb1"
[ "$(names "$(field Depends)" | tr '\n' ' ')" = "$expected_depends " ] \
    || fail "depends on $(field Depends), not on $expected_depends"
expected_recommends="fonts-ipafont-mincho fonts-kouzan-mouhitsu fonts-motoya-l-maruberi fonts-reggae qt6-translations-l10n"
[ "$(names "$(field Recommends)" | tr '\n' ' ')" = "$expected_recommends " ] \
    || fail "recommends $(field Recommends), not $expected_recommends"

# Every file with its mode: the program in games/, its data in
# share/flipstakes, nothing in lib/.
listing() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $1, $6 }' | sort; }
expected=$(
    {
        echo "-rwxr-xr-x ./usr/games/flipstakes"
        (cd "$source_dir" && find card sound -type f) | sed 's|^|-rw-r--r-- ./usr/share/flipstakes/|'
        echo "-rw-r--r-- ./usr/share/flipstakes/installed-for"
        echo "-rw-r--r-- ./usr/share/applications/$id.desktop"
        echo "-rw-r--r-- ./usr/share/doc/flipstakes/changelog.gz"
        echo "-rw-r--r-- ./usr/share/doc/flipstakes/NEWS.Debian.gz"
        echo "-rw-r--r-- ./usr/share/doc/flipstakes/copyright"
        for size in 16 22 24 32 48 64 128 256; do
            echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        done
        echo "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
        echo "-rw-r--r-- ./usr/share/man/man6/flipstakes.6.gz"
        echo "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    } | sort
)
actual=$(listing "$deb")
if [ "$actual" != "$expected" ]; then
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") >&2
    fail "the package's files differ from the expected ones (above: < expected, > in the package)"
fi
# The -dbgsym package: the program's debugging symbols under its build ID.
dpkg-deb -x "$deb" "$root/unpacked"
program="$root/unpacked/usr/games/flipstakes"
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
expected_dbgsym="-rw-r--r-- ./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
lrwxrwxrwx ./usr/share/doc/flipstakes-dbgsym"
[ "$(listing "$dbgsym")" = "$expected_dbgsym" ] \
    || fail "the -dbgsym package holds $(listing "$dbgsym"), not the program's symbols (build ID $build_id)"

# Built with the distribution's flags: hardening, stripped.
readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent"
readelf -d "$program" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "the program is not linked with immediate binding"
readelf -l "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -Eq '__[a-z_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"
readelf -S -W "$program" | grep -Eq ' \.(symtab|debug_[a-z]+) ' && fail "the program is not stripped"

# lintian on both packages and the source package: no error and no warning.
(cd "$out" && lintian --pedantic -E -I "flipstakes_${version}_$arch.changes" "flipstakes_$version.dsc") \
    >"$root/lintian.log" 2>&1
tags=$(grep -E '^[EWIPXCON]: ' "$root/lintian.log")
others=$(grep -vE '^[EWIPXCON]: |^running with root privileges is not recommended!$' "$root/lintian.log")
[ -z "$others" ] || fail "lintian said: $others"
if grep -qE '^[EW]: ' <<<"$tags"; then
    fail "lintian found errors or warnings:
$(grep -E '^[EW]: ' <<<"$tags")"
fi
echo "lintian tags left: ${tags:-none}"

# The desktop entry, the metainfo and the manual page, from the unpacked
# package, by their own validators.
entry="$root/unpacked/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=/usr/games/flipstakes' "$entry" || fail "the desktop entry does not start /usr/games/flipstakes"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icons by the game's ID"
grep -qx 'Name\[ja\]=フリップステークス' "$entry" || fail "the desktop entry has no Japanese name"
metainfo="$root/unpacked/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >"$root/appstream.log" 2>&1 \
    || { cat "$root/appstream.log" >&2; fail "the AppStream metainfo is not valid"; }
grep -E '^[EWIP]: ' "$root/appstream.log" | sed 's/^/appstream: /'
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
# The developer as AppStream 1.x wants it (bookworm's 0.16 reads the block
# as an unknown tag, an info), and not the older developer_name.
tr -s ' \n' ' ' <"$metainfo" | grep -Eq '<developer id="[a-z0-9.]+"> ?<name>[^<]+</name> ?</developer>' \
    || fail "the metainfo has no <developer> block with an id and a name"
grep -q '<developer_name>' "$metainfo" && fail "the metainfo still has <developer_name>"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch the desktop entry"
grep -A1 '<replaces>' "$metainfo" | grep -q '<id>org.flipstakes.Flipstakes</id>' \
    || fail "the metainfo does not name the ID of 1.0 it replaces"
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "the ${size}px icon is $(file -b "$icon")"
done
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/unpacked/usr/share/man/man6/flipstakes.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page renders with warnings: $man_warnings"
zcat "$root/unpacked/usr/share/doc/flipstakes/NEWS.Debian.gz" | head -n 1 | grep -q "^flipstakes ($version) " \
    || fail "the NEWS file does not start with this version"
zcat "$root/unpacked/usr/share/doc/flipstakes/changelog.gz" | head -n 1 | grep -q "^flipstakes ($version) " \
    || fail "the changelog does not start with this version"

# The unpacked program finds its data folder from its own place and, as a
# copy for the whole system, names the player's folder for the players.
data="$root/unpacked/usr/share/flipstakes"
[ "$(cat "$data/installed-for")" = system ] || fail "the package is not marked as a copy for the system"
help=$(env -i PATH=/usr/bin:/bin HOME=/home/someone XDG_DATA_HOME=/xdg "$program" --help) || fail "--help failed"
grep -qxF "Card pictures and sound: $data" <<<"$help" || fail "--help names another data folder: $help"
grep -qxF "Settings and players:    /xdg/flipstakes" <<<"$help" || fail "--help names another players' folder: $help"

# The game's English is built into the program: the resources keep the name
# of :/i18n/flipstakes_en.qm in UTF-16.
/usr/bin/python3 -c 'import sys; sys.exit("flipstakes_en.qm".encode("utf-16-be") not in open(sys.argv[1], "rb").read())' \
    "$program" || fail "the program holds no English (flipstakes_en.qm)"

[ "$failed" = 0 ] && echo "package check: ok ($(field Installed-Size) KB installed)"
exit "$failed"
