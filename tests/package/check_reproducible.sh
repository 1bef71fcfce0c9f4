#!/bin/sh
# Builds the Debian package a second time, from a fresh copy of the source
# tree in another folder, with another time zone and umask, at a later time
# and with DEB_BUILD_OPTIONS=nocheck (the first build ran the tests, this one
# neither builds nor runs them), and checks that both packages, the game and
# its -dbgsym, are the same bytes as the first build's.
# Usage: check_reproducible.sh SOURCE_FOLDER FIRST_PACKAGE_FOLDER SECOND_PACKAGE_FOLDER VERSION
set -eu
source_dir=$1
first=$2
second=$3
version=$4
arch=$(dpkg --print-architecture)
here=$(dirname "$0")
fail() { echo "reproducibility: $*" >&2; exit 1; }

for deb in "flipstakes_${version}_$arch.deb" "flipstakes-dbgsym_${version}_$arch.deb"; do
    [ -f "$first/$deb" ] || fail "no first build's $deb in $first"
done
(umask 002 && TZ=Asia/Tokyo DEB_BUILD_OPTIONS="parallel=2 nocheck" bash "$here/build_package.sh" "$source_dir" "$second" "$version")

differ=""
for deb in "flipstakes_${version}_$arch.deb" "flipstakes-dbgsym_${version}_$arch.deb"; do
    if cmp "$first/$deb" "$second/$deb"; then
        echo "reproducibility: $deb is the same bytes twice ($(sha256sum <"$first/$deb" | cut -c1-16)...)"
        continue
    fi
    differ="$differ $deb"
    if command -v diffoscope >/dev/null 2>&1; then
        diffoscope "$first/$deb" "$second/$deb" | head -n 80 >&2 || true
    else
        # Without diffoscope: the files whose listing or content differ.
        for build in "$first" "$second"; do
            dpkg-deb -I "$build/$deb" control >"$build/$deb.control" 2>/dev/null || true
            dpkg-deb --fsys-tarfile "$build/$deb" | tar -tv --full-time >"$build/$deb.listing"
            rm -rf "$build/$deb.x" && dpkg-deb -x "$build/$deb" "$build/$deb.x"
        done
        diff "$first/$deb.listing" "$second/$deb.listing" >&2 || true
        diff -r "$first/$deb.x" "$second/$deb.x" >&2 || true
    fi
done
[ -z "$differ" ] || fail "two builds from the same sources differ:$differ"
