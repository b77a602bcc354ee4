#!/bin/bash
# Runs a Windows program of the build under Wine, as CMake's cross-compiling emulator: with the
# folders given before "--" as the places Wine looks for its libraries (Qt's and the compiler's
# runtime), in a Wine prefix of the build's own, made once, quiet about Wine's own workings.
# A prefix for 32-bit programs is one of 32-bit Windows alone where the machine's Wine makes one
# (wine-arch.sh).
# Usage: wine.sh PREFIX x86_64|i686 FOLDER... -- PROGRAM [ARGUMENT...]
set -euo pipefail
prefix=$1
arch=$2
shift 2
path=""
while [[ $1 != -- ]]; do
    path+="${path:+;}Z:${1//\//\\}"
    shift
done
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEPATH=$path
# No menu entries or file associations in the user's desktop, and no offer to install Wine's
# Mono or Gecko, which the programs here do not use.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
# The runtime folder that a desktop session gives its programs, where the test has none; Wine
# from version 10 on looks there for a Wayland display first and complains on stderr without it.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$prefix-runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
if [[ ! -f $prefix/system.reg ]]; then
    mkdir -p "$prefix"
    # The first of the tests that run at once makes the prefix; the others wait for it.
    (
        flock 9
        if [[ ! -f $prefix/system.reg ]]; then
            # The prefix keeps its width, so only its making needs to be told it.
            source "$(dirname "$0")/wine-arch.sh"
            export_wine_arch "$arch"
            env -u DISPLAY wineboot --init >/dev/null 2>&1
        fi
    ) 9>"$prefix.lock"
fi
exec wine "$@"
