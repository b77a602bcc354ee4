#!/bin/bash
# The shipped Windows program end to end under Wine, on an X server of its own with a real
# window manager, driven from outside with xdotool and read back through the clipboard, as
# the Linux program's end-to-end tests drive it: its answers on the command line, a failed
# start's one line, the window at its designed place and size, a press that adds the result,
# Alt+C that ends it with status 0; with screenshots. The folder under test is the one that
# the zip and the installer hold, laid out by the build's install.
# Usage: e2e.sh x86_64|i686 BUILD_DIR VERSION SCREENSHOT_DIR
set -uo pipefail
ARCH=$1
BUILD=$2
VERSION=$3
SCREENSHOTS=$4
E2E_DIR=$(cd "$(dirname "$0")/../e2e" && pwd)
export LC_ALL=C.UTF-8
unset LANGUAGE
source "$E2E_DIR/desktop.sh"

RESULT=381654729
DESIGNED_FRAME="469 262 429 254"

# A Wine prefix of the test's own, so that nothing of an earlier run or of the user's own
# Wine counts; its wineserver, and every program in it, ends with the test.
export WINEPREFIX=$E2E_WORK/wine WINEDEBUG=-all
# The 32-bit program in a prefix of 32-bit Windows alone.
[[ $ARCH == i686 ]] && export WINEARCH=win32
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
# Without a display, Wine from version 10 on tries Wayland, whose library says on stderr that
# there is no runtime folder where the user has none (as under CI): a folder of the test's
# own, with no compositor in it, leaves stderr to the program.
export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
stop_wine() {
    wineserver -k 2>/dev/null
    e2e_cleanup
}
trap stop_wine EXIT
# Made without a display, then left to end: the programs started later in the prefix must
# meet a Wine that has the test's display, not one that started without any.
env -u DISPLAY wineboot --init >"$E2E_WORK/wineboot.log" 2>&1 ||
    { cat "$E2E_WORK/wineboot.log"; fail "Wine could not make its prefix"; finish; }
wineserver -w

SHIPPED=$E2E_WORK/shipped
cmake --install "$BUILD" --prefix "$SHIPPED" >"$E2E_WORK/install.log" ||
    { cat "$E2E_WORK/install.log"; fail "the build could not lay out the shipped folder"; finish; }
EXE=$SHIPPED/ziffernreigen.exe

# The program under Wine; Windows' programs end their lines with CR LF.
run() {
    wine "$EXE" "$@" </dev/null
}
without_cr() {
    tr -d '\r' <"$1"
}

# The command line, before any display: in English, and in German for a German user.
status=0
env -u DISPLAY LANG=C.UTF-8 wine "$EXE" --version >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null || status=$?
expect_eq "$status $(without_cr "$E2E_WORK/out")" "0 ziffernreigen $VERSION" "--version"
expect_eq "$(without_cr "$E2E_WORK/err")" "" "--version writes nothing on stderr"
status=0
env -u DISPLAY LANG=C.UTF-8 wine "$EXE" --help >"$E2E_WORK/out" 2>/dev/null </dev/null || status=$?
expect_eq "$status $(without_cr "$E2E_WORK/out" | head -n1)" \
    "0 Usage: ziffernreigen [--help | --version]" "--help"
status=0
env -u DISPLAY LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$EXE" --help >"$E2E_WORK/out" 2>/dev/null \
    </dev/null || status=$?
expect_eq "$status $(without_cr "$E2E_WORK/out" | head -n1)" \
    "0 Aufruf: ziffernreigen [--help | --version]" "--help for a German user"

# A start that cannot show the window ends with one line and status 1: a platform that shows
# the window to nobody, and a shipped folder whose platform plugin has gone. (Wine hands no
# QT_ variable to Windows programs; one named WINEQT_ reaches them without its WINE.)
status=0
env -u DISPLAY WINEQT_QPA_PLATFORM=offscreen wine "$EXE" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null ||
    status=$?
expect_eq "$status $(without_cr "$E2E_WORK/err")" \
    "1 ziffernreigen: cannot open the program's window: the platform offscreen shows the window to nobody" \
    "a start on the offscreen platform is refused in one line"
BROKEN=$E2E_WORK/broken
cp -r "$SHIPPED" "$BROKEN"
rm "$BROKEN/plugins/platforms/qwindows.dll"
status=0
env -u DISPLAY wine "$BROKEN/ziffernreigen.exe" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null ||
    status=$?
expect_eq "$status $(without_cr "$E2E_WORK/err" | wc -l) $(without_cr "$E2E_WORK/err" | cut -c1-49)" \
    "1 1 ziffernreigen: cannot open the program's window: " \
    "a start without the platform plugin is refused in one line"

# The window, on a desktop: the Wine of the runs above, which had no display, ends first.
wineserver -w
start_desktop
# Wine names the window's class after the program's file.
find_window() {
    WINDOW=$(xdotool search --all --onlyvisible --classname --name "^ziffernreigen(\.exe)?$" 2>/dev/null | head -n1)
    [[ -n "$WINDOW" ]]
}
PROGRAM=run
start_program
expect_eq "$(xdotool getwindowname "$WINDOW")" "Ziffernreigen" "window title"
# Under Wine the frame is the X window manager's, whose size Wine tells the program only as a
# guess of its own (Windows draws the frame itself, and there the program fits it exactly): the
# place and size are held to within a few pixels of the design.
near_design() {
    local actual designed=($DESIGNED_FRAME) i
    read -r -a actual < <(outer_geometry)
    for i in 0 1 2 3; do
        ((${actual[i]:-9999} - ${designed[i]} <= 6 && ${designed[i]} - ${actual[i]:-9999} <= 6)) || return 1
    done
}
if await "the outer window near its designed place and size" near_design; then
    echo "ok: outer window at $(outer_geometry), designed $DESIGNED_FRAME"
fi
screenshot windows-start
type_text "Hallo"
expect_eq "$(memo_text)" "Hallo" "typing at start goes into the memo"
click_at "${COMPUTE_BUTTON[@]}"
expect_eq "$(memo_text)" "Hallo
$RESULT" "a press adds the result on a line of its own"
click_at "${COMPUTE_BUTTON[@]}"
expect_eq "$(memo_text)" "Hallo
$RESULT
$RESULT" "a second press adds a second line"
screenshot windows-computed
press_keys alt+c
wait_for_exit
expect_eq "$EXIT_STATUS" 0 "Alt+C ends the program with status 0"
expect_eq "$(without_cr "$E2E_WORK/program.log")" "" "a good start says nothing"
finish
