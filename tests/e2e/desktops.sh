#!/bin/bash
# The window's place and size on the desktops people run: each X11 window manager of the
# table below, weston at scale 1 and 2 where Qt draws the frame, sway at a fractional scale
# where the compositor draws it, and a Wayland session whose compositor is gone beside a good
# X display. A desktop this release does not have is skipped with the reason (status 77).
# Usage: desktops.sh DESKTOP PROGRAM SCREENSHOT_DIR
set -uo pipefail
DESKTOP=$1
PROGRAM=$2
SCREENSHOTS=$3
E2E_DIR=$(cd "$(dirname "$0")" && pwd)
export LC_ALL=C.UTF-8
source "$E2E_DIR/desktop.sh"

# The outer window's designed place and size: "x y width height".
DESIGNED_FRAME="469 262 429 254"
DESIGNED_SIZE="429 254"
# Starts of the program under each X11 window manager: a frame that comes late shows in some
# starts only.
STARTS=${E2E_STARTS:-10}
SKIPPED=77

# Each X11 window manager the release has, started on the test's own display, its settings
# in the test's own home.
declare -A X11_WINDOW_MANAGERS=(
    [openbox]="openbox --config-file $E2E_DIR/openbox-rc.xml"
    [icewm]="icewm"
    [fluxbox]="fluxbox"
    [xfwm4]="xfwm4 --compositor=off --sm-client-disable"
    [marco]="marco --no-composite"
    [mutter]="mutter --x11 --replace --sm-disable"
    [kwin]="kwin_x11 --replace"
)
# The option that makes a window manager of the table, which can be other things as well, run
# as an X11 window manager. A release whose window manager does not offer it has no such mode
# (mutter of GNOME 49 and later is a Wayland compositor only).
# One line, since the build reads the rows of the table above as the tests to run.
declare -A X11_MODE_OPTIONS=([mutter]="--x11")

skip() {
    echo "skipped: $*"
    exit "$SKIPPED"
}

needs() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null || skip "$DESKTOP needs $command, which this system does not have"
    done
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Under the window manager of the table's row $1: in each start, the outer window comes to
# its designed place and size and stays there, also where the window manager sets the frame
# only after it has framed and shown the window (mutter 48), or announces it only after it has
# framed and moved the window, which Qt then does not note for the window (KWin, now and then).
x11_frame() {
    local name=$1 command=${X11_WINDOW_MANAGERS[$1]} start
    needs "${command%% *}"
    local option=${X11_MODE_OPTIONS[$name]:-}
    if [[ -n "$option" ]]; then
        # The help is read whole first, so that grep leaving early cannot fail the command.
        local help
        help=$("${command%% *}" --help 2>&1)
        grep -Eq -- "^[[:space:]]*$option([[:space:]]|\$)" <<<"$help" ||
            skip "$name cannot run as an X11 window manager here: its --help offers no $option"
    fi
    start_x_server
    export HOME=$E2E_WORK/home XDG_CONFIG_HOME=$E2E_WORK/home/.config
    mkdir -p "$HOME"
    start_session_bus
    $command >"$E2E_WORK/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    await "$name to take over the screen" wm_running || finish
    local exact=0
    for ((start = 1; start <= STARTS; ++start)); do
        start_program_window
        # The frame may come after the window is framed and shown (mutter 48): the outer
        # window must reach the designed place and size, then keep it.
        if [[ "$(watch_answer "$E2E_DEADLINE" is-not "$DESIGNED_FRAME" outer_geometry)" == "$DESIGNED_FRAME" &&
            "$(holds_for 1 "$DESIGNED_FRAME" outer_geometry)" == "$DESIGNED_FRAME" ]]; then
            exact=$((exact + 1))
        else
            # The first miss ends the trials, within the test's time.
            echo "start $start: outer $(outer_geometry), frame $(xprop -id "$WINDOW" _NET_FRAME_EXTENTS)"
            break
        fi
        ((start == 1)) && screenshot "frame-$name"
        ((start < STARTS)) && stop_program
    done
    expect_eq "$exact" "$STARTS" "$name: starts with the outer window at $DESIGNED_FRAME"
}

# Starts the program and waits until its window is mapped and framed; sets PROGRAM_PID and
# WINDOW.
start_program_window() {
    "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    await "the window to be framed" window_managed || finish
}

stop_program() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
}

# A private runtime directory, owned by $1 (a user), for a compositor's socket.
runtime_directory() {
    XDG_RUNTIME_DIR=$E2E_WORK/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    chown "$1" "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
}

# Starts the program on the Wayland socket $WAYLAND_DISPLAY with libwayland's protocol log
# and waits for its first picture.
start_wayland_program() {
    export QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
    unset DISPLAY
    WAYLAND_DEBUG=client "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    await "the program's first picture" first_picture_sent || finish
}

first_picture_sent() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || { grep -v '^\[' "$E2E_WORK/program.log"; finish; }
    grep -Eq 'wl_surface[@#][0-9]+[.]commit' "$E2E_WORK/program.log" &&
        grep -Eq 'wl_surface[@#][0-9]+[.]attach[(]wl_buffer' "$E2E_WORK/program.log"
}

# The last value of the request or event $1 in the protocol log, its arguments as words.
last_in_log() {
    grep -E "[.]$1[(]" "$E2E_WORK/program.log" | tail -n1 | sed -E 's/.*[(](.*)[)].*/\1/; s/new id [^,]*, //; s/,//g'
}

# "width height" of the window's geometry as the program gave it to the compositor.
window_geometry_size() {
    local geometry
    read -r -a geometry < <(last_in_log set_window_geometry)
    echo "${geometry[2]:-} ${geometry[3]:-}"
}

# "width height" of the last buffer the program made.
buffer_size() {
    local buffer
    read -r -a buffer < <(last_in_log create_buffer)
    echo "${buffer[1]:-} ${buffer[2]:-}"
}

# The scale the program draws its buffers at: the fractional one the compositor prefers,
# where the program uses it, or else the buffer scale it set (1 unless it set one).
drawing_scale() {
    local preferred buffer_scale
    preferred=$(last_in_log preferred_scale)
    if [[ -n "$preferred" ]] && grep -q 'wp_viewport[@#][0-9]*[.]set_destination' "$E2E_WORK/program.log"; then
        awk -v p="$preferred" 'BEGIN { print p / 120 }'
        return
    fi
    buffer_scale=$(last_in_log set_buffer_scale)
    echo "${buffer_scale:-1}"
}

# Checks the window's logical size and that its buffer has it at the drawing scale, so that
# nothing is cut and nothing drawn blurred.
expect_wayland_window() {
    local what=$1
    expect_eventually "$DESIGNED_SIZE" "$what: window geometry in logical pixels" window_geometry_size
    local scale expected
    scale=$(drawing_scale)
    expected=$(awk -v s="$scale" -v d="$DESIGNED_SIZE" 'BEGIN { split(d, v); printf "%d %d", v[1] * s + 0.5, v[2] * s + 0.5 }')
    expect_eventually "$expected" "$what: buffer at drawing scale $scale" buffer_size
}

# weston's desktop shell, which lets the window keep its size, on a headless output at scale
# $1; Qt draws the window's frame itself there.
weston_at() {
    local scale=$1
    needs weston
    runtime_directory "$(id -un)"
    local socket=ziffernreigen-desktops-$$
    weston --backend=headless-backend.so --shell=desktop-shell.so --socket="$socket" \
        --width=1280 --height=1024 --scale="$scale" >"$E2E_WORK/weston.log" 2>&1 &
    E2E_PIDS+=($!)
    await "weston to open its socket" test -S "$XDG_RUNTIME_DIR/$socket" ||
        { cat "$E2E_WORK/weston.log"; finish; }
    export WAYLAND_DISPLAY=$socket
    start_wayland_program
    expect_wayland_window "weston at scale $scale"
    expect_eq "$(last_in_log set_buffer_scale)" "$scale" \
        "weston at scale $scale: the buffer scale"
}

desktop_weston_scale_1() {
    weston_at 1
}

desktop_weston_scale_2() {
    weston_at 2
}

# sway on a headless output at scale 1.5: sway draws the title bar and border around the
# window's own surface, which has the designed size; the border is sway's on top of it.
desktop_sway_scale_1_5() {
    needs sway swaymsg
    # sway refuses to run as root; the test then runs it as nobody.
    local as_user=()
    if (($(id -u) == 0)); then
        needs setpriv
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        runtime_directory nobody
    else
        runtime_directory "$(id -un)"
    fi
    cat >"$E2E_WORK/sway-config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1920x1080 scale 1.5
for_window [title="^Ziffernreigen$"] floating enable
EOF
    chmod 644 "$E2E_WORK/sway-config"
    chmod 755 "$E2E_WORK"
    "${as_user[@]}" env HOME="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$E2E_WORK/sway-config" >"$E2E_WORK/sway.log" 2>&1 &
    E2E_PIDS+=($!)
    await "sway to open its sockets" sway_sockets || { tail -n 20 "$E2E_WORK/sway.log"; finish; }
    start_wayland_program
    expect_wayland_window "sway at scale 1.5"
    expect_eventually "$DESIGNED_SIZE floating_con" "sway: the window's own surface, floating" sway_window
}

sway_sockets() {
    local socket
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*.sock' -print -quit)
    [[ -n "$socket" && -S "$XDG_RUNTIME_DIR/wayland-1" ]] || return 1
    export SWAYSOCK=$socket WAYLAND_DISPLAY=wayland-1
}

# "width height type" of the program's window in sway's tree.
sway_window() {
    swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "Ziffernreigen":
        print(node["window_rect"]["width"], node["window_rect"]["height"], node["type"])
        sys.exit()
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

# A window manager that tells the window, before it frames it, a size that the window does not
# have and the program never asked for, as mutter does when it unmanages the previous program's
# window after the X server has given its number to the new window: the outer window still
# comes to its designed place and size once openbox frames it, and keeps them.
desktop_stale_size_report() {
    local report=${E2E_STALE_SIZE_REPORT:?the stand-in window manager}
    start_x_server
    "$report" 469 262 429 217 >"$E2E_WORK/report.log" 2>&1 &
    local report_pid=$!
    E2E_PIDS+=("$report_pid")
    await "the stand-in to redirect map requests" grep -qsx ready "$E2E_WORK/report.log" ||
        { cat "$E2E_WORK/report.log"; finish; }
    "$PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    # It ends once the program has handled the report and the window is mapped.
    await "the program to handle the report" sh -c "! kill -0 $report_pid 2>/dev/null" ||
        { cat "$E2E_WORK/report.log"; finish; }
    wait "$report_pid"
    expect_eq "$?" 0 "the stand-in reported a size and mapped the window"
    start_window_manager
    await "the window to be framed" window_managed || finish
    expect_eq "$(watch_answer "$E2E_DEADLINE" is-not "$DESIGNED_FRAME" outer_geometry)" \
        "$DESIGNED_FRAME" "the outer window at its designed place and size"
    expect_eq "$(holds_for 1 "$DESIGNED_FRAME" outer_geometry)" "$DESIGNED_FRAME" \
        "the outer window keeps its designed place and size"
}

# A Wayland session's variables whose compositor is gone, beside a good X display: the
# window opens on X, in its designed place, and the start says nothing.
desktop_stale_wayland_beside_x() {
    start_desktop
    runtime_directory "$(id -un)"
    unset QT_QPA_PLATFORM
    export WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland
    start_program
    expect_eventually "$DESIGNED_FRAME" "the window on X at its designed place and size" outer_geometry
    press_keys alt+c
    wait_for_exit
    expect_eq "$EXIT_STATUS" 0 "Alt+C ends the program with status 0"
    expect_eq "$(cat "$E2E_WORK/program.log")" "" "the program printed nothing"
}

if [[ -n "${X11_WINDOW_MANAGERS[$DESKTOP]:-}" ]]; then
    x11_frame "$DESKTOP"
else
    "desktop_$DESKTOP"
fi
finish
