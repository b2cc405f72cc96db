#!/usr/bin/python3
"""Picks colours in the system's colour picker on a first run. The
background is defined in its custom part and added to the custom colours;
the link colour is then that custom colour, which the next picker, from
another button, offers again; a cancelled pick changes nothing. Each pick
shows at once in its code edit while the settings file gets no colour;
leaving the detail page saves them, and the page uses them.

usage: pick_color.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun, c_drive_path
from harness import run_test
from orlenta_run import BACKCOLOR_BUTTON_POINT, color_pixels
from saved_settings import COLOR
from wine_session import WineDisplay

PICKED = (0x12, 0xAB, 0x9C)
PICKED_CODE = "12AB9C"
# The buttons, 80 by 25 pixels: link colour at (180, 48), hover at (180, 128).
LINK_BUTTON_POINT = (180 + 40, 41 + 12)
HOVER_BUTTON_POINT = (180 + 40, 112 + 12)
CODE_EDITS = {"HOVER": 1047, "BACKCOLOR": 1048, "LINK": 1049}


def shown_codes(run):
    controls = run.main_controls()
    return {key: controls[control_id].text for key, control_id in CODE_EDITS.items()}


def open_picker(run, point):
    run.server.click(run.main, *point)
    return run.wait_for_system_dialog("colour picker")


def define_and_add(run, picker, red, green, blue):
    """Opens the custom part, types the colour, adds it to the custom colours, OK."""
    server = run.server
    server.press(picker, "alt+d")
    # Blue has no mnemonic of its own in Wine's Japanese picker: Tab from green.
    for keys, value in ((("alt+r",), red), (("alt+g",), green), (("Tab",), blue)):
        server.press(picker, *keys)
        server.type_text(picker, str(value))
    server.press(picker, "alt+a")
    run.answer(picker, "Return")


def choose_custom(run, picker, color):
    """Clicks the custom colour swatch of this colour, the only one in the picker, and OK."""
    data, width = run.server.pixels(picker)
    height = len(data) // (4 * width)
    points = color_pixels(data, width, (0, 0, width, height), color)
    if not points:
        raise AssertionError(f"the picker offers no custom colour {color}")
    xs, ys = [x for x, _ in points], [y for _, y in points]
    run.server.click(picker, (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
    run.answer(picker, "Return")


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        page = c_drive_path(session, DEFAULT_OUTPUT_FOLDER) / "desk.htm"
        page.unlink(missing_ok=True)
        try:
            run.start()
            run.show_detail_page()
            define_and_add(run, open_picker(run, BACKCOLOR_BUTTON_POINT), *PICKED)
            choose_custom(run, open_picker(run, LINK_BUTTON_POINT), PICKED)
            run.answer(open_picker(run, HOVER_BUTTON_POINT), "Escape")
            expected = {"HOVER": "FF0000", "BACKCOLOR": PICKED_CODE, "LINK": PICKED_CODE}
            if shown_codes(run) != expected:
                raise AssertionError(f"the code edits show {shown_codes(run)}, expected {expected}")
            # The link group is there, saved by the switch to this page.
            if COLOR in run.settings():
                raise AssertionError("a colour pick wrote the settings file")

            run.show_link_page()
            run.wait_for_settings("style group", lambda settings: COLOR in settings)
            saved = {key: run.settings()[COLOR][key] for key in expected}
            if saved != expected:
                raise AssertionError(f"saved {saved}, expected {expected}")
            run.generate()
            body = f"<BODY BGCOLOR=#{PICKED_CODE} LINK=#{PICKED_CODE} ".encode()
            if body not in page.read_bytes():
                raise AssertionError(f"the page's BODY has not the picked colours:\n"
                                     f"{page.read_bytes()!r}")
            run.close()
        finally:
            page.unlink(missing_ok=True)


if __name__ == "__main__":
    run_test(main)
