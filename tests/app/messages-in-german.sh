#!/bin/bash
# The real program's lines outside its window in the language the user's locale names:
# German under a German locale, whether or not the C library has it installed, English
# otherwise, with the variables read as gettext reads them.
# Usage: messages-in-german.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset LANGUAGE LC_ALL LC_MESSAGES LANG LOCPATH QT_QPA_PLATFORM WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Runs the program with the environment given before "--" and the arguments after it; it must
# end with the status and print the expected text on the stream (out or err), and nothing on
# the other.
says() {
    local what=$1 expected_status=$2 stream=$3 expected=$4
    shift 4
    local settings=() status=0 other=err
    while [[ $# -gt 0 && $1 != -- ]]; do
        settings+=("$1")
        shift
    done
    [[ $# -gt 0 ]] && shift
    [[ $stream == err ]] && other=out
    env "${settings[@]}" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    if [[ $status -ne $expected_status || "$(cat "$work/$stream")" != "$expected" ||
        -s "$work/$other" ]]; then
        fail "$what: status $status, stdout and stderr:"
        cat "$work/out" "$work/err"
    else
        echo "ok: $what"
    fi
}

usage="Aufruf: ziffernreigen [--help | --version]
Öffnet das Fenster des Programms; jedes andere Argument wird übergangen.

  --help     diese Hilfe zeigen und enden
  --version  Namen und Version des Programms zeigen und enden"
window="ziffernreigen: kann das Fenster des Programms nicht öffnen"
no_display="$window: es ist keine Anzeige gesetzt (DISPLAY ist leer)"
english_no_display="ziffernreigen: cannot open the program's window: no display is set (DISPLAY is empty)"

# The locale as a German desktop names it; here the C library need not have it.
german=(-u DISPLAY LANG=de_DE.UTF-8)
says "--help" 0 out "$usage" "${german[@]}" -- --help
says "--version" 0 out "ziffernreigen $version" "${german[@]}" -- --version
says "no display" 1 err "$no_display" "${german[@]}"
says "a display that refuses" 1 err "$window: die Anzeige DISPLAY=:4711 lässt sich nicht öffnen" \
    LANG=de_DE.UTF-8 DISPLAY=:4711
says "a scale factor out of range" 1 err \
    "$window: QT_SCALE_FACTOR=0 ist kein Skalierungsfaktor von 0.1 bis 10" \
    LANG=de_DE.UTF-8 DISPLAY=:4711 QT_SCALE_FACTOR=0
status=0
env "${german[@]}" "$program" --version >/dev/full 2>"$work/err" || status=$?
if [[ $status -ne 1 ]] ||
    ! grep -qx "ziffernreigen: kann nicht auf die Standardausgabe schreiben: .*" "$work/err"; then
    fail "--version to a full disk: status $status: $(cat "$work/err")"
else
    echo "ok: --version to a full disk"
fi

# The variables as gettext reads them.
says "LC_ALL before LANG" 1 err "$english_no_display" -u DISPLAY LC_ALL=en_US.UTF-8 LANG=de_DE.UTF-8
says "LC_MESSAGES before LANG" 1 err "$no_display" -u DISPLAY LC_MESSAGES=de_AT.UTF-8 LANG=en_US.UTF-8
says "LANGUAGE before the locale" 1 err "$no_display" -u DISPLAY LANGUAGE=fr:de LANG=en_US.UTF-8
says "LANGUAGE under the C locale" 1 err "$english_no_display" -u DISPLAY LANGUAGE=de LC_ALL=C
says "no locale named" 1 err "$english_no_display" -u DISPLAY

# The same where the C library has the German locale: one made for the test alone. Then the
# C library's own text on the full disk is German too, where its translation is installed.
if localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" >"$work/localedef.log" 2>&1; then
    installed=(-u DISPLAY LOCPATH="$work" LANG=de_DE.UTF-8)
    says "no display, the locale installed" 1 err "$no_display" "${installed[@]}"
    says "--help, the locale installed" 0 out "$usage" "${installed[@]}" -- --help
    status=0
    env "${installed[@]}" "$program" --version >/dev/full 2>"$work/err" || status=$?
    disk_full=$(LOCPATH="$work" LANG=de_DE.UTF-8 python3 -c \
        'import errno, locale, os; locale.setlocale(locale.LC_ALL, ""); print(os.strerror(errno.ENOSPC))')
    if [[ $status -ne 1 || "$(cat "$work/err")" != \
        "ziffernreigen: kann nicht auf die Standardausgabe schreiben: $disk_full" ]]; then
        fail "--version to a full disk, the locale installed: status $status: $(cat "$work/err")"
    else
        echo "ok: --version to a full disk, the locale installed: $(cat "$work/err")"
    fi
else
    echo "skipped: the German locale cannot be made here (package locales):"
    cat "$work/localedef.log"
fi
exit $((failures > 0))
