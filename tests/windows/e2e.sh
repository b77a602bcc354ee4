#!/bin/bash
# The shipped Windows program end to end under Wine, on an X server of its own with a real
# window manager, driven from outside with xdotool and read back through the clipboard, as
# the Linux program's end-to-end tests drive it: its answers on the command line, also in a
# console, a failed start's one line, in a console, on stderr or in a message box, and under
# Wine without a display, the window at its designed place and size, a press that adds the result,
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
# The runtime folder that a desktop session gives its programs, where the test has none; Wine
# from version 10 on looks there for a Wayland display first and complains on stderr without it.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$E2E_WORK/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# The 32-bit program in a prefix of 32-bit Windows alone, where the machine's Wine makes one.
source "$E2E_DIR/../windows/wine-arch.sh"
export_wine_arch "$ARCH"
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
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

# Wine without an X display makes the program no window: the start ends in one line that
# names the display, as on Linux, not in a crash on the window. Started without any standard
# handle, as from the Start menu (start /wait), its line would go to a message box, which
# cannot be shown there: the program still ends with status 1, and nothing of Wine's about a
# crash is said.
for display in "-u DISPLAY" DISPLAY=:4711; do
    status=0
    env -u WAYLAND_DISPLAY $display wine "$EXE" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null || status=$?
    expected="no display is set (DISPLAY is empty)" what="without DISPLAY"
    [[ $display == DISPLAY=* ]] && expected="the display $display cannot be opened" what="with $display"
    expect_eq "$status $(without_cr "$E2E_WORK/err")" \
        "1 ziffernreigen: cannot open the program's window: $expected" "a start $what is refused in one line"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY wine start /wait /unix "$EXE" >"$E2E_WORK/out" 2>"$E2E_WORK/err" </dev/null ||
    status=$?
expect_eq "$status $(without_cr "$E2E_WORK/err")" "1 " \
    "a start without a display and without a console ends with status 1 and no crash"

# In a console: Wine's own, on a terminal of the test's own (script), wide enough to hold
# every line whole. cmd hands the program its console as its standard handles; started with
# none (start /wait), the program attaches to the console it was started from. Wine's console
# writes its screen's changes as a terminal's control sequences, a blank as a move of the
# cursor: they are undone before the lines are compared.
WINDOWS_EXE=$(winepath -w "$EXE" 2>/dev/null)
export WINDOWS_EXE
in_console() {
    script -qec "stty cols 500; env -u DISPLAY -u WAYLAND_DISPLAY wine cmd /c $1 \$WINDOWS_EXE ${2:-}; echo status=\$?" \
        /dev/null </dev/null 2>&1 |
        perl -pe 's/\e\[K//g; s/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' |
        grep -v '^$'
}
for start in "" "start /wait"; do
    how=${start:-"cmd's console"}
    [[ -n $start ]] && how="the console attached to"
    expect_eq "$(in_console "$start" --version)" "ziffernreigen $VERSION
status=0" "--version in $how"
    expect_eq "$(in_console "$start" --help | sed -n '1p;$p')" "Usage: ziffernreigen [--help | --version]
status=0" "--help in $how"
    expect_eq "$(in_console "$start")" \
        "ziffernreigen: cannot open the program's window: no display is set (DISPLAY is empty)
status=1" "a failed start's line in $how"
done

# The window, on a desktop: the Wine of the runs above, which had no display, ends first.
wineserver -w
start_desktop

# Started without a console, a start that fails says its line in a message box titled with
# the program's name, and ends with status 1 once the box is closed. Wine draws the box's text
# itself, so that no X client can read it; its trace of message boxes names the text.
WINEDEBUG=-all,trace+msgbox WINEQT_QPA_PLATFORM=offscreen wine start /wait /unix "$EXE" \
    >"$E2E_WORK/program.log" 2>"$E2E_WORK/box.log" </dev/null &
PROGRAM_PID=$!
E2E_PIDS+=("$PROGRAM_PID")
find_box() {
    WINDOW=$(xdotool search --all --onlyvisible --classname '^ziffernreigen\.exe$' 2>/dev/null | head -n1)
    [[ -n "$WINDOW" ]]
}
if await "the message box to appear" find_box; then
    expect_eq "$(xdotool getwindowname "$WINDOW")" "ziffernreigen" "the message box is titled with the program's name"
    expect_eq "$(sed -n 's/.*MSGBOX_OnInit L"\(.*\)"\r*$/\1/p' "$E2E_WORK/box.log")" \
        "cannot open the program's window: the platform offscreen shows the window to nobody" \
        "the message box says the start's line"
    # Wine asks the window manager for no frame of its own around the box, so the picture is
    # the box's window alone.
    mkdir -p "$SCREENSHOTS"
    import -window "$WINDOW" "$SCREENSHOTS/windows-message-box.png" &&
        echo "screenshot: $SCREENSHOTS/windows-message-box.png"
    # Openbox gives the box the focus only when asked, as a person would by clicking it.
    xdotool windowactivate "$WINDOW"
    await "the message box to become active" sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $WINDOW ]"
    press_keys Return
fi
wait_for_exit
expect_eq "$EXIT_STATUS" 1 "closing the message box ends the program with status 1"
# Wine names the window's class after the program's file.
find_window() {
    WINDOW=$(xdotool search --all --onlyvisible --classname --name "^ziffernreigen(\.exe)?$" 2>/dev/null | head -n1)
    [[ -n "$WINDOW" ]]
}
PROGRAM=run
start_program
expect_eq "$(xdotool getwindowname "$WINDOW")" "Ziffernreigen" "window title"
# Under Wine the frame is the X window manager's, whose size Wine tells the program only as a
# guess of its own (Windows draws the frame itself, and there the program fits it exactly).
# Under Wine 8 the outer window, the X frame with it, comes within a few pixels of the design.
# Wine 10 keeps the frame as Windows reckons it, a caption above the client and no border, and
# puts the X client where Windows' client would be, with the X frame around it: there the
# client fills the designed rectangle but for the caption at its top.
near() {
    ((${1:-9999} - $2 <= 6 && $2 - ${1:-9999} <= 6))
}
near_design() {
    local outer client designed=($DESIGNED_FRAME) i caption
    read -r -a outer < <(outer_geometry)
    for i in 0 1 2 3; do
        near "${outer[i]}" "${designed[i]}" || break
    done
    ((i == 4)) && return 0
    read -r -a client < <(client_geometry)
    caption=$((client[1] - designed[1]))
    near "${client[0]}" "${designed[0]}" && near "${client[2]}" "${designed[2]}" &&
        near "$((client[1] + client[3]))" "$((designed[1] + designed[3]))" &&
        ((caption >= 0 && caption <= 40))
}
if await "the window in its designed rectangle" near_design; then
    echo "ok: client at $(client_geometry), outer window at $(outer_geometry), designed $DESIGNED_FRAME"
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
