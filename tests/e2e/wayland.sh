#!/bin/bash
# The program under a Wayland compositor: weston with its headless backend. The window's
# tests drive it in process there (start, press, the line appears, Alt+C ends Run), and the
# real program must start and stay up on it.
# Usage: wayland.sh APP_TESTS PROGRAM
set -uo pipefail
app_tests=$1
program=$2
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=ziffernreigen-test-$$
pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
# The program's lost display is checked in English, which it speaks where LANGUAGE names no
# other.
export LC_ALL=C.UTF-8
unset LANGUAGE
# kiosk-shell activates a window by giving it a seat's keyboard focus, and the window's tests
# wait for their window to be active before they type. The headless backends of Debian 12's
# and 13's weston always have a seat; newer ones have one only when asked with --fake-seat,
# which the older ones do not know. The whole help is read, as a pipe left early would break.
seat=()
if [[ "$(weston --help 2>&1)" == *"--fake-seat"* ]]; then
    seat=(--fake-seat)
fi
weston --backend=headless-backend.so --shell=kiosk-shell.so --socket="$socket" \
    --width=1280 --height=1024 "${seat[@]}" >"$runtime/weston.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 200; ++i)); do
    [[ -S "$runtime/$socket" ]] && break
    sleep 0.05
done
if [[ ! -S "$runtime/$socket" ]]; then
    echo "weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Widgets draw into shared memory. Qt would load Mesa's GL driver only to offer EGL, and the
# driver leaks into a library it unloads at exit, where LeakSanitizer cannot name it.
export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
unset DISPLAY

# The compositor, not the program, places a window on Wayland, and kiosk-shell fills the
# screen with it, so the designed place and size are checked on X11 and offscreen only.
"$app_tests" --gtest_brief=1 \
    --gtest_filter='MainWindow.StartsWithAnEmptyFocusedMemo:MainWindow.EachPressAddsTheResultLine:MainWindow.AltCEndsRun' ||
    exit 1

# libwayland's protocol log shows the moment the program hands the compositor its window's
# first picture; up by then, the program runs under Wayland.
WAYLAND_DEBUG=client "$program" >"$runtime/program.log" 2>&1 &
pid=$!
pids+=("$pid")
deadline=$((SECONDS + ${E2E_DEADLINE:-60}))
until grep -Eq 'wl_surface[@#][0-9]+[.]attach[(]wl_buffer' "$runtime/program.log"; do
    if ! kill -0 "$pid" 2>/dev/null || ((SECONDS > deadline)); then
        echo "the program did not show its window under Wayland:"
        grep -v '^\[' "$runtime/program.log"
        exit 1
    fi
    sleep 0.05
done
if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program did not stay up under Wayland:"
    grep -v '^\[' "$runtime/program.log"
    exit 1
fi
echo "the program runs under Wayland"

# The compositor goes away under the program: one plain line and status 1, no crash.
kill "${pids[0]}"
status=0
wait "$pid" || status=$?
if [[ $status -ne 1 ]] ||
    [[ "$(grep '^ziffernreigen: ' "$runtime/program.log")" != "ziffernreigen: the connection to the display was lost" ]]; then
    echo "losing the compositor: status $status, output:"
    grep -v '^\[' "$runtime/program.log"
    exit 1
fi
echo "losing the compositor ends the program with one line and status 1"
