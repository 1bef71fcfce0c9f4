#!/bin/sh
# The checked build, run after the ordinary tests: builds the game and its
# tests again with clang 14, AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (FLIPSTAKES_SANITIZE), runs
# the core and widget tests and the screenshot tool's run through every
# window there, then runs each fuzz target of tests/fuzz for a fixed time.
# Any sanitizer report, crash, hang, leak or round-trip failure makes it fail.
#
# Usage: tools/check-sanitized.sh
#   FLIPSTAKES_FUZZ_SECONDS  seconds each fuzz target runs (default 20)
#   FLIPSTAKES_FUZZ_TARGETS  the targets to run, e.g. "PlayerRecord GameSettings"
#                            (default: all six)
# Needs clang-14, libclang-rt-14-dev and llvm-14 (tools/setup.sh --tests installs them).
#
# What each fuzz target found new is kept in build-sanitize/fuzz/<target>/
# and grows from run to run; an input that failed is kept there as
# crash-*, leak-*, timeout-* or oom-*, and the target reruns it when given
# the file: build-sanitize/tests/fuzz/flipstakes_fuzz_<target> FILE
set -eu
cd "$(dirname "$0")/.."
build=build-sanitize
seconds=${FLIPSTAKES_FUZZ_SECONDS:-20}
targets=${FLIPSTAKES_FUZZ_TARGETS:-DelimitedLine TextEncoding PlayerRecord GameSettings CardBackSet SavedGame}

# llvm-symbolizer turns the reports' addresses into files and lines.
PATH=/usr/lib/llvm-14/bin:$PATH
# Every report stops the program with a failure; leaks are looked for at exit.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# No program started here may reach or start a D-Bus session bus.
DBUS_SESSION_BUS_ADDRESS=disabled:
export PATH ASAN_OPTIONS UBSAN_OPTIONS DBUS_SESSION_BUS_ADDRESS

started=$(date +%s)
echo "== checked build in $build (clang 14, ASan, LSan, UBSan)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DFLIPSTAKES_SANITIZE=ON >/dev/null
cmake --build "$build" --target all flipstakes_screenshots
echo "   built in $(( $(date +%s) - started )) s"

echo "== core and widget tests under the sanitizers"
# A test without a time limit of its own gets two minutes.
ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"

echo "== the screenshot tool's run through every window under the sanitizers"
shots=$(mktemp -d)
work=$(mktemp -d /dev/shm/flipstakes-check.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$shots" "$work"' EXIT
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$build/tools/flipstakes_screenshots" "$shots" >"$work/shots.log" 2>&1 \
    || { cat "$work/shots.log"; echo "the screenshot tool failed under the sanitizers" >&2; exit 1; }
echo "   $(ls "$shots" | wc -l) pictures, no report"

echo "== fuzz targets, ${seconds} s each"
failed=""
for target in $targets; do
    program="$build/tests/fuzz/flipstakes_fuzz_$target"
    seeds="tests/fuzz/corpus/$target"
    found="$build/fuzz/$target"
    log="$build/fuzz/$target.log"
    [ -x "$program" ] && [ -d "$seeds" ] || { echo "no fuzz target $target" >&2; exit 1; }
    mkdir -p "$found"
    # New inputs go into the first folder, the committed seeds stay as they
    # are. A single input taking more than 10 s is a hang; the outer limit
    # catches a run that does not stop by itself.
    status=0
    TMPDIR="$work" timeout $(( seconds + 60 )) "$program" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$found/" "$found" "$seeds" \
        >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ "$status" -eq 0 ]; then
        echo "   $target: ${runs:-?} inputs, no failure"
    else
        echo "   $target: FAILED (exit $status), the end of $log:" >&2
        grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$log" | tail -n 40 >&2
        failed="$failed $target"
    fi
done
[ -z "$failed" ] || { echo "fuzz targets failed:$failed" >&2; exit 1; }
echo "== checked build passed in $(( $(date +%s) - started )) s"
