#!/bin/sh
# Builds the Debian package from the build folder into OUT_FOLDER (emptied
# first), as `cmake --build build --target package` does, and names the one
# package it made: flipstakes_<version>_<arch>.deb.
# Usage: build_package.sh BUILD_FOLDER OUT_FOLDER VERSION
set -eu
build=$1
out=$2
version=$3
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    echo "package: cpack failed" >&2
    exit 1
}
arch=$(dpkg --print-architecture)
[ -f "$out/flipstakes_${version}_$arch.deb" ] || {
    echo "package: no flipstakes_${version}_$arch.deb; made: $(ls "$out")" >&2
    exit 1
}
rm -rf "$out/_CPack_Packages"
echo "package: $out/flipstakes_${version}_$arch.deb"
