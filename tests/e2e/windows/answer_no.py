#!/usr/bin/python3
"""Declining the confirmation writes nothing, as on Linux (the cases are the
Linux test's): the output folder is the same afterwards, byte for byte, with
or without an earlier page. Escape before it must not end the window either.

usage: answer_no.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys

from decline_generation import CASES, folder_content
from exe_run import CODE_PAGE, CONFIRMATION, ExeRun
from harness import run_test
from wine_session import WineDisplay


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session:
        for answer, earlier_page in CASES:
            with ExeRun(session, program, probe) as run:
                output, output_name = run.windows_folder("出力先")
                run.settings_path.write_bytes(
                    f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={output_name}\r\n".encode(CODE_PAGE))
                if earlier_page is not None:
                    (output / "desk.htm").write_bytes(earlier_page)
                before = folder_content(output)
                run.start()
                run.server.press(run.main, "Escape")
                run.server.press(run.main, "Return")
                run.answer(run.expect_box(CONFIRMATION), answer)
                # The exit proves the command has ended.
                run.close()
                if folder_content(output) != before:
                    raise AssertionError(f"answering {answer!r} changed the output folder: "
                                         f"{folder_content(output)!r}")


if __name__ == "__main__":
    run_test(main)
