#!/usr/bin/python3
"""Chooses the output folder in the real folder browser, typed as a full path
into its path field, and generates: the page lands in that folder, and the
close saves the folder as chosen, capitals kept, with a final "/". The toolkit
must keep none of its own settings (folder history) in HOME or the config
folder.

usage: choose_folder.py <program>
"""

import sys

from harness import run_test
from orlenta_run import FOLDER_BUTTON_POINT, OrlentaRun
from saved_settings import STATE
from x_server import XServer

BROWSER_TITLE = "「desk.htm」の保管場所を指定してください。"
# Lower-casing it would name a folder that does not exist.
FOLDER_NAME = "DeskPages出力先"


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        chosen = run.root / FOLDER_NAME
        chosen.mkdir()
        run.start()
        run.show_detail_page()
        server.click(run.main, *FOLDER_BUTTON_POINT)
        browser = run.wait_for_dialog(BROWSER_TITLE)
        # The path field has the focus when the browser opens.
        server.type_text(browser, str(chosen))
        run.answer(browser, "Return")
        run.answer(run.confirm_after_dialog(), "y")
        run.answer(run.wait_for_box(), "Return")
        run.close()

        if not (chosen / "desk.htm").is_file():
            raise AssertionError(f"no page in the chosen folder {chosen}")
        saved = run.settings()[STATE]["SAVE_FOLDER"]
        if saved != f"{chosen}/":
            raise AssertionError(f"SAVE_FOLDER saved as {saved!r}, expected {chosen}/")
        # The desktop folder, the default output folder, stays empty too.
        files = run.user_files()
        if files != ["config/orlenta/orlenta.ini", "config/orlenta/orlenta.ini.lock"]:
            raise AssertionError(f"files other than the settings: {files}")


if __name__ == "__main__":
    run_test(main)
