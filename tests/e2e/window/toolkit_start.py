#!/usr/bin/python3
"""What the toolkit says while it starts reaches stderr as it said it, though
the program holds it until the start is over: a warning of a start that goes
on (a style it does not know), once, with the window shown after it; and the
reason of a start that fails while no display is missing (a platform it does
not have), with its abort, never the program's no-display line.

usage: toolkit_start.py <program>
"""

import signal
import sys

from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

STYLE_WARNING = "invalid style override 'nosuchstyle'"
MISSING_PLATFORM = 'Could not find the Qt platform plugin "nosuchplatform"'
NO_DISPLAY = "no display to open the window on"


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program,
                                         extra_env={"QT_STYLE_OVERRIDE": "nosuchstyle"}) as run:
        run.start()
        run.close()
        said = run.stderr_text()
        if said.count(STYLE_WARNING) != 1:
            raise AssertionError(f"expected the toolkit's style warning once, got {said!r}")

    with OrlentaRun(None, program) as run:
        failed = run.run_command_line(display={"QT_QPA_PLATFORM": "nosuchplatform"})
        said = failed.stderr.decode(errors="replace")
        if failed.returncode != -signal.SIGABRT:
            raise AssertionError(f"status {failed.returncode}, expected the toolkit's abort")
        if MISSING_PLATFORM not in said or NO_DISPLAY in said:
            raise AssertionError(f"expected the toolkit's own reason alone, got {said!r}")
        print(f"a missing platform: {said.splitlines()[0]}")


if __name__ == "__main__":
    run_test(main)
