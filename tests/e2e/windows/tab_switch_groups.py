#!/usr/bin/python3
"""Each tab switch saves the group of the page it leaves, and only that: to
the detail page the 26 link keys, back to the link page the colours, the
folder and the size; neither writes STYLE_CHECK, though the check box has
changed. The close writes every key of both groups and STYLE_CHECK. The
saves leave nothing beside the program but its settings file. Characters the
code page lacks are kept as the typed slot's URL and name hold them.

usage: tab_switch_groups.py <session> <orlenta.exe> <window_probe.exe>
                            <home page URL, the default of slot 1>
"""

import sys

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun
from harness import run_test
from orlenta_run import STYLE_CHECK_POINT
from save_groups import LINK_GROUP, STYLE_GROUP, only
from saved_settings import ADDRESS, COLOR, check_saved, saved_by_close
from wine_session import WineDisplay

SLOT = 2
# Typed with characters code page 932 lacks, which are kept: in the URL
# percent-escaped in UTF-8, in the name as numeric character references.
TYPED_URL, URL = "file:///C:/利用者/メモ€.txt", "file:///C:/利用者/メモ%E2%82%AC.txt"
TYPED_NAME, NAME = "ﾒﾓ帳・下書き €한", "ﾒﾓ帳・下書き &#8364;&#54620;"


def main():
    session_state, program, probe, home_page = sys.argv[1:5]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        expected = saved_by_close(home_page, DEFAULT_OUTPUT_FOLDER, {SLOT: (URL, NAME)},
                                  style_check=1)
        link_group = only(expected, *LINK_GROUP)
        style_group = only(expected, *STYLE_GROUP)

        run.start()
        # Slot 1's URL edit has the focus; its name and then slot 2 follow in tab order.
        run.server.press(run.main, "Tab", "Tab")
        run.server.type_text(run.main, TYPED_URL)
        run.server.press(run.main, "Tab")
        run.server.type_text(run.main, TYPED_NAME)

        run.show_detail_page()
        run.wait_for_settings("link group", lambda settings: ADDRESS in settings)
        check_saved(run.settings(), link_group)

        run.server.click(run.main, *STYLE_CHECK_POINT)
        run.show_link_page()
        run.wait_for_settings("style group", lambda settings: COLOR in settings)
        check_saved(run.settings(), {**link_group, **style_group})

        run.close()
        check_saved(run.settings(), expected)
        beside = sorted(path.name for path in run.folder.iterdir())
        if beside != sorted([run.exe.name, run.settings_path.name]):
            raise AssertionError(f"the program's folder holds {beside}")


if __name__ == "__main__":
    run_test(main)
