#!/usr/bin/python3
"""Opens the real font picker on a first run. OK at once keeps the stored face
"ＭＳ 明朝", for which the picker starts on its installed stand-in, in the
settings file and in the page; choosing IPAGothic in the list stores
"IPAGothic" and the next page names it.

usage: pick_font.py <program>
"""

import sys

from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import FONT
from x_server import XServer

PICKER_TITLE = "フォントの選択"
DEFAULT_FACE = "ＭＳ 明朝"
CHOSEN_FACE = "IPAGothic"
# The font button, 160 by 25 pixels at (160, 159) of the detail page.
FONT_BUTTON_POINT = (160 + 80, 160 + 12)


def font_face(settings):
    return settings.get(FONT, {}).get("FONT-TYPE")


def generate(run):
    run.answer(run.confirm_after_dialog(), "y")
    run.answer(run.wait_for_box(), "Return")


def check_page_face(run, face):
    written = (run.desktop_folder / "desk.htm").read_bytes()
    if f'<FONT FACE="{face}" SIZE=5>'.encode() not in written:
        raise AssertionError(f"the page does not name the face {face!r}:\n{written!r}")


def pick(run, *keys):
    """Opens the picker, presses keys in it, and confirms it with Enter."""
    run.server.click(run.main, *FONT_BUTTON_POINT)
    picker = run.wait_for_dialog(PICKER_TITLE)
    if keys:
        run.server.press(picker, *keys)
    run.answer(picker, "Return")


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        run.start()
        run.show_detail_page()

        pick(run)
        run.wait_for_settings("face written by the picker's OK",
                              lambda settings: font_face(settings) is not None)
        if font_face(run.settings()) != DEFAULT_FACE:
            raise AssertionError(f"OK at once stored FONT-TYPE={font_face(run.settings())!r}, "
                                 f"expected {DEFAULT_FACE!r}")
        generate(run)
        check_page_face(run, DEFAULT_FACE)

        # Alt+F moves to the family list, which selects as the name is typed.
        pick(run, "alt+f", *CHOSEN_FACE)
        run.wait_for_settings("chosen face", lambda settings: font_face(settings) == CHOSEN_FACE)
        generate(run)
        run.close()
        check_page_face(run, CHOSEN_FACE)
        if font_face(run.settings()) != CHOSEN_FACE:
            raise AssertionError(f"the close changed FONT-TYPE to {font_face(run.settings())!r}")


if __name__ == "__main__":
    run_test(main)
