#!/usr/bin/python3
"""Every message box is owned by the main window: the confirmation, the
completion box that follows it when the confirmation has just closed, and the
stop box of a failed generation. Each is transient for the main window,
centred on it and wears its icon, wherever the user has moved the window.

usage: boxes_owned.py <program>
"""

import sys

from harness import run_test
from orlenta_run import OrlentaRun
from ownership import check_owned, move
from x_server import XServer

# Away from the centre of the 1024 by 768 screen, where an ownerless box
# appears, and far enough from its edges for a box as wide as a stop box.
MOVED_TO = (560, 20)
MISSING_FOLDER_SETTINGS = "[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={root}/missing/\r\n"


def check_box(run, what, key):
    box = run.wait_for_box()
    check_owned(run.server, box, run.main, what)
    run.answer(box, key)


def main():
    program = sys.argv[1]
    with XServer() as server:
        # A first run: the page goes into the desktop folder.
        with OrlentaRun(server, program) as run:
            run.start()
            move(server, run.main, *MOVED_TO)
            server.press(run.main, "Return")
            check_box(run, "the confirmation", "y")
            check_box(run, "the completion box", "Return")
            run.close()
            if not (run.desktop_folder / "desk.htm").is_file():
                raise AssertionError("no page in the desktop folder")

        with OrlentaRun(server, program) as run:
            run.settings_path.parent.mkdir()
            run.settings_path.write_text(MISSING_FOLDER_SETTINGS.format(root=run.root),
                                         encoding="utf-8")
            run.start()
            move(server, run.main, *MOVED_TO)
            server.press(run.main, "Return")
            check_box(run, "the confirmation", "y")
            check_box(run, "the stop box", "Return")
            run.close()


if __name__ == "__main__":
    run_test(main)
