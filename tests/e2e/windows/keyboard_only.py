#!/usr/bin/python3
"""Everything by keyboard, from a first run. Ctrl+Tab and Ctrl+Page Down go to
the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the previous one, round
the two pages; each switch saves the group of the page it leaves, as a
click on the tab does. On the detail page Tab reaches each control a user
works with once, in reading order, the tab row last, and Shift+Tab walks
back; Space checks the style check box, which only the close saves. A
screen reader in another process reads the size as a spin button with its
number, the link labels as links, a colour button described by its code
and the font button named with its face.

usage: keyboard_only.py <session> <orlenta.exe> <window_probe.exe>
                        <home page URL, the default of slot 1>
"""

import sys

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun
from harness import run_test, wait_until
from save_groups import LINK_GROUP, STYLE_GROUP, only
from saved_settings import FONT, check_saved, saved_by_close
from wine_session import WineDisplay

# The detail page's tab stops after its first, the colour button 1039, in
# reading order: the colour buttons, the style check box, Ｈｏｖｅｒ, the new-tab
# and favicon check boxes, the size, the font button, the folder button,
# generate, export, the two link labels, the tab row.
DETAIL_TAB_STOPS = [1039, 1040, 1041, 1042, 1037, 1038, 1070, 1071, 1035, 1068, 1065, 1055, 1072,
                    1066, 1067, 1000]
STYLE_CHECK_BOX = 1037
SIZE_EDIT = 1035
FONT_BUTTON = 1068
LINKS = (1066, 1067)
BACKCOLOR_BUTTON, BACKCOLOR_CODE = 1039, 1048
URL_EDIT_2 = 1005
TYPED_URL = "https://typed.example/"

ROLE_SYSTEM_LINK = 0x1E
ROLE_SYSTEM_SPINBUTTON = 0x34
STATE_SYSTEM_UNAVAILABLE = 0x1
STATE_SYSTEM_LINKED = 0x400000
JUMP = "ジャンプ"
FONT_BUTTON_NAME = "フォント選択: "


class KeyboardRun:
    def __init__(self, run):
        self.run = run
        self.saved_file = None

    def press(self, *keys):
        self.run.server.press(self.run.main, *keys)

    def wait_for_focus(self, control_id):
        wait_until(f"focus on control {control_id}",
                   lambda: self.run.focused_control() == control_id)

    def switch_page(self, keys, first_control, saved):
        """Switches by keys; the new page's first control takes the focus and
        the settings file is written again, holding what saved says."""
        self.press(keys)
        self.wait_for_focus(first_control)

        def written():
            if not self.run.settings_path.is_file():
                return False
            stat = self.run.settings_path.stat()
            return (stat.st_ino, stat.st_mtime_ns) != self.saved_file

        # Each save replaces the file by a new one.
        wait_until(f"settings written after {keys}", written)
        stat = self.run.settings_path.stat()
        self.saved_file = (stat.st_ino, stat.st_mtime_ns)
        check_saved(self.run.settings(), saved)

    def walk(self, key, order):
        for control_id in order:
            self.press(key)
            self.wait_for_focus(control_id)

    def focus(self, control_id):
        """Tabs from the detail page's first control to the control."""
        self.walk("Tab", DETAIL_TAB_STOPS[1:DETAIL_TAB_STOPS.index(control_id) + 1])


def check_screen_reader(run):
    controls = run.main_controls()
    read = run.accessible(SIZE_EDIT, *LINKS, BACKCOLOR_BUTTON, FONT_BUTTON)
    size = read[SIZE_EDIT]
    if (size.role, size.value) != (ROLE_SYSTEM_SPINBUTTON, controls[SIZE_EDIT].text):
        raise AssertionError(f"the size reads as {size}, expected a spin button holding "
                             f"{controls[SIZE_EDIT].text!r}")
    for link_id in LINKS:
        link = read[link_id]
        if (link.role != ROLE_SYSTEM_LINK or link.default_action != JUMP
                or link.state & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_LINKED)
                != STATE_SYSTEM_LINKED):
            raise AssertionError(f"link label {link_id} reads as {link}, expected an "
                                 f"available link whose action is {JUMP}")
    described = read[BACKCOLOR_BUTTON].description
    if described != controls[BACKCOLOR_CODE].text:
        raise AssertionError(f"the background colour button is described as {described!r}, "
                             f"expected its code {controls[BACKCOLOR_CODE].text!r}")
    font_name = read[FONT_BUTTON].name
    if font_name != FONT_BUTTON_NAME + controls[FONT_BUTTON].text:
        raise AssertionError(f"the font button is named {font_name!r}, expected "
                             f"{FONT_BUTTON_NAME!r} and the face it shows")


def main():
    session_state, program, probe, home_page = sys.argv[1:5]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        typed = {2: (TYPED_URL, "")}
        expected = saved_by_close(home_page, DEFAULT_OUTPUT_FOLDER, typed, style_check=1)
        expected[FONT]["FONT-SIZE"] = "7"
        at_first = saved_by_close(home_page, DEFAULT_OUTPUT_FOLDER, {}, style_check=0)
        at_first[FONT]["FONT-SIZE"] = "6"

        run.start()
        keys = KeyboardRun(run)
        keys.wait_for_focus(1003)
        keys.switch_page("ctrl+Tab", DETAIL_TAB_STOPS[0], only(at_first, *LINK_GROUP))

        keys.walk("Tab", DETAIL_TAB_STOPS[1:] + DETAIL_TAB_STOPS[:1])
        keys.walk("shift+Tab", list(reversed(DETAIL_TAB_STOPS)))
        keys.focus(STYLE_CHECK_BOX)
        keys.press("space")
        wait_until("style check box checked", lambda: run.main_controls()[STYLE_CHECK_BOX].checked)
        keys.walk("Tab", DETAIL_TAB_STOPS[DETAIL_TAB_STOPS.index(STYLE_CHECK_BOX) + 1:
                                          DETAIL_TAB_STOPS.index(SIZE_EDIT) + 1])
        keys.press("Up")
        wait_until("size 6", lambda: run.main_controls()[SIZE_EDIT].text == "6")
        check_screen_reader(run)
        # Round past the last page to the first; the check box stays unsaved.
        keys.switch_page("ctrl+Next", 1003, only(at_first, *LINK_GROUP, *STYLE_GROUP))

        # Slot 1's URL edit has the focus; its name and then slot 2's URL follow.
        keys.walk("Tab", [1004, URL_EDIT_2])
        run.server.type_text(run.main, TYPED_URL)
        keys.switch_page("ctrl+shift+Tab", DETAIL_TAB_STOPS[0],
                         {**only(expected, *LINK_GROUP), **only(at_first, *STYLE_GROUP)})

        keys.focus(SIZE_EDIT)
        keys.press("Up")
        wait_until("size 7", lambda: run.main_controls()[SIZE_EDIT].text == "7")
        keys.switch_page("ctrl+Prior", 1003, only(expected, *LINK_GROUP, *STYLE_GROUP))

        run.close()
        check_saved(run.settings(), expected)


if __name__ == "__main__":
    run_test(main)
