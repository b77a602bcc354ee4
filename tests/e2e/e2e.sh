#!/bin/bash
# End-to-end tests of the real program on a real X server with a real window manager,
# driven only from outside with xdotool and read back through the clipboard.
# Usage: e2e.sh SCENARIO PROGRAM SCREENSHOT_DIR
set -uo pipefail
SCENARIO=$1
PROGRAM=$2
SCREENSHOTS=$3
E2E_DIR=$(cd "$(dirname "$0")" && pwd)
# Figures are printed with a decimal point whatever the desktop's language.
export LC_ALL=C.UTF-8
source "$E2E_DIR/desktop.sh"

RESULT=381654729

scenario_start() {
    start_desktop
    start_program
    expect_eq "$(xdotool getwindowname "$WINDOW")" "Ziffernreigen" "window title"
    expect_eq "$(outer_geometry)" "469 262 429 254" "outer window at its designed place and size"
    screenshot start
    # The memo has the focus at start: typed text lands in it.
    type_text "Hallo"
    sleep 0.2
    expect_eq "$(memo_text)" "Hallo" "typing at start goes into the memo"
}

scenario_compute() {
    start_desktop
    start_program
    click_at "${COMPUTE_BUTTON[@]}"
    expect_eq "$(memo_text)" "$RESULT" "first press leaves exactly the result line"
    click_at "${COMPUTE_BUTTON[@]}"
    click_at "${COMPUTE_BUTTON[@]}"
    expect_eq "$(memo_text)" "$RESULT"$'\n'"$RESULT"$'\n'"$RESULT" "three presses, three lines"
    # Text the user types stays, and the next result goes on a new line after it.
    click_at "${MEMO[@]}"
    press_keys ctrl+End Return
    type_text "Notiz"
    click_at "${COMPUTE_BUTTON[@]}"
    expect_eq "$(memo_text)" "$RESULT"$'\n'"$RESULT"$'\n'"$RESULT"$'\nNotiz\n'"$RESULT" \
        "typed text kept, result on a new line"
    screenshot computed
}

scenario_enter() {
    start_desktop
    start_program
    type_text "ab"
    press_keys Return
    type_text "c"
    sleep 0.2
    expect_eq "$(memo_text)" $'ab\nc' "Enter in the memo breaks the line and computes nothing"
}

scenario_retry() {
    start_desktop
    start_program
    click_at "${COMPUTE_BUTTON[@]}"
    click_at "${MEMO[@]}"
    press_keys ctrl+End
    sleep 0.3
    panel_picture_without_memo "$E2E_WORK/before.png"
    press_keys alt+w
    sleep 0.3
    panel_picture_without_memo "$E2E_WORK/after.png"
    expect_eq "$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/after.png" null: 2>&1)" \
        "0" "Alt+W changes nothing visible"
    click_at "${RETRY_BUTTON[@]}"
    sleep 0.3
    expect_eq "$(kill -0 "$PROGRAM_PID" 2>/dev/null && echo running)" "running" \
        "the program runs on after a retry"
    expect_eq "$(memo_text)" "$RESULT" "the memo is as it was"
}

scenario_close_by_alt_c() {
    start_desktop
    start_program
    press_keys alt+c
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "Alt+C ends the program with status 0"
}

scenario_close_by_button() {
    start_desktop
    start_program
    click_at "${CLOSE_BUTTON[@]}"
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "the close button ends the program with status 0"
}

scenario_close_by_window_manager() {
    start_desktop
    start_program
    # The window manager's own close keys, as a person uses them.
    xdotool key --clearmodifiers alt+F4
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "closing from the window manager ends with status 0"
}

scenario_close_by_title_bar() {
    start_desktop
    start_program
    local x y width height top right
    read -r x y width height < <(outer_geometry)
    read -r _ right top _ < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    # The close button is the title bar's rightmost button.
    xdotool mousemove $((x + width - right - 9)) $((y + top / 2)) click 1
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "the title bar's close button ends with status 0"
}

scenario_resize() {
    start_desktop
    start_program
    panel_picture_without_memo "$E2E_WORK/designed.png"
    xdotool windowsize "$WINDOW" 700 500
    sleep 0.5
    panel_picture_without_memo "$E2E_WORK/larger.png"
    expect_eq "$(compare -metric AE "$E2E_WORK/designed.png" "$E2E_WORK/larger.png" null: 2>&1)" \
        "0" "enlarging moves and stretches nothing"
    screenshot enlarged
    xdotool windowsize "$WINDOW" 300 150
    sleep 0.5
    convert "$E2E_WORK/designed.png" -crop 300x150+0+0 +repage "$E2E_WORK/designed-part.png"
    client_picture "$E2E_WORK/smaller.png" 0 0 300 150
    convert "$E2E_WORK/smaller.png" -fill black -draw "rectangle 18,106 398,206" \
        "$E2E_WORK/smaller.png"
    expect_eq "$(compare -metric AE "$E2E_WORK/designed-part.png" "$E2E_WORK/smaller.png" \
        null: 2>&1)" "0" "shrinking moves and stretches nothing"
}

line_count() {
    memo_text | grep -c "^$RESULT\$"
}

scenario_burst() {
    start_desktop
    start_program
    local presses=${E2E_PRESSES:-2000}
    local start=$EPOCHREALTIME
    xdotool mousemove --window "$WINDOW" "${COMPUTE_BUTTON[@]}" click --repeat "$presses" --delay 1 1
    local sent=$EPOCHREALTIME
    # Each double-click that the burst makes is still one press of the button.
    local count
    count=$(line_count)
    local done=$EPOCHREALTIME
    expect_eq "$count" "$presses" "$presses presses sent in one burst, $presses lines"
    awk -v n="$presses" -v start="$start" -v sent="$sent" -v done="$done" 'BEGIN {
        printf "figures: %d presses sent in %.2f s, all answered and read back after %.2f s\n",
            n, sent - start, done - start }'
    screenshot burst
}

"scenario_$SCENARIO"
finish
