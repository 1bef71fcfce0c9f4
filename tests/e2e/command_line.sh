#!/bin/bash
# The built program's command line, with no display at all (no DISPLAY,
# WAYLAND_DISPLAY or QT_QPA_PLATFORM): --help and --version (and -h and -V)
# answer on standard output with exit status 0 (also after --language), any
# other argument, and a language other than ja or en, is refused on standard
# error with exit status 2, an answer that cannot be written (to a full
# device) is said on standard error with exit status 1, and none of them
# writes a file. The program is copied into a fresh folder, as a build
# folder's copy; it names that folder also where /proc is not mounted.
# Usage: command_line.sh PROGRAM VERSION
set -u
program_file=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

folder="$work/program"
mkdir -p "$folder" "$work/home"
cp "$program_file" "$folder/flipstakes" || { echo "no program at $program_file" >&2; exit 1; }

refusal="the game takes no arguments but --help, --version and --language ja|en"
# Each case: arguments # exit status # a whole line that standard output
# holds (empty: nothing at all) # all of standard error
cases=(
    "--help#0#Usage: flipstakes [--help | --version]#"
    "--help#0#Card pictures and sound: $folder#"
    "--help#0#Settings and players:    $folder#"
    "--version#0#flipstakes $version#"
    "-V#0#flipstakes $version#"
    "-h#0#Settings and players:    $folder#"
    "--language en --help#0#Usage: flipstakes [--help | --version]#"
    "--bogus#2##flipstakes: unknown argument '--bogus': $refusal"
    "-platform offscreen#2##flipstakes: unknown argument '-platform': $refusal"
    "--help --version#2##flipstakes: unknown argument '--version': $refusal"
    "--language fr#2##flipstakes: unknown argument '--language fr': $refusal"
)
for case in "${cases[@]}"; do
    IFS='#' read -r arguments status out_line err_line <<<"$case"
    # shellcheck disable=SC2086
    (cd "$work/home" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
        timeout 10 "$folder/flipstakes" $arguments) >"$work/out" 2>"$work/err"
    got=$?
    [ "$got" = "$status" ] || fail "flipstakes $arguments: exit status $got, not $status; stderr: $(cat "$work/err")"
    if [ -n "$out_line" ]; then
        grep -qxF -- "$out_line" "$work/out" || fail "flipstakes $arguments: no line '$out_line' on stdout: $(cat "$work/out")"
    else
        [ ! -s "$work/out" ] || fail "flipstakes $arguments: printed on stdout: $(cat "$work/out")"
    fi
    if [ -n "$err_line" ]; then
        [ "$(cat "$work/err")" = "$err_line" ] || fail "flipstakes $arguments: stderr is '$(cat "$work/err")', not '$err_line'"
    else
        [ ! -s "$work/err" ] || fail "flipstakes $arguments: printed on stderr: $(cat "$work/err")"
    fi
done

# An answer to a full device.
for arguments in --help --version; do
    (cd "$work/home" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 \
        timeout 10 "$folder/flipstakes" $arguments) >/dev/full 2>"$work/err"
    got=$?
    [ "$got" = 1 ] || fail "flipstakes $arguments >/dev/full: exit status $got, not 1"
    expected="flipstakes: cannot write the answer to standard output: No space left on device"
    [ "$(cat "$work/err")" = "$expected" ] || fail "flipstakes $arguments >/dev/full: stderr is '$(cat "$work/err")'"
done

# Without /proc (a sandbox that does not mount it, made here by a mount
# namespace with an empty /proc, where the system allows one), started by a
# path relative to the working folder.
if unshare -m --propagation private true 2>/dev/null; then
    hide_proc=(unshare -m --propagation private)
elif unshare -Urm --propagation private true 2>/dev/null; then
    hide_proc=(unshare -Urm --propagation private)
else
    hide_proc=()
    echo "SKIP: no mount namespace here; the program was not run without /proc"
fi
if [ "${#hide_proc[@]}" -gt 0 ]; then
    (cd "$work" && exec "${hide_proc[@]}" sh -c 'mount -t tmpfs none /proc && exec "$@"' sh \
        env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 timeout 10 program/flipstakes --help) \
        >"$work/out" 2>"$work/err"
    grep -qxF "Settings and players:    $folder" "$work/out" \
        || fail "without /proc, --help names another folder: $(cat "$work/out" "$work/err")"
fi

# Nothing was written, beside the program or in the home folder.
left=$(cd "$work" && find program home -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "program/flipstakes " ] || fail "files written: $left"
[ "$failed" = 0 ] && echo "PASS: --help, --version and refused arguments, without a display"
exit "$failed"
