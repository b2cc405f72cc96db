#!/usr/bin/python3
"""A missing output folder: Yes in the confirmation gives the stop box with
the message of a bad path naming the page, and no completion box; the
window goes on, by Enter or by the generate button, and closes as usual.

usage: missing_folder.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys

from exe_run import CODE_PAGE, CONFIRMATION, ExeRun, windows_path
from harness import run_test
from wine_session import WineDisplay

GENERATE_BUTTON = 1055


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        missing = windows_path(run.root / "無い") + "\\"
        run.settings_path.write_bytes(
            f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={missing}\r\n".encode(CODE_PAGE))
        stop_text = f"{missing}desk.htm には無効なﾊﾟｽが含まれています。"
        run.start()

        run.server.press(run.main, "Return")
        run.answer(run.expect_box(CONFIRMATION), "y")
        run.answer(run.expect_box(stop_text), "Return")

        run.show_detail_page()
        run.server.click(run.main, *run.main_controls()[GENERATE_BUTTON].centre())
        run.answer(run.expect_box(CONFIRMATION), "y")
        run.answer(run.expect_box(stop_text), "Return")
        run.close()
        if (run.root / "無い").exists():
            raise AssertionError("the missing folder was made")


if __name__ == "__main__":
    run_test(main)
