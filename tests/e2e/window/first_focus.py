#!/usr/bin/python3
"""On a first run, what the user types at once replaces the address in the
first URL edit: the edit that gets the first focus has its whole text
selected. The close then stores the typed address alone.

usage: first_focus.py <program>
"""

import sys

from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import ADDRESS
from x_server import XServer

TYPED = "https://typed.example/"


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        run.start()
        server.type_text(run.main, TYPED)
        run.close()
        stored = run.settings()[ADDRESS]["URL-1"]
        if stored != TYPED:
            raise AssertionError(f"URL-1 holds {stored!r}, expected the typed {TYPED!r} alone")


if __name__ == "__main__":
    run_test(main)
