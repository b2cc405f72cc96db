#!/usr/bin/python3
"""The real folder browser opens at the desktop folder, or at the home folder
when there is none, with nothing selected, and is owned by the main window.

On a first run a name typed into the browser's path field is taken in the
desktop folder; with no desktop folder and an output folder elsewhere, OK at
once takes the home folder. The close saves the folder chosen.

usage: browser_start.py <program>
"""

import shutil
import sys

from harness import run_test
from orlenta_run import FOLDER_BUTTON_POINT, OrlentaRun
from ownership import check_owned
from saved_settings import STATE
from x_server import XServer

BROWSER_TITLE = "「desk.htm」の保管場所を指定してください。"
SUBFOLDER = "ページ"
ELSEWHERE_SETTINGS = "[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={root}/elsewhere/\r\n"


def choose(run, typed):
    """Opens the browser, checks who owns it, types into its path field and confirms."""
    run.start()
    run.show_detail_page()
    run.server.click(run.main, *FOLDER_BUTTON_POINT)
    browser = run.wait_for_dialog(BROWSER_TITLE)
    check_owned(run.server, browser, run.main, "the folder browser")
    if typed:
        # The path field has the focus when the browser opens.
        run.server.type_text(browser, typed)
    run.answer(browser, "Return")
    run.close()
    return run.settings()[STATE]["SAVE_FOLDER"]


def main():
    program = sys.argv[1]
    with XServer() as server:
        with OrlentaRun(server, program) as run:
            (run.desktop_folder / SUBFOLDER).mkdir()
            saved = choose(run, SUBFOLDER)
            if saved != f"{run.desktop_folder}/{SUBFOLDER}/":
                raise AssertionError(f"{SUBFOLDER!r} typed gave SAVE_FOLDER={saved!r}, "
                                     f"expected it in the desktop folder {run.desktop_folder}")

        with OrlentaRun(server, program) as run:
            shutil.rmtree(run.desktop_folder)
            (run.root / "elsewhere").mkdir()
            run.settings_path.parent.mkdir()
            run.settings_path.write_text(ELSEWHERE_SETTINGS.format(root=run.root),
                                         encoding="utf-8")
            saved = choose(run, None)
            if saved != f"{run.home}/":
                raise AssertionError(f"OK at once with no desktop folder gave "
                                     f"SAVE_FOLDER={saved!r}, expected the home folder {run.home}/")


if __name__ == "__main__":
    run_test(main)
