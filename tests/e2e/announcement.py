#!/usr/bin/env python3
"""Listens on the real AT-SPI bus, as a screen reader does, for what the program announces.
Prints "listening" once the bus's registry knows of the listener, so that the program tells
it its announcements; then the first announcement as "event | text | politeness", or "no
announcement within N s", and ends. A program on a Qt older than 6.8, which has no
announcements, is not listened to: the one line printed is "skipped: " and why.
Usage: announcement.py PROGRAM_NAME SECONDS"""
import sys

import pyatspi
from gi.repository import Gio, GLib

from accessibility import find_application

# The AT-SPI politeness levels that an announcement carries in its first detail.
POLITENESS = {1: "polite", 2: "assertive"}
EVENT = "object:announcement"


def qt_version(application):
    return tuple(int(part) for part in application.get_toolkit_version().split(".")[:2])


def registered_events():
    """The events the registry of the accessibility bus passes on, as "bus event" lines."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                          "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                          Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus.close_sync(None)
    return [event for _, event in reply]


def main():
    name, seconds = sys.argv[1], int(sys.argv[2])
    application = find_application(name)
    if application is None:
        print(f"{name} is not on the accessibility bus")
        return 1
    toolkit = f"{application.get_toolkit_name()} {application.get_toolkit_version()}"
    if not toolkit.startswith("Qt ") or qt_version(application) < (6, 8):
        print(f"skipped: the program runs on {toolkit}, which has no announcements before Qt 6.8")
        return 0

    def on_announcement(event):
        politeness = POLITENESS.get(event.detail1, f"politeness {event.detail1}")
        print(f"{event.type} | {event.any_data} | {politeness}", flush=True)
        pyatspi.Registry.stop()

    def give_up():
        print(f"no announcement within {seconds} s", flush=True)
        pyatspi.Registry.stop()
        return False

    def tell_when_registered():
        # The registry tells the programs on the bus of a listener when it takes it in;
        # its list of listeners shows when it has.
        if not any(event.lower().startswith(EVENT) for event in registered_events()):
            return True
        print("listening", flush=True)
        return False

    pyatspi.Registry.registerEventListener(on_announcement, EVENT)
    GLib.timeout_add(50, tell_when_registered)
    GLib.timeout_add_seconds(seconds, give_up)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
