"""A private session bus with its accessibility bus switched on, as a screen
reader switches it on, and the accessibility tree of what programs show.

Programs started while it runs must get its address (`address`) in
DBUS_SESSION_BUS_ADDRESS; this process reads the tree through it.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from harness import CLEAN_UP_TIMEOUT, START_TIMEOUT, STEP_TIMEOUT, end_group, wait_until

PR_SET_CHILD_SUBREAPER = 36


def _reap_orphans():
    """Waits for the bus's own helpers, which it leaves behind as it ends."""
    deadline = time.monotonic() + CLEAN_UP_TIMEOUT
    while time.monotonic() < deadline:
        try:
            if os.waitpid(-1, os.WNOHANG) == (0, 0):
                time.sleep(0.05)
        except ChildProcessError:
            return


class AccessibilityBus:
    def __init__(self):
        self.process = None
        self.address = None
        self.runtime = None

    def __enter__(self):
        # The bus starts the accessibility services as its children; when it
        # ends they come to this process to be reaped.
        ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        # The accessibility bus's socket goes into the runtime folder, which
        # would otherwise be one for every test running at the same time.
        self.runtime = tempfile.mkdtemp(prefix="orlenta-a11y-")
        self.process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "XDG_RUNTIME_DIR": self.runtime}, start_new_session=True)
        try:
            self.address = self.process.stdout.readline().decode().strip()
            if not self.address:
                raise RuntimeError(f"dbus-daemon ended with status {self.process.wait()}")
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
            self._announce_screen_reader()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        end_group(self.process, signal.SIGTERM)
        _reap_orphans()
        shutil.rmtree(self.runtime, ignore_errors=True)

    @staticmethod
    def _announce_screen_reader():
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                             GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, START_TIMEOUT * 1000, None)

    @staticmethod
    def application(name):
        """The accessible application of that name, once it is on the bus."""
        def found():
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(index)
                if child is not None and child.get_name() == name:
                    return child
            return None

        return wait_until(f"application {name!r} on the accessibility bus", found,
                          timeout=START_TIMEOUT, interval=0.2)


def children(node):
    return [node.get_child_at_index(index) for index in range(node.get_child_count())]


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(window):
    """The object with the keyboard focus in window, or None unless there is one.

    Qt marks the current page tab focused whatever has the focus, and a
    widget focused with the child it hands its focus to; the one meant is the
    innermost of the others.
    """
    nodes = [node for node in descendants(window) if node.get_role_name() != "page tab"
             and node.get_state_set().contains(Atspi.StateType.FOCUSED)]
    if not nodes:
        return None
    innermost, ancestors = nodes[-1], []
    parent = innermost.get_parent()
    while parent is not None and parent != window:
        ancestors.append(parent)
        parent = parent.get_parent()
    return innermost if all(node in ancestors for node in nodes[:-1]) else None


def top_level(application, role, timeout=STEP_TIMEOUT):
    """The application's one showing top-level node with that role name."""
    def found():
        nodes = [node for node in children(application)
                 if node.get_role_name() == role and showing(node)]
        return nodes[0] if len(nodes) == 1 else None

    return wait_until(f"a showing {role}", found, timeout=timeout, interval=0.2)


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def box_text(application):
    """The text of the application's showing message box."""
    alert = top_level(application, "alert")
    return "".join(node.get_name() for node in descendants(alert)
                   if node.get_role_name() == "label")


def check_box_text(application, expected, what="the box"):
    """Fails unless the application's showing message box says `expected`."""
    shown = box_text(application)
    if shown != expected:
        raise AssertionError(f"{what} says {shown!r}, expected {expected!r}")
