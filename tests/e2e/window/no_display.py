#!/usr/bin/python3
"""Without a display the program says so in one line on stderr, in Japanese
and then in English, exits with status 1 at once and writes no settings:
neither an X server nor a Wayland compositor answers, also when
QT_QPA_PLATFORM names the platforms the toolkit would otherwise abort on.

usage: no_display.py <program>
"""

import os
import socket
import subprocess
import sys
import tempfile
from pathlib import Path

from harness import STEP_TIMEOUT, run_test

# Display 59535 would listen on TCP port 65535: nothing does.
DEAD_X_DISPLAY = ":59535"
# In the case's runtime folder, where no compositor runs.
DEAD_WAYLAND_SOCKET = "wayland-59535"

CASES = [
    # (what is wrong, display variables, stale socket left in the runtime folder)
    ("no DISPLAY", {}, False),
    ("DISPLAY without a server", {"DISPLAY": DEAD_X_DISPLAY}, False),
    ("WAYLAND_DISPLAY without a compositor", {"WAYLAND_DISPLAY": DEAD_WAYLAND_SOCKET}, False),
    ("WAYLAND_DISPLAY at the socket of an ended compositor",
     {"WAYLAND_DISPLAY": DEAD_WAYLAND_SOCKET}, True),
    ("neither server answers",
     {"DISPLAY": DEAD_X_DISPLAY, "WAYLAND_DISPLAY": DEAD_WAYLAND_SOCKET}, False),
    ("QT_QPA_PLATFORM=xcb without DISPLAY", {"QT_QPA_PLATFORM": "xcb"}, False),
    ("QT_QPA_PLATFORM=xcb with DISPLAY without a server",
     {"QT_QPA_PLATFORM": "xcb", "DISPLAY": DEAD_X_DISPLAY}, False),
    ("QT_QPA_PLATFORM=wayland without a compositor",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": DEAD_WAYLAND_SOCKET}, True),
    ("QT_QPA_PLATFORM lists both with options, neither answers",
     {"QT_QPA_PLATFORM": "wayland;xcb:nograb", "DISPLAY": DEAD_X_DISPLAY,
      "WAYLAND_DISPLAY": DEAD_WAYLAND_SOCKET}, False),
]
# The line says it in Japanese first, then in English.
JAPANESE, ENGLISH = "ディスプレイがありません", "no display to open the window on"


def leave_stale_socket(path):
    """A socket file nobody listens on, as a compositor that crashed leaves it."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as listener:
        listener.bind(str(path))


def main():
    program = sys.argv[1]
    for case, display, stale_socket in CASES:
        with tempfile.TemporaryDirectory(prefix="orlenta-e2e-") as root:
            home, runtime = Path(root) / "home", Path(root) / "runtime"
            home.mkdir()
            runtime.mkdir(mode=0o700)
            if stale_socket:
                leave_stale_socket(runtime / DEAD_WAYLAND_SOCKET)
            env = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                   "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
            # In Japanese, which carries the English too, whatever the caller's locale.
            env.update(HOME=str(home), XDG_CONFIG_HOME=f"{home}/.config",
                       XDG_RUNTIME_DIR=str(runtime), ORLENTA_LANGUAGE="ja", **display)
            result = subprocess.run([program], env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=STEP_TIMEOUT)
            lines = result.stderr.decode(errors="strict").splitlines()
            if result.returncode != 1:
                raise AssertionError(f"{case}: exit status {result.returncode}, expected 1")
            if len(lines) != 1 or not lines[0].strip() or result.stdout:
                raise AssertionError(f"{case}: expected one line on stderr and nothing on stdout, "
                                     f"got {result.stderr!r} and {result.stdout!r}")
            if not 0 <= lines[0].find(JAPANESE) < lines[0].find(ENGLISH):
                raise AssertionError(f"{case}: expected Japanese, then English: {lines[0]!r}")
            if any(home.iterdir()):
                raise AssertionError(f"{case}: files written: {list(home.rglob('*'))}")
            print(f"{case}: {lines[0]}")


if __name__ == "__main__":
    run_test(main)
