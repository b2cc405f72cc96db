#!/usr/bin/python3
"""Declining the confirmation writes nothing: the output folder is the same
afterwards, byte for byte, with or without an earlier page. Escape before it
must not end the window either.

usage: decline_generation.py <program>
"""

import sys

from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

# An earlier page, not valid UTF-8, so that any rewrite would show.
EARLIER_PAGE = b"<HTML>earlier page \x82\xa0\x93\xfa\r\nno final line end"

CASES = [
    # (what answers the confirmation, page in the folder before)
    ("n", None),
    ("Return", EARLIER_PAGE),  # No is the default button
]


def folder_content(folder):
    return {path.name: path.read_bytes() for path in folder.iterdir()}


def main():
    program = sys.argv[1]
    with XServer() as server:
        for answer, earlier_page in CASES:
            with OrlentaRun(server, program) as run:
                if earlier_page is not None:
                    (run.desktop_folder / "desk.htm").write_bytes(earlier_page)
                before = folder_content(run.desktop_folder)
                run.start()
                server.press(run.main, "Escape")
                server.press(run.main, "Return")
                run.answer(run.wait_for_box(), answer)
                # The exit proves the command has ended.
                run.close()
                if folder_content(run.desktop_folder) != before:
                    raise AssertionError(f"answering {answer!r} changed the output folder: "
                                         f"{folder_content(run.desktop_folder)!r}")


if __name__ == "__main__":
    run_test(main)
