#!/usr/bin/python3
"""The display and the Wine server that every Windows scenario of a test run
shares: an Xvfb with openbox as its window manager, and one wineserver
started on that display.

usage: wine_session.py start|stop <state folder> <wine-run.sh> <prefix>

start, the run's set-up, leaves them running and notes them in the state
folder; stop, its clean-up, ends them. Wine's desktop process belongs to the
display of the program that started the server, so the scenarios have a
prefix of their own, apart from the unit tests', which start theirs with no
display at all. Without a window manager every window that closes stalls
Wine for about 2 s; a cold Wine start takes about a second, a warm one 0.2 s.
"""

import json
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

from Xlib import display

from harness import CLEAN_UP_TIMEOUT, START_TIMEOUT, describe_status, wait_until
from x_server import XDisplay, start_xvfb

STATE_FILE = "session.json"
WINESERVER = "/usr/lib/wine/wineserver"
# A new prefix takes Wine half a minute or more to set up.
PREFIX_TIMEOUT = 300
# The default output folder, which a Windows installation has and a Wine
# prefix lacks.
WALLPAPER_FOLDER = Path("drive_c/windows/Web/Wallpaper")
# What openbox says, for the failure message of a session that did not start.
OPENBOX_LOG = "openbox.log"


def window_manager_running(name):
    connection = display.Display(name)
    try:
        root = connection.screen().root
        return root.get_full_property(connection.intern_atom("_NET_SUPPORTING_WM_CHECK"),
                                      0) is not None
    finally:
        connection.close()


def note(state, name, pids, wine_run, prefix):
    (state / STATE_FILE).write_text(json.dumps(
        {"display": name, "pids": pids, "wine_run": str(wine_run), "prefix": str(prefix)}))


def start(state, wine_run, prefix):
    stop(state, prefix)  # what an interrupted run may have left
    state.mkdir(parents=True, exist_ok=True)
    # Each process is noted as soon as it runs, so that stop ends it whatever follows.
    xvfb, name = start_xvfb()
    pids = {"xvfb": xvfb.pid}
    note(state, name, pids, wine_run, prefix)
    env = {**os.environ, "DISPLAY": name}
    with open(state / OPENBOX_LOG, "wb") as log:
        openbox = subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
            stdout=log, stderr=log, start_new_session=True)
    pids["openbox"] = openbox.pid
    note(state, name, pids, wine_run, prefix)
    try:
        wait_until("window manager",
                   lambda: openbox.poll() is not None or window_manager_running(name),
                   timeout=START_TIMEOUT)
        if openbox.poll() is not None:
            raise RuntimeError(f"openbox {describe_status(openbox)} before it managed {name}")
    except BaseException:
        print("openbox said:\n" + (state / OPENBOX_LOG).read_text(errors="replace"),
              file=sys.stderr)
        raise

    # Creates the prefix when it is new and starts the lasting server.
    subprocess.run([str(wine_run), str(prefix), "wineboot"], env=env, check=True,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=PREFIX_TIMEOUT)
    (prefix / WALLPAPER_FOLDER).mkdir(parents=True, exist_ok=True)


def runs(pid, program):
    """Whether process pid still runs program, and is not a new one with its number."""
    try:
        command = Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")[0]
    except OSError:
        return False
    return os.path.basename(command.decode(errors="replace")) == program


def end(pid, program):
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        if not runs(pid, program):
            return
        os.kill(pid, signal_number)
        deadline = time.monotonic() + CLEAN_UP_TIMEOUT
        while runs(pid, program) and time.monotonic() < deadline:
            time.sleep(0.05)


def stop(state, prefix):
    subprocess.run([WINESERVER, "-k"], env={**os.environ, "WINEPREFIX": str(prefix)},
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=CLEAN_UP_TIMEOUT)
    state_file = state / STATE_FILE
    if not state_file.is_file():
        return
    pids = json.loads(state_file.read_text())["pids"]
    if "openbox" in pids:
        end(pids["openbox"], "openbox")
    end(pids["xvfb"], "Xvfb")
    state_file.unlink()


class WineDisplay(XDisplay):
    """The session's display, with openbox managing the windows."""

    def __init__(self, state):
        super().__init__()
        self.state = Path(state)

    def __enter__(self):
        state_file = self.state / STATE_FILE
        if not state_file.is_file():
            raise RuntimeError(f"no Wine session in {self.state}: the set-up test has not run")
        session = json.loads(state_file.read_text())
        self.wine_run, self.prefix = session["wine_run"], Path(session["prefix"])
        self.connect(session["display"])
        return self

    def __exit__(self, *exc):
        self.disconnect()

    def wine_command(self, program, *args):
        """The command that runs a Windows program in the session."""
        return [self.wine_run, str(self.prefix), str(program), *args]

    def c_drive(self):
        return self.prefix / "drive_c"

    def top_levels(self):
        """The windows the window manager manages: the root's children are its frames."""
        atom = self.connection.intern_atom
        clients = self.connection.screen().root.get_full_property(atom("_NET_CLIENT_LIST"), 0)
        return [self.connection.create_resource_object("window", window_id)
                for window_id in (clients.value if clients else [])]


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("start", "stop"):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    command, state, wine_run, prefix = sys.argv[1], Path(sys.argv[2]), sys.argv[3], Path(
        sys.argv[4])
    if command == "start":
        start(state, wine_run, prefix)
    else:
        stop(state, prefix)
    return 0


if __name__ == "__main__":
    sys.exit(main())
