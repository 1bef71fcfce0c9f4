# Sourced after x_session.sh by the tests that hear the game through Orca,
# Debian's screen reader: a private desktop on the run's Xvfb in which Orca
# really speaks, into a log file.
#
#   start_orca_desktop   needs $work and DISPLAY (start_xvfb). Starts openbox,
#                        a private session bus, the accessibility bus,
#                        speech-dispatcher (espeak-ng on ALSA's null device)
#                        and Orca, and returns once Orca listens.
#   stop_orca_desktop    ends them, each by its PID, the newest first.
#   begin_orca_test      the start the Orca tests share: their logs, their
#                        clean-up, the time limit and the program folder.
#
# Everything is private to the run: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
# XDG_CACHE_HOME in $work/home, the runtime folder $work/runtime, the session
# bus (a configuration of its own that activates no service), the sockets,
# GSETTINGS_BACKEND=memory. Every process carries the run's mark
# (FLIPSTAKES_TEST_RUN), so x_session.sh's clean-up ends whatever is left.
#
# Orca refuses to start while another Orca of the user runs, and `orca -r`
# kills every Orca of the user: orca_launch.py starts it so that it does
# neither (see there). Nothing here calls pkill, killall or `orca -r`.
#
# Orca writes, through an orca-customizations.py of the run:
#   $work/speech.log        every "SPEECH OUTPUT: '...'" line of its speech
#                           logger, as it hands the text to speech-dispatcher
#   $work/speech-times.log  the same with the time, and "SPEECH STOP" where
#                           Orca cut off its speech (a key, a new window)
#   $work/orca-errors.log   Orca's own errors about the program's events
#                           ("Could not process ...", "bad content sent to
#                           speak()") with their tracebacks; one known error
#                           of Orca's with Qt's combo box goes to
#                           orca-known-errors.log instead (see below)
# FLIPSTAKES_ORCA_DEBUG=1 also keeps Orca's whole debug log in
# $work/orca-debug.log (large, and it slows Orca down).
#
# Needs orca, speech-dispatcher, speech-dispatcher-espeak-ng, openbox,
# dbus-daemon, dbus-bin and at-spi2-core (tools/setup.sh installs them).

orca_support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
orca_desktop_pids=""

# Starts "$@" in the background with its output in $work/$1.log and keeps its
# PID; the name comes first.
orca_spawn() { # name command...
    local name=$1
    shift
    "$@" >"$work/$name.log" 2>&1 </dev/null &
    orca_desktop_pids="$! $orca_desktop_pids"
    spawned_pid=$!
}

# Waits up to the given seconds for a command to succeed; fails naming what.
orca_wait_for() { # seconds what command...
    local seconds=$1 what=$2
    local deadline=$(( $(millis) + seconds * 1000 ))
    shift 2
    until "$@"; do
        [ "$(millis)" -lt "$deadline" ] || fail "waited $seconds s until $what"
        sleep 0.05
    done
}

start_orca_desktop() {
    step="starting the screen reader's desktop"
    need_tools openbox dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher speech-dispatcher /usr/bin/orca
    [ -d /usr/lib/speech-dispatcher-modules ] && [ -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] \
        || fail "speech-dispatcher-espeak-ng is missing (tools/setup.sh installs it)"
    local home=$work/home run=$work/runtime started
    started=$(millis)
    mkdir -p "$home/.config/speech-dispatcher" "$home/.local/share/orca" "$home/.cache" "$run" || fail "mkdir $home"
    chmod 700 "$run"
    export HOME=$home XDG_RUNTIME_DIR=$run XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
    : >"$work/speech.log"
    : >"$work/speech-times.log"
    : >"$work/orca-errors.log"
    : >"$work/orca-known-errors.log"

    # Silence: ALSA's null device for speech-dispatcher's sound.
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$home/.asoundrc"

    # openbox: without a window manager, a closed dialog leaves no window with
    # the X input focus, and neither the program nor Orca gets the next key.
    step="starting openbox"
    orca_spawn openbox openbox
    # It is ready once it has made its own window (of the class "openbox"),
    # the one it names on the root window as the running window manager's.
    orca_wait_for 10 "openbox takes the screen" sh -c 'xdotool search --classname openbox >/dev/null 2>&1'

    # A session bus of the run's own, that activates nothing behind its back.
    step="starting a private session bus"
    cat >"$work/session-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    orca_spawn session-bus dbus-daemon --config-file="$work/session-bus.conf" --nofork --print-address=3 \
        3>"$work/session-bus.address"
    orca_wait_for 10 "the session bus gives its address" test -s "$work/session-bus.address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus.address")
    export DBUS_SESSION_BUS_ADDRESS

    # The accessibility bus; its registry is activated on that bus.
    step="starting the accessibility bus"
    orca_spawn atspi /usr/libexec/at-spi-bus-launcher --launch-immediately
    orca_wait_for 10 "the accessibility bus answers" sh -c \
        'dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1'

    # speech-dispatcher in the foreground, on a socket in the runtime folder.
    step="starting speech-dispatcher"
    cp -r /etc/speech-dispatcher/modules /etc/speech-dispatcher/clients "$XDG_CONFIG_HOME/speech-dispatcher/"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 2
LogDir "$work"
DefaultVolume 100
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
Include "clients/*.conf"
EOF
    export SPEECHD_ADDRESS=unix_socket:$run/speech-dispatcher/speechd.sock
    orca_spawn speech-dispatcher speech-dispatcher --run-single --timeout 0 \
        --socket-path "$run/speech-dispatcher/speechd.sock" --pid-file "$run/speechd.pid"
    orca_wait_for 20 "speech-dispatcher opens its socket" test -S "$run/speech-dispatcher/speechd.sock"

    # Orca: speech on, no braille, its speech and its errors into files, and
    # a mark once it listens to the accessibility bus.
    step="starting Orca"
    cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<EOF
import logging
import traceback

import orca.debug
import orca.settings
import orca.speech

orca.settings.enableSpeech = True
orca.settings.speechServerFactory = "speechdispatcherfactory"
orca.settings.enableBraille = False  # no BrlAPI here

for _path, _format in (("$work/speech.log", "%(message)s"),
                       ("$work/speech-times.log", "%(created).3f %(message)s")):
    _handler = logging.FileHandler(_path, encoding="utf-8")
    _handler.setFormatter(logging.Formatter(_format))
    logging.getLogger("speech").addHandler(_handler)

_stops = logging.getLogger("flipstakes-speech-stop")
_stops.setLevel(logging.INFO)
_stop_handler = logging.FileHandler("$work/speech-times.log", encoding="utf-8")
_stop_handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
_stops.addHandler(_stop_handler)
_orca_stop = orca.speech.stop
def _stop(*args, **kwargs):
    _stops.info("SPEECH STOP")
    return _orca_stop(*args, **kwargs)
orca.speech.stop = _stop

# Orca's errors about events are debug lines of the INFO and WARNING levels,
# which it prints only with its debug log on: they are copied here whatever
# the level, each with its traceback.
#
# One is known and kept apart, in orca-known-errors.log: Orca 43 takes the
# value of a combo box from its text or from its one selected child, and Qt
# 6.4's QComboBox offers neither (Qt's selection interface came with 6.5).
# So focusing one has Orca log "bad content sent to speak(): 'None'" from
# its own presentation of the focus; it says the box's name, role and
# description all the same. It is no event the program sent.
_errors = open("$work/orca-errors.log", "a", buffering=1, encoding="utf-8")
_known_errors = open("$work/orca-known-errors.log", "a", buffering=1, encoding="utf-8")
_after_error = [False]
_orca_println = orca.debug.println
def _focus_role():
    try:
        import orca.orca_state
        return orca.orca_state.locusOfFocus.getRoleName()
    except Exception:
        return ""
def _println(level, text="", timestamp=False):
    if "Could not process" in text:
        _errors.write(text + "\n")
        _after_error[0] = True
    elif "bad content sent to speak" in text:
        stack = "".join(traceback.format_stack()[:-1])
        known = text.endswith("speak(): 'None'") and _focus_role() == "combo box" \
            and "locusOfFocusChanged" in stack
        (_known_errors if known else _errors).write(text + " (the focus: " + _focus_role() + ")\n" + stack + "\n")
    elif text == "ORCA: Starting registry":
        open("$work/orca-ready", "w").close()
    return _orca_println(level, text, timestamp)
orca.debug.println = _println
_orca_print_exception = orca.debug.printException
def _print_exception(level):
    if _after_error[0]:
        _errors.write(traceback.format_exc() + "\n")
        _after_error[0] = False
    return _orca_print_exception(level)
orca.debug.printException = _print_exception
EOF
    local debug=()
    [ "${FLIPSTAKES_ORCA_DEBUG:-0}" = 1 ] && debug=(--debug-file "$work/orca-debug.log")
    orca_spawn orca /usr/bin/python3 "$orca_support/orca_launch.py" "${debug[@]}"
    orca_pid=$spawned_pid
    orca_wait_for 60 "Orca listens" orca_ready
    echo "Orca ready in $(( $(millis) - started )) ms on $DISPLAY"
}

orca_ready() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -n 20 "$work/orca.log")"
    [ -e "$work/orca-ready" ] && grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/speech.log"
}

# The settings a program needs to be heard by this Orca.
orca_program_environment() {
    echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1"
}

stop_orca_desktop() {
    local pid
    for pid in $orca_desktop_pids; do
        stop_pid "$pid"
    done
    orca_desktop_pids=""
}

# The start every Orca test shares, after it has set program_file,
# card_folder and sound_folder: the logs shown on a failure, the clean-up
# that stops the program and the desktop, the run's time limit, the tools,
# and a program folder of its own in a work folder called name.
begin_orca_test() { # seconds name
    failure_logs="program.log player.log orca-errors.log orca.log speech-times.log"
    before_stop=stop_game_and_orca
    session_begin "$1"
    need_tools Xvfb xdotool /usr/bin/python3
    [ -x "$program_file" ] || fail "no program at $program_file (build it first)"
    step="making the program folder"
    make_work_folder "$2"
    make_program_folder "$program_file" "$card_folder" "$sound_folder"
}

stop_game_and_orca() {
    stop_pid "$game_pid"
    game_pid=""
    stop_orca_desktop
}
