# Sourced by each journey, whose one argument is the program: a desktop of its own, and the steps to take on it.
# No step counts on time. Each waits for its effect, and input is only sent to a window that has the keyboard.
set -euo pipefail

readonly PROGRAM=$(realpath "$1") MAIN="Tarnwick 2000" PATIENCE=60
readonly ROOT=$(mktemp -d)
database=$ROOT/work/tarn.trd

# Usage: await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + PATIENCE))
    until "${@:2}" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

fail() {
    local window
    echo "FAILED at line ${BASH_LINENO[-2]}: $1"
    for window in $(windows); do echo "Open window: $(xdotool getwindowname "$window")"; done
    find "$ROOT" \( -name tarn.log -o -name output -o -name Timer.ini \) -exec tail -v -n 60 {} +
    exit 1
} >&2

# --- The desktop

open_desktop() {
    unset WAYLAND_DISPLAY SESSION_MANAGER LANGUAGE "${!QT_@}" "${!XDG_@}"
    export HOME=$ROOT/home XDG_CONFIG_HOME=$ROOT/config XDG_RUNTIME_DIR=$ROOT/run
    export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled:
    # A zone in which it is now about noon, so that no journey meets midnight.
    export TZ=NOON$(($(date -u +%-H) - 12))
    mkdir -m 700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$ROOT/work"
    cd "$ROOT/work"

    # Keys do not repeat (-r), however long a busy machine holds them down.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset -r 3>"$ROOT/display" &>/dev/null &
    await "the display" grep -q . "$ROOT/display"
    export DISPLAY=:$(<"$ROOT/display")
    # Without bindings the window manager holds back no click, so keys and clicks arrive in their order.
    echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/><mouse/></openbox_config>' >"$ROOT/rc.xml"
    openbox --sm-disable --config-file "$ROOT/rc.xml" --startup "touch $ROOT/managed" &>/dev/null &
    await "the window manager" test -e "$ROOT/managed"
}

close_desktop() {
    kill -9 $(programs) 2>/dev/null || true
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$ROOT"
}

# --- The program

# Those on this desktop, including one that the program started itself.
programs() {
    local process
    for process in $(grep -lszxF "XDG_RUNTIME_DIR=$ROOT/run" /proc/[0-9]*/environ | cut -d/ -f3); do
        [[ ! /proc/$process/exe -ef $PROGRAM ]] || echo "$process"
    done
}

# Usage: start [ARGUMENT...]; the steps that follow are about the process $pid.
start() {
    "$PROGRAM" "$@" &>>"$ROOT/output" &
    pid=$!
}

# It says that there is no database yet, and makes one.
start_for_the_first_time() {
    start
    answer Return
    in_main
}

follow_restart() { pid=$(programs) && [[ $pid ]]; }
none_is_running() { [[ -z $(programs) ]]; }
has_ended() { ! kill -0 "$pid"; }

ends_with() {
    local status=0
    await "the program to end" has_ended
    wait "$pid" || status=$?
    ((status == $1)) || fail "the program ended with status $status, not $1"
}

crash() {
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    await "the window to go" is_closed
}

quit() {
    in_main
    press ctrl+F4
    ends_with 0
}

nothing_was_logged() {
    [[ -z $(find "$ROOT" -name tarn.log) ]] || fail "an error was logged"
    ! grep -qE 'Sanitizer|runtime error' "$ROOT/output" || fail "a sanitizer found a fault"
}

# --- Windows

windows() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true; }

# Usage: is_active TYPE TITLE-PATTERN
is_active() {
    window=$(xdotool getactivewindow) &&
        [[ $(xdotool getwindowfocus) == "$window" && $(xdotool getwindowpid "$window") == "$pid" ]] &&
        [[ $(xdotool getwindowname "$window") == $2 ]] &&
        [[ $(xprop -id "$window" _NET_WM_WINDOW_TYPE) == *"= _NET_WM_WINDOW_TYPE_$1"* ]]
}

# These wait until such a window has the keyboard, and leave it in $window.
in_main() { await "the main window" is_active NORMAL "$MAIN"; }
in_dialog() { await "the dialog '$1'" is_active DIALOG "$1"; }

is_minimised() { [[ $(xprop -id "$window" WM_STATE) == *Iconic* ]]; }
is_closed() { ! windows | grep -qx "$(printf '0x%x' "$window")"; }
has_one_window() { [[ $(windows | wc -l) == 1 ]] && is_active NORMAL "$MAIN"; }

# Usage: close_with KEY
close_with() {
    press "$1"
    await "the window to close" is_closed
}

# Usage: answer KEY, to the next message.
answer() {
    in_dialog "$MAIN"
    close_with "$1"
}

# --- Keyboard and mouse

press() { xdotool key --delay 30 "$@"; }
write() { xdotool type --delay 20 -- "$1"; }

# Usage: fill TEXT...; one for each box, from the one that has the focus.
fill() {
    local text
    for text; do
        write "$text"
        press Tab
    done
}

# Usage: click X Y [BUTTON], within $window.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
click_new() { click 20 38; }
click_save() { click 82 38; }

# Usage: click_tab NAME; the headers share the width of the window.
click_tab() {
    local -A place=([Timer]=0 [Times]=2 [Clients]=3 [Payments]=6)
    local width
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    click $((width * (2 * place[$1] + 1) / 16)) 75
}

# --- Data

rows() { sqlite3 -readonly -cmd '.timeout 5000' "$database" "$1"; }
rows_are() { [[ $(rows "$1") == "$2" ]]; }

# Usage: stored QUERY ROWS
stored() { (await "'$2' from $1" rows_are "$@") || { echo "Found: $(rows "$1")" >&2 && exit 1; }; }

trap close_desktop EXIT
open_desktop
