#!/bin/bash
# Start-up time and peak memory of the program against the same window built directly with
# Qt, on a private X server with a window manager. Prints the medians and their ratios.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build_dir=$(cd "$1" && pwd)
runs=${2:-20}
E2E_DIR=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
export LC_ALL=C.UTF-8
source "$E2E_DIR/desktop.sh"
source "$(dirname "$0")/median.sh"
start_desktop

# One run: milliseconds from start until the window is shown, and peak memory in KiB.
measure() {
    local program=$1 start pid window elapsed peak
    start=$EPOCHREALTIME
    "$program" >/dev/null 2>&1 &
    pid=$!
    # Asked again and again rather than with --sync, which looks only twice a second.
    window=
    local deadline=$((SECONDS + 20))
    while [[ -z "$window" ]] && ((SECONDS < deadline)); do
        window=$(xdotool search --onlyvisible --name '^Ziffernreigen$' 2>/dev/null | head -n1) || true
    done
    elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    sleep 0.3
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [[ -n "$window" ]] || { echo "no window from $program" >&2; exit 1; }
    echo "$elapsed $peak"
}

# The two programs take turns, so that a slow spell of the machine hits both alike.
program=$build_dir/app/ziffernreigen
bare=$build_dir/bench/bare_window
measure "$program" >/dev/null
measure "$bare" >/dev/null
: >"$E2E_WORK/ziffernreigen" >"$E2E_WORK/bare"
for ((i = 0; i < runs; ++i)); do
    measure "$program" >>"$E2E_WORK/ziffernreigen"
    measure "$bare" >>"$E2E_WORK/bare"
done
declare -A time memory
for name in ziffernreigen bare; do
    time[$name]=$(awk '{print $1}' "$E2E_WORK/$name" | median)
    memory[$name]=$(awk '{print $2}' "$E2E_WORK/$name" | median)
    echo "$name: start to window shown ${time[$name]} ms, peak memory ${memory[$name]} KiB" \
        "(medians of $runs)"
done
awk -v t="${time[ziffernreigen]}" -v bt="${time[bare]}" \
    -v m="${memory[ziffernreigen]}" -v bm="${memory[bare]}" 'BEGIN {
    printf "ratio: start-up %.3f, peak memory %.3f (ziffernreigen / bare Qt window)\n", t / bt, m / bm }'
