#!/bin/bash
# Builds the Debian package as the README says, with
# `dpkg-buildpackage -us -uc -b`, in a clean copy of the source tree made in
# OUT_FOLDER (emptied first): the files git tracks, as they are in the
# working tree (every file but the build folders when the tree is not a git
# checkout). The source package is made from the same copy first, with
# dpkg-source, so that lintian can look at it too. The packages land in
# OUT_FOLDER, beside the copy, as dpkg-buildpackage puts them.
# Usage: build_package.sh SOURCE_FOLDER OUT_FOLDER VERSION
# DEB_BUILD_OPTIONS may be set; by default the build uses two processors. The
# build's own tests must have run and passed, unless DEB_BUILD_OPTIONS says
# nocheck, when none may have run.
set -eu
source_dir=$1
out=$2
version=$3
arch=$(dpkg --print-architecture)
fail() { echo "package build: $*" >&2; exit 1; }

rm -rf "$out"
copy="$out/flipstakes-$version"
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked files that exist (one deleted but not yet committed is left out).
    (cd "$source_dir" && git ls-files -z --cached | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
        | tar --null -T - -cf -) | tar -xf - -C "$copy"
else
    (cd "$source_dir" && tar --exclude='./build' --exclude='./build-*' --exclude='./.git' \
        --exclude='./obj-*' -cf - .) | tar -xf - -C "$copy"
fi
[ -x "$copy/debian/rules" ] || fail "no debian/rules in the copy of $source_dir"

log="$out/build.log"
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}"
started=$(date +%s)
(cd "$out" && dpkg-source --build "flipstakes-$version") >"$log" 2>&1 || {
    tail -n 15 "$log" >&2
    fail "dpkg-source could not make the source package (all of it in $log)"
}
(cd "$copy" && dpkg-buildpackage -us -uc -b) >>"$log" 2>&1 || {
    tail -n 15 "$log" >&2
    fail "dpkg-buildpackage failed (all of it in $log)"
}
for made in "flipstakes_${version}_$arch.deb" "flipstakes-dbgsym_${version}_$arch.deb" \
    "flipstakes_${version}_$arch.changes" "flipstakes_$version.dsc"; do
    [ -f "$out/$made" ] || fail "no $made; made: $(cd "$out" && ls)"
done
# The core and widget tests ran in the build and passed, unless nocheck
# asked for none; none of the tests that build this package ran in it.
tests_line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" || true)
case " $DEB_BUILD_OPTIONS " in
*" nocheck "*)
    [ -z "$tests_line" ] || fail "tests ran in a build with nocheck: $tests_line"
    ran="no tests (nocheck)"
    ;;
*)
    ran=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' <<<"$tests_line")
    [ "${ran:-0}" -ge 100 ] || fail "the build ran no core and widget tests, or not all passed: ${tests_line:-no test summary} (all of it in $log)"
    ran="$ran tests passed"
    ;;
esac
if grep -qE 'Test +#[0-9]+: (TheDebianPackage|ThePackagedCopy|Playing|InstallFor)' "$log"; then
    fail "the build ran tests that need the package, a display or a bus (all of it in $log)"
fi
# The copy with its build folder is no longer needed; the log stays.
rm -rf "$copy"
echo "package build: $out/flipstakes_${version}_$arch.deb and its -dbgsym package in $(( $(date +%s) - started )) s; $ran in the build"
