#!/bin/bash
# Instructions from start to the first paint of the window, counted by callgrind, and peak
# memory once the window is painted: the program against the same window built directly with
# Qt (bench/bare_window), under C.UTF-8 and de_DE.UTF-8, on a private X server with a window
# manager and one D-Bus session bus for both, so that no bus is started and counted. Prints
# the counts and their ratios. Both are medians of several starts, taken in turns: the
# instructions vary by a hundred thousand or two from start to start (the C library's string
# compares, with what the X server and the bus answer when), and the peak memory as the
# kernel maps each library's pages in blocks that fall differently at every start.
# Usage: bench/startup-instructions.sh BUILD_DIR
set -uo pipefail
build_dir=$(cd "$1" && pwd)
E2E_DIR=$(cd "$(dirname "$0")/../tests/e2e" && pwd)
source "$E2E_DIR/desktop.sh"
source "$(dirname "$0")/median.sh"
start_desktop
start_session_bus

# Instructions until the first paint has been flushed to the screen: callgrind writes its
# first profile then, and the program is ended.
instructions() {
    local program=$1 out=$E2E_WORK/callgrind.$RANDOM
    valgrind --tool=callgrind --callgrind-out-file="$out.%p" --dump-after='*paintAndFlush*' \
        "$program" >/dev/null 2>"$E2E_WORK/valgrind.log" &
    local pid=$!
    await "the first paint of $(basename "$program") under callgrind" \
        sh -c "ls $out.$pid.1 >/dev/null 2>&1" >&2
    # The profile is complete once its totals are written.
    await "callgrind's first profile" sh -c "grep -q '^totals:' $out.$pid.1" >&2
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    awk '/^totals:/ {print $2}' "$out.$pid.1"
}

# Peak memory in KiB once the window is shown and painted. The window is found by its class,
# which Qt takes from the name of the program's file unless told another; the bare window is
# told the program's.
peak_memory() {
    PROGRAM=$1
    RESOURCE_NAME=ziffernreigen start_program >&2
    awk '/VmHWM/ {print $2}' "/proc/$PROGRAM_PID/status"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
}

memory_starts=5
instruction_starts=3

for locale in C.UTF-8 de_DE.UTF-8; do
    # Qt takes the language from these variables whether or not the C library has the locale
    # installed; the shell's warning about a missing one says nothing about the comparison.
    export LC_ALL=$locale LANG=$locale LANGUAGE=${locale%%_*} 2>/dev/null
    : >"$E2E_WORK/program.instructions" >"$E2E_WORK/bare.instructions"
    for ((i = 0; i < instruction_starts; ++i)); do
        instructions "$build_dir/app/ziffernreigen" >>"$E2E_WORK/program.instructions"
        instructions "$build_dir/bench/bare_window" >>"$E2E_WORK/bare.instructions"
    done
    program=$(median <"$E2E_WORK/program.instructions")
    bare=$(median <"$E2E_WORK/bare.instructions")
    : >"$E2E_WORK/program.memory" >"$E2E_WORK/bare.memory"
    for ((i = 0; i < memory_starts; ++i)); do
        peak_memory "$build_dir/app/ziffernreigen" >>"$E2E_WORK/program.memory"
        peak_memory "$build_dir/bench/bare_window" >>"$E2E_WORK/bare.memory"
    done
    program_memory=$(median <"$E2E_WORK/program.memory")
    bare_memory=$(median <"$E2E_WORK/bare.memory")
    LC_ALL=C.UTF-8 awk -v l="$locale" -v p="$program" -v b="$bare" -v pm="$program_memory" \
        -v bm="$bare_memory" -v n="$memory_starts" -v ni="$instruction_starts" 'BEGIN {
        printf "%s: instructions to first paint %.2f M against %.2f M, peak memory %d KiB against %d KiB (medians of %d and %d starts)\n",
            l, p / 1e6, b / 1e6, pm, bm, ni, n
        printf "ratio (%s): instructions %.3f, peak memory %.3f (ziffernreigen / bare Qt window)\n",
            l, p / b, pm / bm }'
done
finish
