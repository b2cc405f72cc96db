#!/usr/bin/python3
"""Without a display the program says so in one line on stderr, exits with a
failure status at once and writes no settings: neither an X server nor a
Wayland compositor answers.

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
]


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
            env.update(HOME=str(home), XDG_CONFIG_HOME=f"{home}/.config",
                       XDG_RUNTIME_DIR=str(runtime), **display)
            result = subprocess.run([program], env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=STEP_TIMEOUT)
            lines = result.stderr.decode(errors="replace").splitlines()
            if result.returncode != 1:
                raise AssertionError(f"{case}: exit status {result.returncode}, expected 1")
            if len(lines) != 1 or not lines[0].strip() or result.stdout:
                raise AssertionError(f"{case}: expected one line on stderr and nothing on stdout, "
                                     f"got {result.stderr!r} and {result.stdout!r}")
            if any(home.iterdir()):
                raise AssertionError(f"{case}: files written: {list(home.rglob('*'))}")
            print(f"{case}: {lines[0]}")


if __name__ == "__main__":
    run_test(main)
