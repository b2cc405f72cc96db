#!/usr/bin/python3
"""Without a display the run command says so in one line and fails at once,
before it installs or builds anything.

usage: run_without_display.py <source folder>
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

# What installing and building would call first.
TOOLS = ("apt-get", "sudo", "dpkg-query", "cmake")


def main():
    run_command = Path(sys.argv[1]) / "scripts/run.sh"
    with tempfile.TemporaryDirectory(prefix="orlenta-run-") as folder:
        tools, calls = Path(folder) / "tools", Path(folder) / "calls.txt"
        tools.mkdir()
        for tool in TOOLS:
            stand_in = tools / tool
            stand_in.write_text(f'#!/bin/sh\necho "{tool} $*" >> "{calls}"\nexit 1\n')
            stand_in.chmod(0o755)
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["PATH"] = f"{tools}:{env.get('PATH', '/usr/bin:/bin')}"
        result = subprocess.run([str(run_command)], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=30)
        lines = result.stderr.splitlines()
        if result.returncode == 0 or len(lines) != 1 or "display" not in lines[0]:
            raise AssertionError(f"exit status {result.returncode}, stderr {result.stderr!r}")
        if calls.exists():
            raise AssertionError(f"it went on without a display:\n{calls.read_text()}")
        print(lines[0])
    print("ok")


if __name__ == "__main__":
    main()
