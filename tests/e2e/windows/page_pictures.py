#!/usr/bin/python3
"""Takes pictures of both pages under Wine, with the Linux test's settings
in code page 932: the link page at start, then the detail page after a
click on its tab. docs/screenshots/windows/ keeps a set, and
docs/screenshots/en/windows/ the English one.

usage: page_pictures.py <session> <orlenta.exe> <window_probe.exe>
                      <folder for link-page.png and detail-page.png> [LANGUAGE]

LANGUAGE is the interface's, as ORLENTA_LANGUAGE gives it; the display
language's, Japanese, unless given.
"""

import sys
from pathlib import Path

from exe_run import CODE_PAGE, ExeRun
from harness import run_test, wait_until
from screenshots import SETTINGS, lower_half, take
from wine_session import WineDisplay


def main():
    session_state, program, probe, folder = *sys.argv[1:4], Path(sys.argv[4])
    language = {"ORLENTA_LANGUAGE": sys.argv[5]} if len(sys.argv) > 5 else None
    folder.mkdir(parents=True, exist_ok=True)
    settings = SETTINGS.replace("/home/user/Desktop/", "C:\\Users\\user\\Desktop\\")
    with WineDisplay(session_state) as session, ExeRun(
            session, program, probe, settings=settings.encode(CODE_PAGE),
            extra_env=language) as run:
        run.start()
        link_page = run.server.wait_for_stable_picture(run.main)
        take(run.server, run.main, folder / "link-page.png")

        run.show_detail_page()
        wait_until("change of page",
                   lambda: lower_half(run.server.pixels(run.main)) != lower_half(link_page))
        run.server.wait_for_stable_picture(run.main)
        take(run.server, run.main, folder / "detail-page.png")


if __name__ == "__main__":
    run_test(main)
