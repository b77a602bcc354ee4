#!/bin/bash
# Started where no display can be opened, the program says so in one line on stderr and
# exits with status 1: no abort, no core dump.
# Usage: no-display.sh PROGRAM
set -uo pipefail
# The program's lines are checked in English, which it speaks where LANGUAGE names no other.
export LC_ALL=C.UTF-8
unset LANGUAGE
program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
    local what=$1 expected=$2
    shift 2
    local status=0
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" >"$work/out" 2>"$work/err" </dev/null ||
        status=$?
    local lines
    lines=$(wc -l <"$work/err")
    if [[ $status -ne 1 || $lines -ne 1 ]] || ! grep -qx "ziffernreigen: $expected" "$work/err"; then
        echo "FAILED: $what: status $status, stderr:"
        cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $what"
    fi
}

check "no DISPLAY" "cannot open the program's window: no display is set (DISPLAY is empty)" \
    -u DISPLAY
# A display number where no server listens refuses the connection.
check "a display that refuses" \
    "cannot open the program's window: the display DISPLAY=:4711 cannot be opened" DISPLAY=:4711
# A platform plugin that cannot be loaded is not the display's fault: Qt's reason is given.
check "a platform plugin that cannot load" \
    "cannot open the program's window: Could not find the Qt platform plugin \"nosuchplatform\" in \"\"" \
    DISPLAY=:4711 QT_QPA_PLATFORM=nosuchplatform
# A list of platforms that names none: Qt's own last word is given.
check "a platform list of empty names" \
    "cannot open the program's window: This application failed to start because no Qt platform plugin could be initialized. Reinstalling the application may fix this problem." \
    DISPLAY=:4711 "QT_QPA_PLATFORM=;;;"
# In a Wayland session Qt tries Wayland's display first, then X's: each is named with the
# reason it could not be reached, found as the Wayland client library looks for it.
: >"$work/plain"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/gone"
both="cannot open the program's window: no display can be opened:"
session=(-u DISPLAY XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work")
check "WAYLAND_DISPLAY naming a plain file" \
    "$both WAYLAND_DISPLAY=plain names $work/plain, which is no socket; no display is set (DISPLAY is empty)" \
    "${session[@]}" WAYLAND_DISPLAY=plain
check "WAYLAND_DISPLAY naming a socket left behind" \
    "$both WAYLAND_DISPLAY=$work/gone names $work/gone, where nothing listens; no display is set (DISPLAY is empty)" \
    "${session[@]}" WAYLAND_DISPLAY="$work/gone"
check "WAYLAND_DISPLAY naming nothing" \
    "$both WAYLAND_DISPLAY=none names $work/none, which does not exist; no display is set (DISPLAY is empty)" \
    "${session[@]}" WAYLAND_DISPLAY=none
check "XDG_RUNTIME_DIR unset" \
    "$both WAYLAND_DISPLAY=wayland-0 cannot be found: XDG_RUNTIME_DIR is not set; no display is set (DISPLAY is empty)" \
    -u XDG_RUNTIME_DIR -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0
check "XDG_RUNTIME_DIR unset, on Wayland alone" \
    "cannot open the program's window: the Wayland display cannot be opened: WAYLAND_DISPLAY=wayland-0 cannot be found: XDG_RUNTIME_DIR is not set" \
    -u DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0
# Platforms that show the window to nobody, or to anyone on the network, are refused before
# Qt starts them, also as a fallback in a list.
for platform in offscreen minimal; do
    check "QT_QPA_PLATFORM=$platform" \
        "cannot open the program's window: the platform $platform shows the window to nobody" \
        DISPLAY=:4711 QT_QPA_PLATFORM=$platform
done
check "QT_QPA_PLATFORM=vnc in a list" \
    "cannot open the program's window: the platform vnc would show the window to anyone on the network, without a password" \
    DISPLAY=:4711 "QT_QPA_PLATFORM=xcb;vnc:size=800x600"
# Asked for, the held messages are all printed, each with its category, before the line.
status=0
env -u WAYLAND_DISPLAY DISPLAY=:4711 QT_QPA_PLATFORM=nosuchplatform QT_DEBUG_PLUGINS=1 \
    "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
if [[ $status -ne 1 ]] || ! grep -q "^qt.core.plugin.factoryloader: " "$work/err" ||
    ! tail -n 1 "$work/err" | grep -q "^ziffernreigen: cannot open the program's window: Could not find"; then
    echo "FAILED: QT_DEBUG_PLUGINS: status $status"
    tail -n 5 "$work/err"
    failures=$((failures + 1))
else
    echo "ok: QT_DEBUG_PLUGINS prints the held messages"
fi
exit $((failures > 0))
