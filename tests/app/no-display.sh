#!/bin/bash
# Started where no display can be opened, the program says so in one line on stderr and
# exits with status 1: no abort, no core dump.
# Usage: no-display.sh PROGRAM
set -uo pipefail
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
exit $((failures > 0))
