#!/bin/bash
# Starts the program with arguments that Qt itself would act on. The program must ignore
# them: it keeps running on the platform the environment selects.
# Usage: ignores-arguments.sh PROGRAM
set -euo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen "$program" -platform nosuchplatform \
    -platformpluginpath /nonexistent -reverse -style nosuchstyle -display :4711 >"$log" 2>&1 &
pid=$!
sleep 1.5
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "the program stopped; its output:"
    cat "$log"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
if grep -qi "nosuch" "$log"; then
    echo "an argument reached Qt:"
    cat "$log"
    exit 1
fi
echo "arguments ignored"
