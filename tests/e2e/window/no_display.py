#!/usr/bin/python3
"""Without a display the program says so in one line on stderr, exits with a
failure status at once and writes no settings.

usage: no_display.py <program>
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

from harness import STEP_TIMEOUT, run_test

CASES = [
    # (what is wrong, DISPLAY or None for unset)
    ("no DISPLAY", None),
    # Display 59535 would listen on TCP port 65535: nothing does.
    ("DISPLAY without a server", ":59535"),
]


def main():
    program = sys.argv[1]
    for case, display in CASES:
        with tempfile.TemporaryDirectory(prefix="orlenta-e2e-") as root:
            env = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
            env.update(HOME=root, XDG_CONFIG_HOME=f"{root}/config")
            if display is not None:
                env["DISPLAY"] = display
            result = subprocess.run([program], env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=STEP_TIMEOUT)
            lines = result.stderr.decode(errors="replace").splitlines()
            if result.returncode <= 0:
                raise AssertionError(f"{case}: exit status {result.returncode}, expected a failure")
            if len(lines) != 1 or not lines[0].strip() or result.stdout:
                raise AssertionError(f"{case}: expected one line on stderr and nothing on stdout, "
                                     f"got {result.stderr!r} and {result.stdout!r}")
            if any(Path(root).iterdir()):
                raise AssertionError(f"{case}: files written: {list(Path(root).rglob('*'))}")
            print(f"{case}: {lines[0]}")


if __name__ == "__main__":
    run_test(main)
