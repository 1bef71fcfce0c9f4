# Sourced by the scripts that play the built game in an X server of their
# own (tests/e2e, tests/package): a bound on the whole run, a work folder,
# Xvfb, the game's windows found by name, waited for and clicked, and a
# clean-up that leaves no process of the run behind.
#
# The sourcing script sets `step` before each step, so that a failure names
# it, and starts the program in the background into `game_pid`. It may set:
#   failure_logs  names of files in $work shown (their last lines) when a
#                 step fails; "program.log" by default
#   keep_variable the environment variable that keeps $work after the run
#                 (FLIPSTAKES_E2E_KEEP by default); $work is always kept
#                 after a failure
#   before_stop   a function run first by the clean-up, to stop what the
#                 script started itself

set -u

step="setting up"
work=""
xvfb_pid=""
game_pid=""
watchdog_pid=""
failure_logs="program.log"
keep_variable=FLIPSTAKES_E2E_KEEP
before_stop=""

# Every process started from here on inherits this mark in its environment,
# and so does whatever those start in turn, daemons included: the clean-up
# stops them all, and no_process_left checks that none survives.
export FLIPSTAKES_TEST_RUN="$$.${EPOCHREALTIME/./}"

millis() { local micros=${EPOCHREALTIME/./}; echo $(( micros / 1000 )); }

# Where the tests click: the middle of each control they use, relative to
# its window's inner area (without a window manager a window's X geometry is
# its inner area), printed by the layout tool from the windows' own layout
# tables (tests/e2e/print_layout.cpp): title_x/_y, start_, exit_, select_,
# joinup_, next_, name_, ok_, stop_, point_, score_0_, score_1_,
# cell_x_<column>, cell_y_<row> and game_area_height.
[ -x "${FLIPSTAKES_LAYOUT:-}" ] || { echo "FLIPSTAKES_LAYOUT names no layout tool" >&2; exit 1; }
eval "$("$FLIPSTAKES_LAYOUT")"

# The processes that carry the mark, other than this script and the subshell
# it may be called in, one per line as "pid command"; the pids are also kept
# in marked_pids.
marked_pids=""
marked_processes() {
    local file pid list
    marked_pids=""
    # The grep that reads the list, and the subshells around it, may be in it.
    list=$(grep -lsxzF "FLIPSTAKES_TEST_RUN=$FLIPSTAKES_TEST_RUN" /proc/[0-9]*/environ) || true
    for file in $list; do
        pid=${file#/proc/}
        pid=${pid%/environ}
        { [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ]; } && continue
        [ -e "/proc/$pid" ] || continue
        # A zombie has ended; it only waits to be reaped.
        [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" = Z ] && continue
        marked_pids="$marked_pids $pid"
        echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

fail() {
    echo "FAIL at step '$step': $*" >&2
    if [ -n "$work" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null 2>&1; then
        import -display "$DISPLAY" -window root "$work/failure.png" 2>/dev/null \
            && echo "screen at the failure: $work/failure.png" >&2
    fi
    if [ -n "${DISPLAY:-}" ]; then
        echo "--- windows on screen ---" >&2
        local id
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
                "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/ *Geometry: //p')" >&2
        done
    fi
    local log
    for log in $failure_logs; do
        if [ -n "$work" ] && [ -s "$work/$log" ]; then
            echo "--- $log ---" >&2
            tail -n 60 "$work/$log" >&2
        fi
    done
    if [ -n "$work" ]; then
        export "$keep_variable=1"
        echo "kept: $work" >&2
    fi
    exit 1
}

# Ends a process, politely first; a process that is not this shell's child
# is waited for through /proc.
stop_pid() { # pid
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    local _
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" = Z ] && break
        sleep 0.05
    done
    kill -0 "$1" 2>/dev/null && kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

session_cleanup() {
    [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
    [ -n "$before_stop" ] && "$before_stop"
    stop_pid "$game_pid"
    # Whatever else of the run is still there, the X server last.
    local pid
    marked_processes >/dev/null
    for pid in $marked_pids; do
        [ "$pid" = "$xvfb_pid" ] || stop_pid "$pid"
    done
    stop_pid "$xvfb_pid"
    wait 2>/dev/null
    if [ -n "$work" ] && [ "${!keep_variable:-0}" != 1 ]; then
        chmod -R u+w "$work" 2>/dev/null
        rm -rf "$work"
    fi
}

# Bounds the whole run: after the given time the run fails (with the
# clean-up). The watchdog takes its sleep with it when it is ended, and holds
# no output open.
session_begin() { # seconds
    trap session_cleanup EXIT
    trap "fail 'the whole run took longer than $1 s'" USR1
    trap 'exit 1' INT TERM
    bash -c 'sleep '"$1"' & s=$!; trap "kill $s; exit 0" TERM; wait $s; kill -USR1 '$$ >/dev/null 2>&1 &
    watchdog_pid=$!
}

# Fails unless every tool given is on the PATH (or is an executable path).
need_tools() { # tool...
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/setup.sh --tests installs it)"
    done
}

# A fresh work folder (its path with links resolved, as the program sees it)
# with a private runtime folder; sets work.
make_work_folder() { # name
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || fail "mktemp"
    work=$(cd "$work" && pwd -P)
    mkdir -p "$work/runtime" && chmod 700 "$work/runtime" || fail "mkdir $work/runtime"
}

# A program folder in $work: the built program copied, the card and sound
# folders linked beside it; sets folder.
make_program_folder() { # program card-folder sound-folder
    folder="$work/program"
    mkdir -p "$folder" || fail "mkdir $folder"
    cp "$1" "$folder/flipstakes" || fail "copying the program"
    ln -s "$(cd "$2" && pwd -P)" "$folder/card" || fail "linking card/"
    ln -s "$(cd "$3" && pwd -P)" "$folder/sound" || fail "linking sound/"
}

# An X server of the run's own on a free display; sets xvfb_pid and DISPLAY.
start_xvfb() {
    step="starting Xvfb"
    # The server picks a free display and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
        sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number within 5 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

program_alive() {
    kill -0 "$game_pid" 2>/dev/null
}

# The ids of the visible windows whose name matches the pattern, or nothing.
# xdotool matches names without regard to case, and Qt's popup menus carry the
# program's name "flipstakes": the case is checked here.
visible() { # pattern
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $1 ]] && echo "$id"
    done
}

# Waits for a visible window whose name matches the pattern and whose id is
# not among the ones given after it; sets window to its id.
window=""
wait_window() { # pattern seconds [ids to skip...]
    local pattern=$1 seconds=$2 id skip
    shift 2
    local deadline=$(( $(millis) + seconds * 1000 ))
    while :; do
        program_alive || fail "the program ended early"
        # --sync returns at once when the window is there; the timeout bounds it.
        for id in $(timeout 1 xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $pattern ]] || continue
            window=$id
            for skip in "$@"; do [ "$id" = "$skip" ] && window=""; done
            [ -n "$window" ] && return 0
        done
        [ "$(millis)" -lt "$deadline" ] || fail "no window named '$pattern' after ${seconds} s"
        sleep 0.05
    done
}

is_viewable() { # id
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

# Waits until the window is no longer on screen (hidden or destroyed).
wait_gone() { # id seconds
    local deadline=$(( $(millis) + $2 * 1000 ))
    while is_viewable "$1"; do
        [ "$(millis)" -lt "$deadline" ] || fail "window $1 still on screen after $2 s"
        sleep 0.05
    done
}

# Waits until the window is on screen again.
wait_shown() { # id seconds
    local deadline=$(( $(millis) + $2 * 1000 ))
    until is_viewable "$1"; do
        program_alive || fail "the program ended early"
        [ "$(millis)" -lt "$deadline" ] || fail "window $1 not on screen after $2 s"
        sleep 0.05
    done
}

click() { # window x y
    xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "could not click window $1 at $2,$3"
}

press_return_in() { # window
    xdotool windowfocus --sync "$1" key Return 2>/dev/null || fail "could not press Return in window $1"
}

# Waits for the program to end after ＥＸＩＴ was answered, and fails unless
# it ended with 0.
expect_program_end() { # seconds
    local deadline=$(( $(millis) + $1 * 1000 )) status
    while program_alive; do
        [ "$(millis)" -lt "$deadline" ] || fail "the program is still running $1 s after ＥＸＩＴ was answered Yes"
        sleep 0.05
    done
    wait "$game_pid"
    status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status"
}

# Fails unless the file holds exactly the line and CR LF.
expect_line() { # file expected-line
    local actual crlf
    crlf=$(printf '\r')
    [ -f "$1" ] || fail "$1 is missing"
    actual=$(cat "$1"; echo x) # keep the line end
    actual=${actual%x}
    [ "$actual" = "$2$crlf"$'\n' ] || fail "$1 holds '$actual', expected '$2' and CR LF"
}

# The end of a run: stops the watchdog and the X server, then fails if any
# process the run started is still there.
no_process_left() {
    step="no process left behind"
    kill "$watchdog_pid" 2>/dev/null
    wait "$watchdog_pid" 2>/dev/null
    watchdog_pid=""
    [ -n "$before_stop" ] && "$before_stop"
    stop_pid "$xvfb_pid"
    xvfb_pid=""
    local left _
    # A process that is ending may still be listed for a moment.
    for _ in $(seq 40); do
        left=$(marked_processes)
        [ -z "$left" ] && break
        sleep 0.05
    done
    [ -z "$left" ] || fail "processes started by this run are still running:
$left"
}
