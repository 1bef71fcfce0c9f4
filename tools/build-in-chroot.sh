#!/bin/bash
# Builds the Debian package in a clean chroot of a Debian suite, as a sponsor
# does before an upload, and tests what it built:
#
#   1. debootstraps a minimal chroot of SUITE (unstable by default) from the
#      Debian mirror APT is configured with here;
#   2. installs build-essential and the package's Build-Depends there, and
#      builds it as a user of the chroot who is not root, with
#      `dpkg-buildpackage -us -uc -b` (its core and widget tests run in the
#      build), from the files git tracks, as they are in the working tree;
#   3. runs that suite's lintian on the packages (--pedantic -E -I
#      --display-experimental), appstreamcli validate --pedantic on the
#      AppStream metainfo and desktop-file-validate on the desktop entry;
#   4. runs the package's autopkgtest (debian/tests) with the chroot runner
#      in a second copy of the fresh chroot, which has no Build-Depends.
#
# Each step's log and the packages stay in WORK_FOLDER, with summary.txt:
# the compiler and Qt it built with, the time of each step, every compiler
# warning, the test results, lintian's tags and autopkgtest's results.
#
# Usage: tools/build-in-chroot.sh [SUITE [WORK_FOLDER]]
#   SUITE        unstable (the default), bookworm, or any suite the mirror has
#   WORK_FOLDER  emptied first; by default /var/tmp/flipstakes-chroot-SUITE
# Environment:
#   FLIPSTAKES_DEBIAN_MIRROR  the mirror (default: the first Debian mirror
#                             in APT's sources here, else deb.debian.org)
#   FLIPSTAKES_KEEP_CHROOTS=1 keep the two chroots (by default only the logs
#                             and the packages stay)
#   DEB_BUILD_OPTIONS         for the build (default parallel=2)
#
# Runs as root (debootstrap, chroot, mounts); needs debootstrap and
# autopkgtest. It takes about 20 minutes and 2 GB, and is not run by the
# test command: it is run by hand before an upload (see README.md).
set -u
suite=${1:-unstable}
work=${2:-/var/tmp/flipstakes-chroot-$suite}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

say() { echo "[$(date +%T)] $*"; }
fail() { say "FAILED: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: debootstrap, chroot and mount need it"
for tool in debootstrap autopkgtest dpkg-parsechangelog git; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (apt-get install debootstrap autopkgtest dpkg-dev git)"
done

# The first Debian mirror in APT's sources (deb822 or one-line), not the
# security archive.
configured_mirror() {
    {
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
            /^[[:space:]]*$/ { if (uri != "" && types ~ /(^| )deb( |$)/) print uri; uri = ""; types = ""; next }
            /^Types:/ { types = $0; sub(/^Types:[[:space:]]*/, "", types) }
            /^URIs:/ { uri = $2 }
            END { if (uri != "" && types ~ /(^| )deb( |$)/) print uri }'
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p'
    } | grep -v security | head -n 1
}
mirror=${FLIPSTAKES_DEBIAN_MIRROR:-$(configured_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

base="$work/chroot-build"
testbed="$work/chroot-test"
mounted=()
cleanup() {
    local m
    for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m"; done
    if [ "${FLIPSTAKES_KEEP_CHROOTS:-0}" != 1 ] && ! findmnt -rn -o TARGET | grep -q "^$work/"; then
        rm -rf "$base" "$testbed"
    fi
}
trap cleanup EXIT
mount_proc() { mount -t proc proc "$1/proc" && mounted+=("$1/proc"); }
in_chroot() { chroot "$base" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
as_builder() { # command line run in the source copy as the chroot's user
    chroot "$base" runuser -u builder -- env -i PATH=/usr/bin:/bin HOME=/build LANG=C.UTF-8 \
        DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}" sh -c "cd /build && $1"
}
step_started=0
step() { step_started=$(date +%s); say "$*"; }
took() { echo $(( $(date +%s) - step_started )); }

if findmnt -rn -o TARGET | grep -q "^$work/"; then fail "something is still mounted under $work"; fi
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
summary="$work/summary.txt"
note() { echo "$*" >>"$summary"; }
note "Flipstakes $version built in a clean $suite chroot from $mirror ($(date -u '+%Y-%m-%d %H:%M UTC'))"
started=$(date +%s)

# 1. The chroot. The mirror's copy of a suite may be a frozen one whose
# Release file has expired: apt is told not to refuse it (its signatures are
# still checked).
step "debootstrap $suite from $mirror into $base"
debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log"; fail "debootstrap (log: $work/debootstrap.log)"; }
cat >"$base/etc/apt/apt.conf.d/90flipstakes" <<'EOF'
Acquire::Check-Valid-Until "false";
APT::Install-Recommends "false";
EOF
echo "deb $mirror $suite main" >"$base/etc/apt/sources.list"
note "debootstrap: $(took) s"
cp -a "$base" "$testbed" || fail "copying the chroot for autopkgtest"
mount_proc "$base" || fail "mounting /proc in $base"

# 2. The build, from the tracked files, by a user who is not root.
step "installing build-essential and the Build-Depends"
tree="$work/source/flipstakes-$version"
mkdir -p "$tree" "$base/build"
(cd "$source_dir" && git ls-files -z --cached | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
    | tar --null -T - -cf -) | tar -xf - -C "$tree" || fail "copying the source tree"
cp -a "$tree" "$base/build/" || fail "copying the source tree into the chroot"
note "source: the files git tracks in $source_dir at $(git -C "$source_dir" describe --always --dirty 2>/dev/null)"
{
    in_chroot apt-get update &&
    in_chroot apt-get install -y build-essential &&
    in_chroot apt-get build-dep -y "/build/flipstakes-$version"
} >"$work/build-depends.log" 2>&1 || { tail -n 20 "$work/build-depends.log"; fail "installing the Build-Depends"; }
note "Build-Depends installed: $(took) s"
note "with: $(in_chroot g++ --version | head -n 1); $(in_chroot dpkg-query -W -f '${Package} ${Version}' qt6-base-dev); $(in_chroot dpkg-query -W -f '${Package} ${Version}' cmake); $(in_chroot dpkg-query -W -f '${Package} ${Version}' debhelper)"
in_chroot useradd --home-dir /build --no-create-home builder || fail "useradd"
chroot "$base" chown -R builder: /build || fail "chown"

step "dpkg-buildpackage -us -uc -b as the user builder"
as_builder "cd flipstakes-$version && dpkg-buildpackage -us -uc -b" >"$work/build.log" 2>&1
built=$?
note "build: $( [ $built = 0 ] && echo ok || echo FAILED ) in $(took) s (DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=2})"
warnings=$(grep -E ': warning: |^CMake Warning' "$work/build.log" | sort -u)
note "compiler and CMake warnings: $(if [ -n "$warnings" ]; then echo; echo "$warnings"; else echo none; fi)"
note "tests in the build: $(grep -E 'tests passed|tests failed|^Total Test time' "$work/build.log" | tr '\n' ' ')"
[ $built = 0 ] || { tail -n 30 "$work/build.log"; cat "$summary"; fail "the build (log: $work/build.log)"; }
cp "$base/build/"*.deb "$base/build/"*.changes "$base/build/"*.buildinfo "$work/" || fail "copying the packages out"
for deb in "$work"/*.deb; do note "built: $(basename "$deb") $(stat -c %s "$deb") bytes, sha256 $(sha256sum <"$deb" | cut -c1-16)..."; done

# 3. lintian of the suite, and its validators of the desktop entry and the
# AppStream metainfo.
step "lintian --pedantic -E -I --display-experimental, appstreamcli, desktop-file-validate"
in_chroot apt-get install -y lintian appstream desktop-file-utils >"$work/checkers-install.log" 2>&1 \
    || fail "installing lintian, appstream and desktop-file-utils"
as_builder "lintian --pedantic -E -I --display-experimental flipstakes_${version}_$arch.changes" >"$work/lintian.log" 2>&1
note "lintian $(in_chroot dpkg-query -W -f '${Version}' lintian): $(took) s, tags: $(grep -cE '^[EWIPXCON]: ' "$work/lintian.log")"
sed 's/^/  /' "$work/lintian.log" >>"$summary"
checks_failed=0
grep -qE '^[EW]: ' "$work/lintian.log" && checks_failed=1
as_builder "mkdir -p unpacked && dpkg-deb -x flipstakes_${version}_$arch.deb unpacked" || fail "unpacking the package"
as_builder "appstreamcli validate --pedantic --no-net unpacked/usr/share/metainfo/*.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || checks_failed=1
note "appstreamcli $(in_chroot dpkg-query -W -f '${Version}' appstream) validate --pedantic: $(tail -n 1 "$work/appstream.log")"
grep -E '^[EWIP]: ' "$work/appstream.log" | sed 's/^/  /' >>"$summary"
as_builder "desktop-file-validate unpacked/usr/share/applications/*.desktop" >"$work/desktop-file.log" 2>&1 || checks_failed=1
note "desktop-file-validate $(in_chroot dpkg-query -W -f '${Version}' desktop-file-utils): $(if [ -s "$work/desktop-file.log" ]; then cat "$work/desktop-file.log"; else echo "no message"; fi)"

# 4. autopkgtest, in the copy of the fresh chroot.
step "autopkgtest with the chroot runner"
mount_proc "$testbed" || fail "mounting /proc in $testbed"
autopkgtest --output-dir "$work/autopkgtest" --summary="$work/autopkgtest-summary" \
    "$work/flipstakes_${version}_$arch.deb" "$tree/" \
    -- chroot "$testbed" >"$work/autopkgtest.log" 2>&1
tested=$?
note "autopkgtest (exit status $tested): $(took) s"
sed 's/^/  /' "$work/autopkgtest-summary" >>"$summary" 2>/dev/null
note "whole run: $(( $(date +%s) - started )) s"
cat "$summary"
[ $tested = 0 ] || [ $tested = 2 ] || fail "autopkgtest (log: $work/autopkgtest.log)"
[ $checks_failed = 0 ] || fail "lintian found errors or warnings, or a validator refused a file"
say "done: $work"
