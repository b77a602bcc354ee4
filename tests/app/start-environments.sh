#!/bin/bash
# The real program started in surroundings where its window can or cannot appear. Where it
# can, the window is shown and the program ends with status 0 once it is closed. Where it
# cannot, the program ends with status 1 and exactly one line on stderr that begins
# "ziffernreigen: " and names the reason; it never hangs, crashes or stays silent.
# Usage: start-environments.sh PROGRAM [sanitized]
# With "sanitized" the program carries AddressSanitizer, which reserves more address space
# than any limit on it leaves, so the case of a limited address space is skipped.
set -uo pipefail
program=$1
sanitized=${2:-}
deadline=${E2E_DEADLINE:-60}
failures=0
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XAUTHORITY
# The program's lines are checked in English, which it speaks where LANGUAGE names no other.
export LC_ALL=C.UTF-8
unset LANGUAGE

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Starts Xvfb with the given options on a display number it picks itself and waits for it to
# say which; sets DISPLAY_OF_$1.
start_xvfb() {
    local name=$1 number=
    shift
    mkfifo "$work/$name.display"
    Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/$name.display" >"$work/$name.log" 2>&1 &
    pids+=($!)
    read -r -t "$deadline" number <"$work/$name.display"
    [[ -n "$number" ]] || { echo "Xvfb $* did not start:"; cat "$work/$name.log"; exit 1; }
    printf -v "DISPLAY_OF_$name" ':%s' "$number"
}

# A display that requires authorization: the server takes its key from one file, the
# program from another, where it is filed under the display's number.
key() { od -An -N16 -tx1 /dev/urandom | tr -d ' \n'; }
cookie=$(key)
: >"$work/server-key"
: >"$work/key"
: >"$work/wrong"
xauth -q -f "$work/server-key" add :0 . "$cookie"
start_xvfb plain -screen 0 1024x768x24
start_xvfb fifteen -screen 0 1024x768x15
start_xvfb sixteen -screen 0 1024x768x16
start_xvfb eight -screen 0 1024x768x8
start_xvfb locked -screen 0 1024x768x24 -auth "$work/server-key"
xauth -q -f "$work/key" add "$DISPLAY_OF_locked" . "$cookie"
xauth -q -f "$work/wrong" add "$DISPLAY_OF_locked" . "$(key)"
: >"$work/empty"
plain_socket=/tmp/.X11-unix/X${DISPLAY_OF_plain#:}
# A display that cuts the connection in the middle of the server's answer to the handshake.
mkfifo "$work/cut.display"
python3 "$(dirname "$0")/cut-handshake.py" "${DISPLAY_OF_plain#:}" 100 >"$work/cut.display" &
pids+=($!)
read -r -t "$deadline" cut_number <"$work/cut.display" || { echo "cut-handshake.py did not start"; exit 1; }

# Runs the program with the given environment; it must end by itself within the deadline.
run() {
    status=0
    timeout "$deadline" env "$@" "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

# A start that must fail: status 1 and one line that matches the pattern.
refuses() {
    local what=$1 pattern=$2
    shift 2
    run "$@"
    if [[ $status -eq 124 ]]; then
        fail "$what: still running after $deadline s"
    elif [[ $status -ne 1 || $(wc -l <"$work/err") -ne 1 ]] ||
        ! grep -qE "^ziffernreigen: $pattern\$" "$work/err"; then
        fail "$what: status $status, stderr:"
        cat "$work/err"
    else
        echo "ok: $what: $(cat "$work/err")"
    fi
}

# A start that must show the window and say nothing: once it is mapped, another client
# destroys it, which the program takes for a close, and it ends with status 0.
shows() {
    local what=$1 display=$2
    shift 2
    DISPLAY=$display "$@" "$program" >"$work/out" 2>"$work/err" </dev/null &
    local pid=$! window status=0
    window=$(env DISPLAY="$display" "$@" timeout "$deadline" \
        xdotool search --sync --onlyvisible --name '^Ziffernreigen$' 2>/dev/null | head -n1)
    if [[ -z "$window" ]]; then
        kill "$pid" 2>/dev/null
        wait "$pid"
        fail "$what: no window within $deadline s; stderr:"
        cat "$work/err"
        return
    fi
    env DISPLAY="$display" "$@" xdotool windowclose "$window"
    timeout "$deadline" tail --pid="$pid" -f /dev/null || kill "$pid"
    wait "$pid" || status=$?
    if [[ $status -ne 0 ]]; then
        fail "$what: status $status after the window was closed; stderr:"
        cat "$work/err"
    elif [[ -s "$work/err" ]]; then
        fail "$what: a good start said something on stderr:"
        cat "$work/err"
    else
        echo "ok: $what"
    fi
}

window="cannot open the program's window"

shows "a 24-bit screen" "$DISPLAY_OF_plain"
shows "a 15-bit screen" "$DISPLAY_OF_fifteen"
shows "a 16-bit screen" "$DISPLAY_OF_sixteen"
for factor in 1 1.5 2; do
    shows "QT_SCALE_FACTOR=$factor" "$DISPLAY_OF_plain" env QT_SCALE_FACTOR=$factor
done
# An empty value, or empty entries, set no scale.
shows "QT_SCALE_FACTOR=''" "$DISPLAY_OF_plain" env QT_SCALE_FACTOR=
shows "QT_SCREEN_SCALE_FACTORS=';;;'" "$DISPLAY_OF_plain" env "QT_SCREEN_SCALE_FACTORS=;;;"
shows "the key in XAUTHORITY" "$DISPLAY_OF_locked" env XAUTHORITY="$work/key"
# Without XDG_RUNTIME_DIR Qt takes a runtime folder of its own and says so; the program keeps
# that quiet.
mkdir -m 700 "$work/runtime"
shows "XDG_RUNTIME_DIR unset" "$DISPLAY_OF_plain" env -u XDG_RUNTIME_DIR
shows "XDG_RUNTIME_DIR set" "$DISPLAY_OF_plain" env XDG_RUNTIME_DIR="$work/runtime"

refuses "an 8-bit PseudoColor screen" \
    "$window: the display DISPLAY=$DISPLAY_OF_eight has a colour depth of 8 bits; the program needs at least 15" \
    DISPLAY="$DISPLAY_OF_eight"
# A word or a decimal comma, which Qt would pass over in silence, is refused as nan is.
for factor in 0 nan inf 1e9 1e-9 abc 1,5; do
    refuses "QT_SCALE_FACTOR=$factor" "$window: QT_SCALE_FACTOR=$factor is no scale factor from 0.1 to 10" \
        DISPLAY="$DISPLAY_OF_plain" QT_SCALE_FACTOR=$factor
done
refuses "QT_SCREEN_SCALE_FACTORS=1e9" \
    "$window: QT_SCREEN_SCALE_FACTORS=1e9 is no scale factor from 0.1 to 10" \
    DISPLAY="$DISPLAY_OF_plain" QT_SCREEN_SCALE_FACTORS=1e9
refuses "QT_SCREEN_SCALE_FACTORS=left=1,5" \
    "$window: QT_SCREEN_SCALE_FACTORS=left=1,5 holds 1,5, no scale factor from 0.1 to 10" \
    DISPLAY="$DISPLAY_OF_plain" "QT_SCREEN_SCALE_FACTORS=left=1,5"
refuses "QT_SCREEN_SCALE_FACTORS=1.5;1e-9" \
    "$window: QT_SCREEN_SCALE_FACTORS=1.5;1e-9 holds 1e-9, no scale factor from 0.1 to 10" \
    DISPLAY="$DISPLAY_OF_plain" "QT_SCREEN_SCALE_FACTORS=1.5;1e-9"
auth="$window: the display DISPLAY=$DISPLAY_OF_locked refused the authorization from"
refuses "an empty XAUTHORITY" \
    "$auth XAUTHORITY \(empty\): Authorization required, but no authorization protocol specified" \
    DISPLAY="$DISPLAY_OF_locked" XAUTHORITY=
refuses "an XAUTHORITY without the key" \
    "$auth XAUTHORITY=$work/empty: Authorization required, but no authorization protocol specified" \
    DISPLAY="$DISPLAY_OF_locked" XAUTHORITY="$work/empty"
refuses "a wrong key in XAUTHORITY" \
    "$auth XAUTHORITY=$work/wrong: Invalid MIT-MAGIC-COOKIE-1 key" \
    DISPLAY="$DISPLAY_OF_locked" XAUTHORITY="$work/wrong"
refuses "the X connection cut during the handshake" \
    "$window: the display DISPLAY=:$cut_number cannot be opened" DISPLAY=":$cut_number"
# Qt's Wayland platform, on a socket that is an X server's, gives up: Qt 6.4 with _exit() in
# its own thread, while the program starts or right after, newer versions as a platform that
# cannot be loaded. Each way the display is named.
wayland="WAYLAND_DISPLAY=$plain_socket"
refuses "WAYLAND_DISPLAY naming an X socket" \
    "$window: (the (connection to the )?display $wayland (offers no screen|broke during the start)|the Wayland display cannot be opened: $wayland names $plain_socket, where no Wayland compositor answers)" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$plain_socket" XDG_RUNTIME_DIR="$work"
# In a Wayland session with no X display, Qt tries Wayland's alone or goes on to X's.
refuses "WAYLAND_DISPLAY naming an X socket, in a Wayland session" \
    "$window: (the (connection to the )?display $wayland (offers no screen|broke during the start)|no display can be opened: $wayland names $plain_socket, where no Wayland compositor answers; no display is set \(DISPLAY is empty\))" \
    -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$plain_socket" XDG_RUNTIME_DIR="$work"
# Qt's fatal message after its start, for a platform with no screen.
refuses "linuxfb without a framebuffer" "$window: the platform linuxfb offers no screen" \
    QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0

# Too few files to be opened, where Qt would hang, crash, blame its plugins or warn; how many
# are free depends on the descriptors this test was started with. Fewer, and the dynamic
# loader cannot open the program's libraries, before any of its code runs.
for files in 8 10; do
    refuses "ulimit -n $files" \
        "$window: the limit of $files open files leaves [0-9]+ of them free; the program needs 32" \
        DISPLAY="$DISPLAY_OF_plain" bash -c "ulimit -n $files && exec \"\$0\""
done

# No thread to be had: the user may run only one process. Root is never held to that limit,
# so as root the program runs as nobody.
threads="(${window}: )?no thread can be started: the user's limit of 1 processes and threads is reached"
# LeakSanitizer needs a thread of its own to look for leaks, which there cannot be here.
no_leak_check="ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0"
if [[ $(id -u) -ne 0 ]]; then
    refuses "ulimit -u 1" "$threads" DISPLAY="$DISPLAY_OF_plain" "$no_leak_check" \
        bash -c 'ulimit -u 1 && exec "$0"'
elif setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$program"; then
    refuses "ulimit -u 1 (as nobody)" "$threads" DISPLAY="$DISPLAY_OF_plain" "$no_leak_check" \
        setpriv --reuid=nobody --regid=nogroup --clear-groups bash -c 'ulimit -u 1 && exec "$0"'
else
    echo "skipped: ulimit -u 1: the user nobody cannot run $program"
fi
# No memory for a thread's stack: each new thread asks for a stack as large as the stack
# limit, 2 GB here, in an address space of 1 GB.
if [[ "$sanitized" == sanitized ]]; then
    echo "skipped: a limited address space: AddressSanitizer needs more"
else
    refuses "ulimit -v with large thread stacks" \
        "(${window}: )?no thread can be started: no memory is left for its stack of 2048 MB \(the address space is limited to 1024 MB\)" \
        DISPLAY="$DISPLAY_OF_plain" bash -c 'ulimit -v 1048576 && ulimit -s 2097152 && exec "$0"'
fi

exit $((failures > 0))
