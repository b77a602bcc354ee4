#!/bin/bash
# The two questions the program's command line answers, on standard output, with status 0,
# before and without any display; whatever else the command line holds is ignored.
# Usage: help-and-version.sh PROGRAM VERSION
set -uo pipefail
# The program's lines are checked in English, which it speaks where LANGUAGE names no other.
export LC_ALL=C.UTF-8
unset LANGUAGE
program=$1
version=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Runs the program with the arguments; it must end with status 0 and print nothing on
# stderr, and the check must hold for what it printed on standard output.
answers() {
    local what=$1 check=$2
    shift 2
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" \
        2>"$work/err" </dev/null || status=$?
    if [[ $status -ne 0 || -s "$work/err" ]] || ! $check "$work/out"; then
        fail "$what: status $status, stdout and stderr:"
        cat "$work/out" "$work/err"
    else
        echo "ok: $what"
    fi
}

names_the_version() {
    [[ "$(cat "$1")" == "ziffernreigen $version" && $(wc -l <"$1") -eq 1 ]]
}

gives_the_usage() {
    [[ "$(head -n1 "$1")" == "Usage: ziffernreigen [--help | --version]" ]] &&
        grep -q -- '^  --help  ' "$1" && grep -q -- '^  --version  ' "$1"
}

answers "--version" names_the_version --version
# The first question asked is answered; Qt's options are only ignored arguments.
answers "--version among other arguments" names_the_version -platform offscreen -reverse --version --help
answers "--help" gives_the_usage -display :0 --help
status=0
"$program" --version >/dev/full 2>"$work/err" || status=$?
if [[ $status -ne 1 ]] || ! grep -qx "ziffernreigen: cannot write to standard output: .*" "$work/err"; then
    fail "--version to a full disk: status $status"
else
    echo "ok: --version to a full disk"
fi
exit $((failures > 0))
