#!/usr/bin/env python3
"""Prints the program's accessibility tree as the real AT-SPI bus shows it to a screen reader:
one line per object, "depth role | name | shortcut | focused". Exits 1 if the program is not
on the bus within ten seconds."""
import sys
import time

import pyatspi

# The roles, told apart by their AT-SPI values and named here once: at-spi2 renames some of
# them from one release to the next (the push button's name is "button" in at-spi2-core 2.56)
# while the values stay. A role not in the table prints as its number and at-spi2's name.
ROLE_NAMES = {
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_SCROLL_BAR: "scroll bar",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
}


def find_application(name):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def role(node):
    value = node.getRole()
    return ROLE_NAMES.get(value, f"role {int(value)} ({node.getRoleName()})")


def shortcut(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    return ",".join(action.getKeyBinding(i) for i in range(action.nActions))


def walk(node, depth):
    focused = node.getState().contains(pyatspi.STATE_FOCUSED)
    print(f"{depth} {role(node)} | {node.name} | {shortcut(node)} | "
          f"{'focused' if focused else ''}")
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    application = find_application(sys.argv[1])
    if application is None:
        print(f"{sys.argv[1]} is not on the accessibility bus")
        return 1
    for window in application:
        walk(window, 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
