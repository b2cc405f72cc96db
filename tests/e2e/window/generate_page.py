#!/usr/bin/python3
"""Types link slot 2 on a first run, generates with Enter and Yes, and checks
the page in the default output folder, the desktop folder.

usage: generate_page.py <program> <expectations.json> <page copy>

The expectations are those of the browser check; slot 2's URL and name are
typed, slot 1 must hold the program's default link. The page is copied for the
browser check, which runs as a test of its own.
"""

import json
import shutil
import sys
from pathlib import Path

from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

SLOT = 2


def link_line(link):
    return f'<A HREF="{link["href"]}" TARGET="_self">{link["text"]}</A><BR><BR>\r\n'


def main():
    program, expectations, page_copy = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    links = json.loads(expectations.read_text(encoding="utf-8"))["links"]
    typed = links[SLOT - 1]
    # The browser check must never see the page of an earlier run.
    page_copy.unlink(missing_ok=True)

    with XServer() as server, OrlentaRun(server, program) as run:
        run.start()
        run.type_slot(SLOT, typed["href"], typed["text"])
        server.press(run.main, "Return")
        run.answer(run.wait_for_box(), "y")
        run.answer(run.wait_for_box(), "Return")
        # The page is complete once the command has ended; closing proves it has.
        run.close()

        page = run.desktop_folder / "desk.htm"
        if not page.is_file():
            raise AssertionError(f"no page in the desktop folder {run.desktop_folder}")
        if (run.home / "desk.htm").exists():
            raise AssertionError("a page in the home folder although the desktop folder exists")
        written = page.read_bytes()
        slot_lines = "".join(link_line(link) for link in links).encode("utf-8")
        if slot_lines not in written:
            raise AssertionError(f"the 13 slot lines are not in the page:\n{written!r}")
        page_copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(page, page_copy)


if __name__ == "__main__":
    run_test(main)
