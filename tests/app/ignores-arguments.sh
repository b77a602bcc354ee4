#!/bin/bash
# Starts the program with arguments that Qt itself would act on, on a desktop of the test's
# own. The program must ignore them: its window opens on the display the environment names,
# not the one -display names, laid out left to right despite -reverse, and works as ever.
# Usage: ignores-arguments.sh PROGRAM
set -uo pipefail
E2E_DIR=$(cd "$(dirname "$0")/../e2e" && pwd)
source "$E2E_DIR/desktop.sh"
program=$1

start_with_qt_arguments() {
    exec "$program" -platform nosuchplatform -platformpluginpath /nonexistent -reverse \
        -style nosuchstyle -display :4711
}
PROGRAM=start_with_qt_arguments
start_desktop
start_program
# Turned around by -reverse, the buttons would stand on the other side of the memo, and the
# press below would miss them.
click_at "${COMPUTE_BUTTON[@]}"
expect_eq "$(memo_text)" "381654729" "the compute button, where the form puts it, adds the line"
press_keys alt+c
wait_for_exit
expect_eq "$EXIT_STATUS" 0 "Alt+C ends the program with status 0"
expect_eq "$(grep -ci nosuch "$E2E_WORK/program.log")" 0 "no argument reached Qt"
finish
