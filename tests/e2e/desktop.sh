# Shared by the end-to-end tests: a private X server with a real window manager, the program
# in it, and the means to drive it from outside as a person would.

E2E_WORK=$(mktemp -d)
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

# Like expect_eq, for a value that settles a moment later: the command's output is asked
# again for up to five seconds until it is the expected one.
expect_eventually() {
    local expected=$1 what=$2
    shift 2
    local actual deadline=$((SECONDS + 5))
    actual=$("$@")
    while [[ "$actual" != "$expected" ]] && ((SECONDS < deadline)); do
        sleep 0.1
        actual=$("$@")
    done
    expect_eq "$actual" "$expected" "$what"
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

# Starts Xvfb on a display number it picks itself, then openbox with the tests' own
# configuration. Optional: the screen's dots per inch and its size.
start_desktop() {
    local dpi=${1:-96} size=${2:-1280x1024}
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset \
        3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 test -s "$E2E_WORK/display" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n1 "$E2E_WORK/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    openbox --config-file "$E2E_DIR/openbox-rc.xml" >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
        { echo "openbox did not start"; exit 1; }
    wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "openbox did not start"; exit 1; }
}

# Starts the program and waits for its window; sets PROGRAM_PID and WINDOW.
start_program() {
    "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ziffernreigen$' | head -n1)
    if [[ -z "$WINDOW" ]]; then
        echo "the window did not appear"
        cat "$E2E_WORK/program.log"
        exit 1
    fi
    # The window manager has framed it once it reports the frame's extents.
    wait_until 10 sh -c "xprop -id $WINDOW _NET_FRAME_EXTENTS | grep -q =" ||
        fail "the window manager did not frame the window"
    wait_until 10 sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $WINDOW ]" ||
        fail "the window did not become active"
    sleep 0.3
}

# Waits for the program to end and sets EXIT_STATUS; the program's own shell must wait for
# it, so this runs outside any command substitution.
wait_for_exit() {
    EXIT_STATUS="still running"
    wait_until 10 sh -c "! kill -0 $PROGRAM_PID 2>/dev/null" || return 0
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

# A picture of the panel with the memo's inside blacked out, where the text cursor blinks.
panel_picture_without_memo() {
    client_picture "$1" 0 0 417 217
    convert "$1" -fill black -draw "rectangle 18,106 398,206" "$1"
}

# Reads the memo's whole text through the clipboard, as a person would copy it, and puts
# the cursor back at the end of the text. The program answers once it has handled every
# input before the copy, which can take a while after a burst.
memo_text() {
    local unread="(nothing copied)"
    printf '%s' "$unread" | xclip -selection clipboard
    click_at "${MEMO[@]}"
    press_keys ctrl+a ctrl+c ctrl+End
    local text=$unread deadline=$((SECONDS + 30))
    while [[ "$text" == "$unread" ]] && ((SECONDS < deadline)); do
        sleep 0.1
        text=$(xclip -o -selection clipboard 2>/dev/null)
    done
    printf '%s\n' "$text"
}

# Saves a picture of the window with its frame next to the test log.
screenshot() {
    local name=$1
    mkdir -p "$SCREENSHOTS"
    import -window root -crop "$(outer_geometry_spec)" +repage "$SCREENSHOTS/$name.png"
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

outer_geometry_spec() {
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
