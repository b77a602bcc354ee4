# Shared by the end-to-end tests: a private X server with a real window manager, the program
# in it, and the means to drive it from outside as a person would.

E2E_WORK=$(mktemp -d)
# How long a step waits for the event it needs: far more than a loaded two-core machine takes
# (the program under the sanitizers, twenty desktops at once), far less than the test's own
# time limit.
E2E_DEADLINE=${E2E_DEADLINE:-60}
E2E_FAILURES=0
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAILED: $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}

expect_eq() {
    local actual=$1 expected=$2 what=$3
    if [[ "$actual" == "$expected" ]]; then
        echo "ok: $what"
    else
        fail "$what: expected [$expected], got [$actual]"
    fi
}

# Asks the command after $1, $2 and $3 again and again, for up to $1 seconds, as long as its
# answer is ($2 "is") or is not ($2 "is-not") $3, and echoes the last answer.
watch_answer() {
    local seconds=$1 while_it=$2 expected=$3
    shift 3
    local actual deadline=$((SECONDS + seconds))
    actual=$("$@")
    while [[ "$(is_or_not "$actual" "$expected")" == "$while_it" ]] && ((SECONDS < deadline)); do
        sleep 0.1
        actual=$("$@")
    done
    echo "$actual"
}

is_or_not() {
    [[ "$1" == "$2" ]] && echo is || echo is-not
}

# Like expect_eq, for a value that settles a moment later: the command's output is asked
# again until it is the expected one or the deadline has passed.
expect_eventually() {
    local expected=$1 what=$2
    shift 2
    expect_eq "$(watch_answer "$E2E_DEADLINE" is-not "$expected" "$@")" "$expected" "$what"
}

finish() {
    if ((E2E_FAILURES > 0)); then
        echo "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}

# Waits up to $1 seconds for the command after it to succeed.
wait_until() {
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# What the desktop looks like when a wait has run out: whether the program still runs, what
# it printed, and which windows the X server has.
explain_desktop() {
    echo "-- the program (pid ${PROGRAM_PID:-none}): $(if [[ -n "${PROGRAM_PID:-}" ]] &&
        kill -0 "$PROGRAM_PID" 2>/dev/null; then echo running; else echo "not running"; fi)"
    [[ -s "$E2E_WORK/program.log" ]] && sed 's/^/   printed: /' "$E2E_WORK/program.log" | tail -n 20
    echo "-- the X server's named windows:"
    xwininfo -root -tree 2>&1 | grep -E '"|error' | sed 's/^ */   /' | head -n 30
    echo "-- the window manager: $(xprop -root _NET_ACTIVE_WINDOW _NET_CLIENT_LIST 2>&1 | tr '\n' ' ')"
}

# Waits for the command after "what" to succeed, up to the deadline; when it does not, says
# what it waited for and what it saw, and fails the test.
await() {
    local what=$1
    shift
    wait_until "$E2E_DEADLINE" "$@" && return 0
    fail "waited ${E2E_DEADLINE} s for $what"
    explain_desktop
    return 1
}

# Starts Xvfb on a display number it picks itself, then openbox with the tests' own
# configuration, and returns once openbox handles windows. Optional: the screen's dots per
# inch and its size.
start_desktop() {
    start_x_server "$@"
    start_window_manager
}

# Starts Xvfb on a display number it picks itself and points the programs started after it
# there. Optional: the screen's dots per inch and its size.
start_x_server() {
    local dpi=${1:-96} size=${2:-1280x1024}
    # The display's number is awaited in a file that an earlier server of the test may
    # have written.
    rm -f "$E2E_WORK/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset \
        3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until "$E2E_DEADLINE" test -s "$E2E_WORK/display" ||
        { echo "Xvfb did not start:"; cat "$E2E_WORK/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# Starts openbox and waits until it is ready. Its _NET_SUPPORTING_WM_CHECK on the root window
# does not say so: openbox sets it long before it handles map requests, and a window mapped
# in between can stay unmapped. The command openbox runs once it has started does: it writes
# "ready" into a pipe that the shell holds open, as the shell that starts openbox writes
# openbox's process id and, should openbox end, "ended". (Each opens the pipe for reading and
# writing, so that none can block once the test has stopped listening.)
start_window_manager() {
    local ready=$E2E_WORK/openbox-ready pipe line pid="" state=""
    mkfifo "$ready"
    exec {pipe}<>"$ready"
    (
        exec {pipe}<&-
        openbox --config-file "$E2E_DIR/openbox-rc.xml" \
            --startup "sh -c 'echo ready 1<>\"\$0\"' '$ready'" >"$E2E_WORK/openbox.log" 2>&1 &
        echo "$!" 1<>"$ready"
        wait $!
        echo ended 1<>"$ready"
    ) &
    while [[ -z "$pid" || -z "$state" ]] && read -r -t "$E2E_DEADLINE" -u "$pipe" line; do
        [[ "$line" =~ ^[0-9]+$ ]] && pid=$line || state=$line
    done
    exec {pipe}<&-
    [[ -n "$pid" ]] && E2E_PIDS+=("$pid")
    [[ "$state" == ready ]] || { echo "openbox did not start:"; cat "$E2E_WORK/openbox.log"; exit 1; }
}

# True once the program's window is mapped and framed by the window manager; sets WINDOW.
window_managed() {
    find_window && xprop -id "$WINDOW" _NET_FRAME_EXTENTS | grep -q =
}

# The program's visible window named Ziffernreigen, if there is one.
find_window() {
    WINDOW=$(xdotool search --all --onlyvisible --classname --name "^ziffernreigen$" 2>/dev/null | head -n1)
    [[ -n "$WINDOW" ]]
}

# True once the client area shows more than one colour: the program has painted it.
window_drawn() {
    local left top width height
    read -r left top width height < <(client_geometry) || return 1
    [[ "$(import -window root -crop "${width}x${height}+${left}+${top}" -format '%k' info: 2>/dev/null)" -gt 1 ]]
}

# Starts a D-Bus session bus of the test's own, ended with the test, and points the programs
# started after it there.
start_session_bus() {
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$E2E_WORK/bus" 4>"$E2E_WORK/bus-pid"
    E2E_PIDS+=("$(cat "$E2E_WORK/bus-pid")")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(cat "$E2E_WORK/bus")
}

# Starts the program and waits for its window to be mapped, framed, active and painted;
# sets PROGRAM_PID and WINDOW. A program that shows no window ends the test.
start_program() {
    "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    await "the window to appear" find_window || finish
    # The window manager has framed it once it reports the frame's extents.
    await "the window manager to frame the window" window_managed
    await "the window to become active" \
        sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $WINDOW ]"
    await "the program to paint its window" window_drawn
}

# Waits for the program to end and sets EXIT_STATUS; the program's own shell must wait for
# it, so this runs outside any command substitution.
wait_for_exit() {
    EXIT_STATUS="still running"
    await "the program to end" sh -c "! kill -0 $PROGRAM_PID 2>/dev/null" || return 0
    EXIT_STATUS=0
    wait "$PROGRAM_PID" || EXIT_STATUS=$?
}

# The controls' centres, in the window's client coordinates, from the window's design.
COMPUTE_BUTTON=(208 20)
RETRY_BUTTON=(208 52)
CLOSE_BUTTON=(208 84)
MEMO=(208 156)

click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# Key presses and typing go, as from a keyboard, to the window that has the focus.
press_keys() {
    xdotool key --clearmodifiers "$@"
}

type_text() {
    xdotool type --clearmodifiers --delay 20 "$1"
}

# A picture of the panel with the memo's inside blacked out, where the text cursor blinks;
# optionally of only its top left width x height.
panel_picture_without_memo() {
    client_picture "$1" 0 0 "${2:-417}" "${3:-217}"
    convert "$1" -fill black -draw "rectangle 18,106 398,206" "$1"
}

# The number of pixels in which the pictures $1 and $2 differ. ImageMagick up to 7.1.1 writes
# the count alone ("0"), 7.1.2 the count and then its share of the picture ("0 (0)"); either
# way the count is the first word. When compare cannot compare the two at all, its message
# stands in place of the count, so that no comparison with a number passes and it is seen.
pixels_differing() {
    local answer count='^([0-9][0-9.e+]*)( [(][^)]*[)])?$'
    answer=$(compare -metric AE "$1" "$2" null: 2>&1)
    if [[ "$answer" =~ $count ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        echo "$answer"
    fi
}

# The number of pixels in which the panel differs from the picture $1 now (of the top left
# $2 x $3 only, if given).
panel_difference() {
    panel_picture_without_memo "$E2E_WORK/now.png" "${2:-417}" "${3:-217}"
    pixels_differing "$1" "$E2E_WORK/now.png"
}

# Takes the picture that command $1 makes into $2 until two in a row are the same, so that
# nothing the program is still drawing gets into it.
settled_picture() {
    local take=$1 out=$2
    "$take" "$out"
    await "the picture to settle" picture_repeats "$take" "$out"
}

picture_repeats() {
    local take=$1 out=$2
    "$take" "$out.next.png"
    if [[ "$(pixels_differing "$out" "$out.next.png")" == 0 ]]; then
        return 0
    fi
    mv "$out.next.png" "$out"
    return 1
}

settled_panel_picture() {
    settled_picture panel_picture_without_memo "$1"
}

# Returns once the program has handled every input sent before: it answers a question about
# the clipboard, which it owns once memo_text has copied, only from its event loop.
program_round_trip() {
    timeout "$E2E_DEADLINE" xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 ||
        fail "the program did not answer within $E2E_DEADLINE s"
}

# Echoes what the command after $1 and $2 prints, asked again and again for $1 seconds, as
# long as it prints $2; the first other answer ends the watch.
holds_for() {
    watch_answer "$1" is "$2" "${@:3}"
}

# True when the client area is $1 x $2.
client_size_is() {
    local width height
    read -r _ _ width height < <(client_geometry)
    [[ "$width" == "$1" && "$height" == "$2" ]]
}

# Reads the memo's whole text through the clipboard, as a person would copy it, and puts
# the cursor back at the end of the text. The program answers once it has handled every
# input before the copy, which can take a while after a burst.
memo_text() {
    local unread="(nothing copied)"
    printf '%s' "$unread" >"$E2E_WORK/unread"
    # Waited for without a word: memo_text runs in a command substitution, where a failure
    # would not count, and a clipboard never taken shows in the text compared.
    put_on_clipboard "$E2E_WORK/unread" || true
    click_at "${MEMO[@]}"
    press_keys ctrl+a ctrl+c ctrl+End
    watch_answer "$E2E_DEADLINE" is "$unread" clipboard_text
}

clipboard_text() {
    xclip -o -selection clipboard 2>/dev/null
}

# Puts the file $1 on the clipboard and returns once the clipboard holds it. xclip takes the
# clipboard from a process of its own, which stays behind to serve it until another client
# takes it; a paste or a copy before it has taken it would meet the clipboard's previous
# owner, such as the program with the memo's text it copied last. That process must not
# keep the output of a command substitution open, or a program that never copies would
# hold the test past every deadline.
put_on_clipboard() {
    xclip -selection clipboard <"$1" >/dev/null 2>&1
    wait_until "$E2E_DEADLINE" clipboard_begins_as "$1"
}

# True when the clipboard's text begins as the file $1 does.
clipboard_begins_as() {
    [[ "$(clipboard_text | head -c 256)" == "$(head -c 256 "$1")" ]]
}

# Saves a picture of the window with its frame next to the test log.
screenshot() {
    local name=$1
    mkdir -p "$SCREENSHOTS"
    import -window root -crop "$(outer_crop_geometry)" +repage "$SCREENSHOTS/$name.png"
    echo "screenshot: $SCREENSHOTS/$name.png"
}

# The client area's "x y width height" on the screen. (xdotool's getwindowgeometry counts
# the frame twice under a reparenting window manager, so xwininfo is asked.)
client_geometry() {
    xwininfo -id "$WINDOW" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}'
}

# The outer window's "x y width height": the client's geometry plus the frame's extents.
outer_geometry() {
    local x y width height left right top bottom
    read -r x y width height < <(client_geometry)
    read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS |
        sed 's/.*= //; s/,//g')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The outer window as ImageMagick's crop geometry: "WIDTHxHEIGHT+X+Y".
outer_crop_geometry() {
    local x y width height
    read -r x y width height < <(outer_geometry)
    echo "${width}x${height}+${x}+${y}"
}

# A picture of a rectangle of the client area: "x y width height" in client coordinates.
client_picture() {
    local out=$1 x=$2 y=$3 width=$4 height=$5 left top
    read -r left top _ < <(client_geometry)
    import -window root -crop "${width}x${height}+$((left + x))+$((top + y))" +repage "$out"
}
