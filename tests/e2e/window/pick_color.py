#!/usr/bin/python3
"""Picks the background colour in the real colour picker, typed into its HTML
field, generates, and checks the page and the saved setting. The toolkit must
keep none of its own settings (custom colours) in HOME or the config folder.

usage: pick_color.py <program> <expectations.json> <page copy>

The picked colour is the expectations' background. The page is copied for the
browser check, which runs as a test of its own.
"""

import json
import shutil
import sys
from pathlib import Path

from harness import run_test
from orlenta_run import BACKCOLOR_BUTTON_POINT, OrlentaRun
from saved_settings import COLOR
from x_server import XServer

PICKER_TITLE = "色を選択"


def main():
    program, expectations, page_copy = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    background = json.loads(expectations.read_text(encoding="utf-8"))["colors"]["background"]
    # The browser check must never see the page of an earlier run.
    page_copy.unlink(missing_ok=True)

    with XServer() as server, OrlentaRun(server, program) as run:
        run.start()
        run.show_detail_page()
        server.click(run.main, *BACKCOLOR_BUTTON_POINT)
        picker = run.wait_for_dialog(PICKER_TITLE)
        # Alt+H is the mnemonic of the HTML field, which holds the picker's colour.
        server.press(picker, "alt+h", "ctrl+a")
        server.type_text(picker, f"#{background}")
        run.answer(picker, "Return")
        run.answer(run.confirm_after_dialog(), "y")
        run.answer(run.wait_for_box(), "Return")
        run.close()

        page = run.desktop_folder / "desk.htm"
        written = page.read_bytes()
        if f"<BODY BGCOLOR=#{background} ".encode() not in written:
            raise AssertionError(f"the page's BODY has not the picked colour:\n{written!r}")
        saved = run.settings()[COLOR]["BACKCOLOR"]
        if saved != background:
            raise AssertionError(f"BACKCOLOR saved as {saved!r}, expected {background!r}")
        files = run.user_files()
        if files != ["config/orlenta/orlenta.ini", "config/orlenta/orlenta.ini.lock",
                     "home/Desktop/desk.htm"]:
            raise AssertionError(f"files other than the settings and the page: {files}")
        page_copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(page, page_copy)


if __name__ == "__main__":
    run_test(main)
