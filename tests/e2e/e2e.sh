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
    # The window manager frames the window first; the program then fits its outer size.
    expect_eventually "469 262 429 254" "outer window at its designed place and size" outer_geometry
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
    local start_memory
    start_memory=$(peak_memory)
    local start=$EPOCHREALTIME
    xdotool mousemove --window "$WINDOW" "${COMPUTE_BUTTON[@]}" click --repeat "$presses" --delay 1 1
    local sent=$EPOCHREALTIME
    # Each double-click that the burst makes is still one press of the button.
    local count
    count=$(line_count)
    local done=$EPOCHREALTIME
    expect_eq "$count" "$presses" "$presses presses sent in one burst, $presses lines"
    awk -v n="$presses" -v start="$start" -v sent="$sent" -v done="$done" \
        -v s="$start_memory" -v e="$(peak_memory)" 'BEGIN {
        printf "figures: %d presses sent in %.2f s, all answered and read back after %.2f s; ",
            n, sent - start, done - start
        printf "peak memory %.1f -> %.1f MiB, %.2f MiB per 10,000 lines\n", s / 1024, e / 1024,
            (e - s) / 1024 * 10000 / n }'
    screenshot burst
}

# Echoes yes when the outer geometry is within 2 pixels of "x y width height".
near_geometry() {
    awk -v a="$(outer_geometry)" -v b="$1" 'BEGIN {
        split(a, p); split(b, q); ok = "yes"
        for (i = 1; i <= 4; ++i) if (p[i] - q[i] > 2 || q[i] - p[i] > 2) ok = "no"
        print ok }'
}

# On a denser screen the window keeps its design in logical pixels: its outer place and size
# on the screen grow by the scale factor.
scaled_window() {
    local factor=$1 name=$2
    # A screen big enough for the window at its scaled place.
    start_desktop "$(awk -v f="$factor" 'BEGIN { print int(96 * f) }')" 2560x1600
    export QT_SCALE_FACTOR=$factor
    start_program
    unset QT_SCALE_FACTOR
    local expected
    expected=$(awk -v f="$factor" 'BEGIN { printf "%d %d %d %d", 469 * f, 262 * f, 429 * f, 254 * f }')
    expect_eventually yes "outer window is the design times $factor ($expected, within 2 pixels)" \
        near_geometry "$expected"
    click_at $(awk -v f="$factor" -v x="${COMPUTE_BUTTON[0]}" -v y="${COMPUTE_BUTTON[1]}" \
        'BEGIN { printf "%d %d", x * f, y * f }')
    screenshot "$name"
}

scenario_scaled_1x() { scaled_window 1 scaled-1x; }
scenario_scaled_1_5x() { scaled_window 1.5 scaled-1.5x; }
scenario_scaled_2x() { scaled_window 2 scaled-2x; }

# Peak memory of the program so far, in KiB.
peak_memory() {
    awk '/VmHWM/ {print $2}' "/proc/$PROGRAM_PID/status"
}

# Clicks the compute button and echoes the milliseconds until the program answers a request
# sent right after the click; the program owns the clipboard then, so it answers itself.
timed_press() {
    local before=$EPOCHREALTIME
    click_at "${COMPUTE_BUTTON[@]}"
    xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1
    awk -v a="$before" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }'
}

# Appends to file what one press adds to the memo: a line break unless the text is empty or
# already ends in one, then the result.
expect_result_line() {
    if [[ -s "$1" && -n "$(tail -c 1 "$1")" ]]; then
        printf '\n' >>"$1"
    fi
    printf '%s' "$RESULT" >>"$1"
}

# Bursts of presses with typing and a pasted 1 MB text between them. The memo must hold
# every result line and every character typed or pasted, in order, and the program must
# answer at once after each burst. E2E_PRESSES sets the presses in all (20,000 for the full
# soak), E2E_BURST those of one burst.
scenario_soak() {
    start_desktop
    start_program
    local presses=${E2E_PRESSES:-2000} burst=${E2E_BURST:-500}
    local rounds=$((presses / burst))
    awk 'BEGIN { for (i = 1; i <= 12000; ++i) printf "Zeile %05d: %s\n", i,
        "Ziffernreigen, polydivisible Zahlen und ein Satz, der diese Zeile auffuellt." }' |
        head -c 1048576 >"$E2E_WORK/paste.txt"
    : >"$E2E_WORK/expected.txt"
    local start_memory round idle
    start_memory=$(peak_memory)
    # The same press on the idle window first: what the tools themselves take.
    memo_text >/dev/null
    idle=$(timed_press)
    expect_result_line "$E2E_WORK/expected.txt"
    local slowest=0
    for ((round = 1; round <= rounds; ++round)); do
        xdotool mousemove --window "$WINDOW" "${COMPUTE_BUTTON[@]}" click --repeat "$burst" --delay 1 1
        for ((i = 0; i < burst; ++i)); do
            expect_result_line "$E2E_WORK/expected.txt"
        done
        # One more press once the burst is handled, timed until the program answers.
        memo_text >/dev/null
        local answered
        answered=$(timed_press)
        ((answered > slowest)) && slowest=$answered
        expect_result_line "$E2E_WORK/expected.txt"
        # Then typing and pasting at the end of the text.
        click_at "${MEMO[@]}"
        press_keys ctrl+End Return
        type_text "Notiz $round"
        press_keys Return
        xclip -selection clipboard <"$E2E_WORK/paste.txt"
        press_keys ctrl+v
        printf '\nNotiz %d\n' "$round" >>"$E2E_WORK/expected.txt"
        cat "$E2E_WORK/paste.txt" >>"$E2E_WORK/expected.txt"
    done
    memo_text >"$E2E_WORK/memo.txt"
    # memo_text ends its output with a line break of its own.
    printf '\n' >>"$E2E_WORK/expected.txt"
    if cmp -s "$E2E_WORK/expected.txt" "$E2E_WORK/memo.txt"; then
        echo "ok: the memo holds every result line and every typed and pasted character"
    else
        fail "the memo differs from what was pressed, typed and pasted"
        cmp "$E2E_WORK/expected.txt" "$E2E_WORK/memo.txt" | head -3
    fi
    local results
    results=$(grep -c "^$RESULT\$" "$E2E_WORK/memo.txt")
    expect_eq "$results" "$((presses + rounds + 1))" "one result line per press"
    local end_memory text_bytes
    end_memory=$(peak_memory)
    text_bytes=$(wc -c <"$E2E_WORK/memo.txt")
    awk -v n="$results" -v s="$start_memory" -v e="$end_memory" -v t="$text_bytes" \
        -v slow="$slowest" -v idle="$idle" 'BEGIN {
        printf "figures: %d result lines, %.1f MiB of text; peak memory %.1f -> %.1f MiB ", n,
            t / 1048576, s / 1024, e / 1024
        printf "(%.2f MiB per MiB of text); slowest answer after a burst %d ms, ", \
            (e - s) / 1024 / (t / 1048576), slow
        printf "on the idle window %d ms\n", idle }'
    # Work that grew with the text, or a stall, would take seconds; the figure above says how
    # quick the answer really was.
    ((slowest < 1000)) || fail "a press after a burst took $slowest ms to be answered"
    wait_until 5 kill -0 "$PROGRAM_PID" || fail "the program ended during the soak"
}

"scenario_$SCENARIO"
finish
