#!/usr/bin/python3
"""SIGTERM and SIGHUP save what a close saves, typed but unsaved slots
included, and end the program, also while the confirmation box is open.

usage: termination_saves.py <program> <home page URL, the default of slot 1>
"""

import signal
import sys

from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import check_saved, saved_by_close
from x_server import XServer

SLOT = 2
URL = "https://例え.jp/ニュース"
NAME = "ニュース（速報）"

CASES = [
    # (signal, confirmation box still open when it arrives)
    (signal.SIGTERM, False),
    (signal.SIGHUP, False),
    (signal.SIGTERM, True),
]


def main():
    program, home_page = sys.argv[1], sys.argv[2]
    with XServer() as server:
        for signal_number, box_open in CASES:
            case = f"{signal.Signals(signal_number).name}, box open: {box_open}"
            with OrlentaRun(server, program) as run:
                run.start()
                run.type_slot(SLOT, URL, NAME)
                # The box shows once the typing before Enter has been handled.
                server.press(run.main, "Return")
                box = run.wait_for_box()
                if not box_open:
                    run.answer(box, "n")
                if run.settings_path.exists():
                    raise AssertionError(f"{case}: settings saved before the signal")

                run.terminate(signal_number)
                expected = saved_by_close(home_page, f"{run.desktop_folder}/",
                                          {SLOT: (URL, NAME)}, style_check=0)
                check_saved(run.settings(), expected)
                if (run.desktop_folder / "desk.htm").exists():
                    raise AssertionError(f"{case}: a page was written")


if __name__ == "__main__":
    run_test(main)
