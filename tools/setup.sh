#!/bin/sh
# Sets up a Debian 12 machine for Flipstakes and builds it into ./build.
#
#   tools/setup.sh          what building and playing the game need; a build
#                           folder configured here builds the game alone
#   tools/setup.sh --tests  that, and what the tests need; the build folder
#                           then builds the tests and tools too
#
# Installs only the Debian packages that are missing, so a second run is quick.
set -eu
cd "$(dirname "$0")/.."

tests=""
tests_and_tools=OFF
case "${1:-}" in
  "") ;;
  --tests) tests=yes; tests_and_tools=ON ;;
  *) echo "Usage: tools/setup.sh [--tests]" >&2; exit 2 ;;
esac

# One line per need; what follows a "#" is a comment.
packages() { sed 's/#.*//' | tr -s ' \n' '  '; }

# Building and playing.
play_packages=$(packages <<'EOF'
g++ cmake ninja-build                                  # compiler and build tools
qt6-base-dev qt6-multimedia-dev libxcb1-dev            # Qt, and X11 for the window frames
qt6-translations-l10n                                  # はい/いいえ on the message boxes
qt6-tools-dev qt6-l10n-tools                           # the game's English (lrelease)
fonts-ipafont-gothic fonts-ipafont-mincho              # the fonts the windows name
fonts-ipaexfont-gothic                                 # the fallback for every face
fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t            # the brush face
fonts-motoya-l-maruberi fonts-reggae
EOF
)

# The tests, in addition.
test_packages=$(packages <<'EOF'
libgtest-dev                                           # the core and widget tests
clang-14 libclang-rt-14-dev llvm-14                    # the checked build (tools/check-sanitized.sh)
xvfb xauth xdotool imagemagick                         # the tests that play under an X server
locales                                                # the English and EUC-JP locales the tests make
dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0   # the screen reader's client
orca speech-dispatcher speech-dispatcher-espeak-ng openbox      # Orca speaking on a private desktop
x11-utils                                              # xprop: the window frames under openbox
dpkg-dev build-essential debhelper lintian             # building and checking the Debian package
file man-db appstream desktop-file-utils               # the validators of its files
EOF
)

packages=$play_packages
[ -z "$tests" ] || packages="$packages $test_packages"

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
# a CMakeLists.txt or the list of source files changes. The tests are built
# from the first run with --tests on.
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPSTAKES_TESTS_AND_TOOLS=$tests_and_tools
elif [ -n "$tests" ] && grep -qx 'FLIPSTAKES_TESTS_AND_TOOLS:BOOL=OFF' build/CMakeCache.txt; then
  cmake build -DFLIPSTAKES_TESTS_AND_TOOLS=ON
fi
cmake --build build
