#!/usr/bin/python3
"""Picks the page's font face in the system's font picker on a first run.
The font button shows the stored face, "ＭＳ 明朝" at first. The picker, owned
by the main window, offers size 8 and no effects. OK at once
stores the face the picker starts on; a face typed into its face field is
stored at once, shown on the button and named by the next page; a cancelled
pick changes nothing, and the close keeps the face.

usage: pick_font.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun, c_drive_path
from harness import run_test
from saved_settings import FONT
from wine_session import WineDisplay

DEFAULT_FACE = "ＭＳ 明朝"
CHOSEN_FACE = "IPAゴシック"
FONT_BUTTON = 1068
# The picker's face and size fields, and its frame of effects.
FACE_COMBO = 1136
SIZE_COMBO = 1138
EFFECTS_FRAME = 1072


def stored_face(run):
    if not run.settings_path.exists():
        return None
    return run.settings().get(FONT, {}).get("FONT-TYPE")


def check_face(run, face):
    """The face is stored and shown on the font button."""
    run.wait_for_settings(f"FONT-TYPE={face!r}", lambda settings: stored_face(run) == face)
    shown = run.main_controls()[FONT_BUTTON].text
    if shown != face:
        raise AssertionError(f"the font button shows {shown!r}, expected {face!r}")


def open_picker(run):
    run.server.click(run.main, *run.main_controls()[FONT_BUTTON].centre())
    picker = run.wait_for_system_dialog("font picker")
    return picker, run.server.title(picker)


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        page = c_drive_path(session, DEFAULT_OUTPUT_FOLDER) / "desk.htm"
        page.unlink(missing_ok=True)
        try:
            run.start()
            run.show_detail_page()
            if run.main_controls()[FONT_BUTTON].text != DEFAULT_FACE:
                raise AssertionError(f"the font button shows "
                                     f"{run.main_controls()[FONT_BUTTON].text!r}")

            # Windows starts on "ＭＳ 明朝"; Wine lists only installed faces, not
            # their substitutes, and starts on the first of them.
            picker, title = open_picker(run)
            fields = run.only_window(title)
            if fields[SIZE_COMBO].text != "8":
                raise AssertionError(f"the picker starts on size {fields[SIZE_COMBO].text!r}")
            if fields[EFFECTS_FRAME].visible:
                raise AssertionError("the picker offers effects")
            first_face = fields[FACE_COMBO].text
            if first_face == CHOSEN_FACE:
                raise AssertionError(f"the picker starts on {CHOSEN_FACE!r}, the face to choose")
            run.answer(picker, "Return")
            check_face(run, first_face)

            picker, _ = open_picker(run)
            run.server.press(picker, "alt+f")
            run.server.type_text(picker, CHOSEN_FACE)
            # Wine empties the size field when a face is typed; Windows keeps it.
            run.server.press(picker, "alt+s")
            run.server.type_text(picker, "8")
            run.answer(picker, "Return")
            check_face(run, CHOSEN_FACE)

            picker, _ = open_picker(run)
            run.answer(picker, "Escape")
            check_face(run, CHOSEN_FACE)

            run.generate()
            face = f'<FONT FACE="{CHOSEN_FACE}" SIZE=5>'.encode("cp932")
            if face not in page.read_bytes():
                raise AssertionError(f"the page does not name {CHOSEN_FACE!r}:\n"
                                     f"{page.read_bytes()!r}")
            run.close()
            if stored_face(run) != CHOSEN_FACE:
                raise AssertionError(f"the close changed FONT-TYPE to {stored_face(run)!r}")
        finally:
            page.unlink(missing_ok=True)


if __name__ == "__main__":
    run_test(main)
