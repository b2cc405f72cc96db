#!/usr/bin/python3
"""A window manager's close request saves every setting, the style-sheet
check box included, and the next run starts from them: closing it again
unchanged writes the same values back.

usage: close_saves.py <program> <home page URL, the default of slot 1>
"""

import sys

from harness import run_test
from orlenta_run import STYLE_CHECK_POINT, OrlentaRun
from saved_settings import ADDRESS, check_saved, saved_by_close
from x_server import XServer

SLOT = 2
URL = "file:///home/利用者/メモ.txt"
NAME = "ﾒﾓ帳・下書き"


def main():
    program, home_page = sys.argv[1], sys.argv[2]
    with XServer() as server, OrlentaRun(server, program) as run:
        expected = saved_by_close(home_page, f"{run.desktop_folder}/", {SLOT: (URL, NAME)},
                                  style_check=1)

        run.start()
        run.type_slot(SLOT, URL, NAME)
        run.show_detail_page()
        # Leaving the link page saves the link group: the switch has happened.
        run.wait_for_settings(
            "link group saved by the page switch",
            lambda settings: settings.get(ADDRESS, {}).get(f"URL-{SLOT}") == URL)
        server.click(run.main, *STYLE_CHECK_POINT)
        run.close()
        check_saved(run.settings(), expected)

        run.start()
        run.close()
        check_saved(run.settings(), expected)


if __name__ == "__main__":
    run_test(main)
