#!/usr/bin/env python3
"""Prints the program's accessibility tree as the real AT-SPI bus shows it to a screen reader:
one line per object, "depth role | name | shortcut | focused". Exits 1 if the program is not
on the bus within ten seconds."""
import sys
import time

import pyatspi


def find_application(name):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def shortcut(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    return ",".join(action.getKeyBinding(i) for i in range(action.nActions))


def walk(node, depth):
    focused = node.getState().contains(pyatspi.STATE_FOCUSED)
    print(f"{depth} {node.getRoleName()} | {node.name} | {shortcut(node)} | "
          f"{'focused' if focused else ''}")
    for child in node:
        if child is not None:
            walk(child, depth + 1)


application = find_application(sys.argv[1])
if application is None:
    print(f"{sys.argv[1]} is not on the accessibility bus")
    sys.exit(1)
for window in application:
    walk(window, 1)
