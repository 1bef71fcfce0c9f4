#!/bin/sh
# Sets up a Debian 12 machine for Flipstakes and builds it into ./build.
# Installs only the Debian packages that are missing, so a second run is quick.
set -eu
cd "$(dirname "$0")/.."

packages="g++ cmake ninja-build libgtest-dev
  clang-14 libclang-rt-14-dev llvm-14
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  fonts-ipaexfont-gothic fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-aoyagi-kouzan-t fonts-kouzan-mouhitsu fonts-motoya-l-maruberi fonts-reggae
  xvfb xauth xdotool imagemagick
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox
  dpkg-dev file lintian appstream desktop-file-utils"

# One query for all of them: a package that is not installed is missing.
# shellcheck disable=SC2086
installed=$(dpkg-query -W -f='${Package} ${Status}\n' $packages 2>/dev/null | sed -n 's/ install ok installed$//p')
missing=""
for p in $packages; do
  printf '%s\n' "$installed" | grep -qx "$p" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  echo "Installing:$missing"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

# Configured once; later builds re-run the configure step by themselves when
# a CMakeLists.txt or the list of source files changes.
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build
