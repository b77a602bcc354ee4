#!/bin/bash
# End-to-end tests of the real program on a real X server with a real window manager,
# driven only from outside with xdotool and read back through the clipboard.
# Usage: e2e.sh SCENARIO PROGRAM SCREENSHOT_DIR
set -uo pipefail
SCENARIO=$1
PROGRAM=$2
SCREENSHOTS=$3
E2E_DIR=$(cd "$(dirname "$0")" && pwd)
# Figures are printed with a decimal point whatever the desktop's language, and the program's
# lines are checked in English, which it speaks where LANGUAGE names no other.
export LC_ALL=C.UTF-8
unset LANGUAGE
source "$E2E_DIR/desktop.sh"

RESULT=381654729
# The outer window's designed place and size: "x y width height".
DESIGNED_FRAME="469 262 429 254"

scenario_start() {
    start_desktop
    start_program
    expect_eq "$(xdotool getwindowname "$WINDOW")" "Ziffernreigen" "window title"
    # The window manager frames the window first; the program then fits its outer size.
    expect_eventually "$DESIGNED_FRAME" "outer window at its designed place and size" outer_geometry
    screenshot start
    # The memo has the focus at start: typed text lands in it.
    type_text "Hallo"
    expect_eq "$(memo_text)" "Hallo" "typing at start goes into the memo"
}

# Started at the same moment as its window manager, as an .xinitrc or a session's autostart
# starts them: the window comes up, mapped and framed, however the two meet. Each trial has
# an X server of its own, so that openbox starts afresh beside the program; the first trial
# in which the window does not come up ends the test.
scenario_started_beside_window_manager() {
    local trial trials=10 managed=0 first i
    for ((trial = 1; trial <= trials; ++trial)); do
        first=${#E2E_PIDS[@]}
        start_x_server
        openbox --config-file "$E2E_DIR/openbox-rc.xml" >"$E2E_WORK/openbox.log" 2>&1 &
        E2E_PIDS+=($!)
        "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
        PROGRAM_PID=$!
        E2E_PIDS+=("$PROGRAM_PID")
        await "the window to be mapped and framed in trial $trial" window_managed || break
        managed=$((managed + 1))
        # The program and openbox first, then their X server, whose end would end them.
        for ((i = ${#E2E_PIDS[@]} - 1; i >= first; --i)); do
            kill "${E2E_PIDS[i]}"
            wait "${E2E_PIDS[i]}"
        done
        E2E_PIDS=("${E2E_PIDS[@]:0:first}")
    done
    expect_eq "$managed" "$trials" "trials in which the window came up beside a starting openbox"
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
    expect_eq "$(memo_text)" $'ab\nc' "Enter in the memo breaks the line and computes nothing"
}

scenario_retry() {
    start_desktop
    start_program
    click_at "${COMPUTE_BUTTON[@]}"
    expect_eq "$(memo_text)" "$RESULT" "the press is handled"
    settled_panel_picture "$E2E_WORK/before.png"
    press_keys alt+w
    # Once the memo's text is read back, the program has handled Alt+W before it.
    expect_eq "$(memo_text)" "$RESULT" "Alt+W leaves the memo as it was"
    expect_eventually 0 "Alt+W changes nothing visible" panel_difference "$E2E_WORK/before.png"
    click_at "${RETRY_BUTTON[@]}"
    program_round_trip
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

# Another X client destroys the main window outright, as a "close" tool does: the program
# ends as when the window is closed, rather than running on unseen.
scenario_destroyed_by_another_client() {
    start_desktop
    start_program
    xdotool windowclose "$WINDOW"
    wait_for_exit
    expect_eq "$EXIT_STATUS" "0" "the program ends with status 0 when its window is destroyed"
}

# Started as some launchers and service managers start programs: with standard error, or all
# three standard streams, closed and no XDG_RUNTIME_DIR, so that Qt has a warning to print at
# start. With only standard error closed, the display connection would get its number.
scenario_closed_streams() {
    start_desktop
    local binary=$PROGRAM closed
    for closed in "2" "0 1 2"; do
        without_streams() {
            case "$closed" in
            2) env -u XDG_RUNTIME_DIR "$binary" 2>&- ;;
            *) env -u XDG_RUNTIME_DIR "$binary" 0<&- 1>&- 2>&- ;;
            esac
        }
        PROGRAM=without_streams
        start_program
        click_at "${COMPUTE_BUTTON[@]}"
        expect_eq "$(memo_text)" "$RESULT" "descriptors $closed closed: a press computes as ever"
        press_keys alt+c
        wait_for_exit
        expect_eq "$EXIT_STATUS" "0" "descriptors $closed closed: Alt+C ends with status 0"
    done
}

scenario_resize() {
    start_desktop
    start_program
    settled_panel_picture "$E2E_WORK/designed.png"
    xdotool windowsize "$WINDOW" 700 500
    await "the window to be 700x500" client_size_is 700 500
    expect_eventually 0 "enlarging moves and stretches nothing" \
        panel_difference "$E2E_WORK/designed.png"
    screenshot enlarged
    xdotool windowsize "$WINDOW" 300 150
    await "the window to be 300x150" client_size_is 300 150
    convert "$E2E_WORK/designed.png" -crop 300x150+0+0 +repage "$E2E_WORK/designed-part.png"
    expect_eventually 0 "shrinking moves and stretches nothing" \
        panel_difference "$E2E_WORK/designed-part.png" 300 150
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

# Echoes yes when each number of "$1" is within $3 of the same number of "$2".
near() {
    awk -v a="$1" -v b="$2" -v tolerance="$3" 'BEGIN {
        n = split(a, p); split(b, q); ok = "yes"
        for (i = 1; i <= n; ++i) if (p[i] - q[i] > tolerance || q[i] - p[i] > tolerance) ok = "no"
        print ok }'
}

# The outer window's place and the client area's size: "x y width height".
outer_place_client_size() {
    local x y width height
    read -r x y _ < <(outer_geometry)
    read -r _ _ width height < <(client_geometry)
    echo "$x $y $width $height"
}

# On a denser screen the window keeps the look of an unscaled one: its outer place and its
# client area grow by the scale factor, and the frame is what the window manager draws.
scaled_window() {
    local factor=$1 name=$2
    # A screen big enough for the window at its scaled place.
    start_desktop "$(awk -v f="$factor" 'BEGIN { print int(96 * f) }')" 2560x1600
    export QT_SCALE_FACTOR=$factor
    start_program
    unset QT_SCALE_FACTOR
    local left right top bottom expected
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    expected=$(awk -v f="$factor" -v d="$DESIGNED_FRAME" -v w=$((left + right)) -v h=$((top + bottom)) \
        'BEGIN { split(d, v); printf "%d %d %d %d", v[1] * f, v[2] * f, (v[3] - w) * f, (v[4] - h) * f }')
    expect_eventually yes "place and client size are the unscaled ones times $factor ($expected)" \
        near_place_and_size "$expected"
    click_at $(awk -v f="$factor" -v x="${COMPUTE_BUTTON[0]}" -v y="${COMPUTE_BUTTON[1]}" \
        'BEGIN { printf "%d %d", x * f, y * f }')
    screenshot "$name"
}

# Echoes yes when the outer place is within 2 pixels and the client size within 1 of $1.
near_place_and_size() {
    local x y width height ex ey ewidth eheight
    read -r x y width height < <(outer_place_client_size)
    read -r ex ey ewidth eheight <<<"$1"
    [[ "$(near "$x $y" "$ex $ey" 2)" == yes ]] && near "$width $height" "$ewidth $eheight" 1 ||
        echo no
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
    program_round_trip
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
    # A first press, read back, so that the program owns the clipboard and answers the round
    # trips that time a press; then the same press on the idle window: what the tools
    # themselves take.
    click_at "${COMPUTE_BUTTON[@]}"
    expect_result_line "$E2E_WORK/expected.txt"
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
        put_on_clipboard "$E2E_WORK/paste.txt" || fail "xclip did not take the clipboard"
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
    expect_eq "$results" "$((presses + rounds + 2))" "one result line per press"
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

# Asks the window manager for a change of the window, or for its undoing: maximized,
# fullscreen, or moved elsewhere (and back to where the client area was).
window_request() {
    local request=$1 how=$2
    case "$request" in
    maximized) wmctrl -i -r "$WINDOW" -b "$how,maximized_vert,maximized_horz" ;;
    fullscreen) wmctrl -i -r "$WINDOW" -b "$how,fullscreen" ;;
    moved)
        if [[ "$how" == add ]]; then
            read -r CLIENT_X CLIENT_Y _ < <(client_geometry)
            xdotool windowmove "$WINDOW" 100 120
        else
            xdotool windowmove "$WINDOW" "$CLIENT_X" "$CLIENT_Y"
        fi
        ;;
    esac
}

# What the window manager shows after each request: its state and the outer frame.
window_state() {
    xprop -id "$WINDOW" _NET_WM_STATE | grep -o -E 'MAXIMIZED_(VERT|HORZ)|FULLSCREEN' | sort |
        tr '\n' ' '
    outer_geometry
}

scenario_window_manager() {
    start_desktop
    start_program
    expect_eventually "$DESIGNED_FRAME" "the frame starts as designed" outer_geometry
    # From here on the program owns the clipboard, so that it can be asked round trips.
    click_at "${COMPUTE_BUTTON[@]}"
    expect_eq "$(memo_text)" "$RESULT" "the memo's text is copied"
    local request expected
    for request in maximized fullscreen moved; do
        case "$request" in
        maximized) expected="MAXIMIZED_HORZ MAXIMIZED_VERT 0 0 1280 1024" ;;
        fullscreen) expected="FULLSCREEN 0 0 1280 1024" ;;
        moved) expected="99 102 429 254" ;;
        esac
        window_request "$request" add
        expect_eventually "$expected" "$request: the window manager's change is made" window_state
        # The program does not push the window back: once it has handled the change, the
        # window stays so for a second (an absence, which only watching can show).
        program_round_trip
        expect_eq "$(holds_for 1 "$expected" window_state)" "$expected" "$request: the change sticks"
        [[ "$request" == maximized ]] && screenshot maximized
        window_request "$request" remove
        expect_eventually "$DESIGNED_FRAME" "$request undone: the frame is as before" window_state
    done
    screenshot restored
}

# The topmost row of the memo's picture where "Notiz am Ende" is drawn: the only text there
# that reaches past the result lines' width. The strip is read as one raw byte a row, the
# same from every ImageMagick (its txt: listing is written differently by 6 and 7).
typed_line_row() {
    convert "$1" -crop 15x+60+0 +repage -colorspace Gray -negate -threshold 25% \
        -resize "1x$(identify -format %h "$1")!" -depth 8 gray:- | od -An -v -tu1 -w1 |
        awk '$1 > 0 { print NR - 1; found = 1; exit } END { if (!found) print "none" }'
}

# The inside of the memo, where its text is drawn.
memo_picture() {
    client_picture "$1" 19 107 379 99
}

scenario_newest_line_in_view() {
    start_desktop
    start_program
    local i
    for ((i = 0; i < 10; ++i)); do
        click_at "${COMPUTE_BUTTON[@]}"
    done
    # A line of the user's own at the end of a full memo; identical result lines alone would
    # make a scrolled picture look the same.
    click_at "${MEMO[@]}"
    press_keys ctrl+End Return
    type_text "Notiz am Ende"
    # The program owns the clipboard from here on, so that it can be asked round trips.
    memo_text >/dev/null
    # A press takes the focus to the button, so no caret blinks in the pictures.
    click_at "${COMPUTE_BUTTON[@]}"
    program_round_trip
    for ((i = 1; i <= 3; ++i)); do
        settled_picture memo_picture "$E2E_WORK/before.png"
        click_at "${COMPUTE_BUTTON[@]}"
        program_round_trip
        settled_picture memo_picture "$E2E_WORK/after.png"
        local was now
        was=$(typed_line_row "$E2E_WORK/before.png")
        now=$(typed_line_row "$E2E_WORK/after.png")
        expect_eq "$([[ $was != none && $now != none ]] && ((now < was)) && echo up)" up \
            "press $i after the typed line moves it up on the screen (row $was, then $now)"
    done
    xdotool mousemove --window "$WINDOW" "${COMPUTE_BUTTON[@]}" click --repeat 86 --delay 5 1
    expect_eq "$(line_count)" 100 "100 presses, 100 lines"
    screenshot after-100-presses
}

scenario_small_screen() {
    start_desktop 96 800x600
    start_program
    # Moved inside the screen, at its designed size.
    expect_eventually "371 262 429 254" "the whole frame is inside an 800x600 screen" \
        outer_geometry
    screenshot small-screen
}

scenario_copy_is_plain_text() {
    start_desktop
    start_program
    click_at "${COMPUTE_BUTTON[@]}"
    # The copy that memo_text makes: all of the memo's text.
    expect_eq "$(memo_text)" "$RESULT" "the memo's text is copied"
    local targets
    targets=$(xclip -o -selection clipboard -t TARGETS | sort | tr '\n' ' ')
    # Qt's X11 text targets and the plain text type; no HTML, ODF or Markdown.
    expect_eq "$targets" "MULTIPLE SAVE_TARGETS STRING TARGETS TEXT TIMESTAMP UTF8_STRING text/plain " \
        "a copy from the memo offers plain text only"
}

# The program's lines on stderr that are its own.
own_lines() {
    grep "^ziffernreigen: " "$E2E_WORK/program.log"
}

# The program's end once its display is gone; the line is the English one unless given.
lost_display() {
    local how=$1 line=${2:-"ziffernreigen: the connection to the display was lost"}
    wait_for_exit
    expect_eq "$EXIT_STATUS" 1 "$how: the program ends with status 1, no signal"
    expect_eq "$(own_lines)" "$line" "$how: one plain line says why"
    expect_eq "$(grep -c -i -E "segmentation|core dumped|abort" "$E2E_WORK/program.log")" 0 \
        "$how: no crash"
}

scenario_display_killed() {
    start_desktop
    start_program
    # As a window manager's force-quit does it: XKillClient.
    xdotool windowkill "$WINDOW"
    lost_display "XKillClient"
}

scenario_display_ended() {
    start_desktop
    start_program
    kill "${E2E_PIDS[0]}"
    lost_display "the X server ended"
}

# Under a German locale the line that tells the lost display is German; the locale need not
# be installed, since the program's texts need nothing of the C library's.
scenario_display_ended_in_german() {
    start_desktop
    local binary=$PROGRAM
    in_german() { LC_ALL=de_DE.UTF-8 exec "$binary"; }
    PROGRAM=in_german
    start_program
    kill "${E2E_PIDS[0]}"
    lost_display "the X server ended, in German" \
        "ziffernreigen: die Verbindung zur Anzeige ist verloren gegangen"
}

scenario_accessibility() {
    start_desktop
    start_session_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_program
    /usr/bin/python3 "$E2E_DIR/accessibility.py" ziffernreigen >"$E2E_WORK/tree.txt" 2>&1
    cat "$E2E_WORK/tree.txt"
    local line
    for line in "1 frame | Ziffernreigen |" "2 panel |  |" "3 text | Ergebnisse |  | focused" \
        "3 push button | Ziffernreigen berechen! |" "3 push button | Wiederholen | Alt+W" \
        "3 push button | Schließen | Alt+C"; do
        expect_eq "$(grep -c -F "$line" "$E2E_WORK/tree.txt")" 1 "announced: $line"
    done
    expect_eq "$(grep -c "| focused$" "$E2E_WORK/tree.txt")" 1 "only the memo reports focus"
    # A press's new line is read out to a screen reader, the focus staying on the button,
    # where the program's Qt can say it; the listener tells which Qt the program reports.
    /usr/bin/python3 "$E2E_DIR/announcement.py" ziffernreigen "$E2E_DEADLINE" \
        >"$E2E_WORK/announced.txt" 2>&1 &
    local listener=$!
    E2E_PIDS+=("$listener")
    await "the announcement listener to register" \
        grep -q -E "^(listening|skipped|.* is not on)" "$E2E_WORK/announced.txt"
    if grep -q "^skipped: " "$E2E_WORK/announced.txt"; then
        cat "$E2E_WORK/announced.txt"
    else
        click_at "${COMPUTE_BUTTON[@]}"
        wait "$listener"
        cat "$E2E_WORK/announced.txt"
        expect_eq "$(grep -v "^listening$" "$E2E_WORK/announced.txt")" \
            "object:announcement | $RESULT | polite" "a press's line is announced, politely"
    fi
    # The bus launcher that the session bus started goes with the bus.
    local launcher
    launcher=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null |
        awk '/uint32/ {print $2}')
    [[ -n "$launcher" ]] && E2E_PIDS+=("$launcher")
}

"scenario_$SCENARIO"
finish
