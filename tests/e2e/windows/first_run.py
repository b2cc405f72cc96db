#!/usr/bin/python3
"""A first run, from a folder whose name holds a double-byte character with
the trail byte 0x5C ("ソ", 83 5C): the window shows the defaults, Enter and
Yes write the page into C:\\windows\\Web\\Wallpaper\\ as the Linux build
writes it for no settings at all, in code page 932; the settings file
appears beside the executable only at the close, with every key of both
groups and STYLE_CHECK, in code page 932 with CR LF line ends.

usage: first_run.py <session> <orlenta.exe> <window_probe.exe> <Linux page writer>
                    <home page URL, the default of slot 1>
"""

import sys

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun, c_drive_path, check_page, linux_page
from harness import run_test
from saved_settings import check_saved, saved_by_close
from wine_session import WineDisplay

FOLDER_NAME = "ソフト"
DEFAULTS_SHOWN = {
    1003: None,  # slot 1's URL: the home page
    1004: "製作者サイト",
    1005: "",
    1028: "",
    1035: "5",
    1047: "FF0000",
    1048: "FFFFFF",
    1049: "0000FF",
    1050: "00FFFF",
    1051: "000000",
    1054: DEFAULT_OUTPUT_FOLDER,
}
STYLE_CHECK_BOX = 1037


def check_defaults_shown(run, home_page):
    controls = run.main_controls()
    for control_id, text in {**DEFAULTS_SHOWN, 1003: home_page}.items():
        if controls[control_id].text != text:
            raise AssertionError(f"control {control_id} shows {controls[control_id].text!r}, "
                                 f"expected {text!r}")
    if controls[STYLE_CHECK_BOX].checked:
        raise AssertionError("the style-sheet check box is checked on a first run")


def main():
    session_state, program, probe, page_writer, home_page = sys.argv[1:6]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe,
                                                       folder_name=FOLDER_NAME) as run:
        page = c_drive_path(session, DEFAULT_OUTPUT_FOLDER) / "desk.htm"
        page.unlink(missing_ok=True)  # the prefix's folder outlives every run
        try:
            run.start()
            check_defaults_shown(run, home_page)
            run.generate()
            check_page(page, linux_page(page_writer, ""))
            if run.settings_path.exists():
                raise AssertionError("a settings file before the first save")
            run.close()
        finally:
            page.unlink(missing_ok=True)

        check_saved(run.settings(),
                    saved_by_close(home_page, DEFAULT_OUTPUT_FOLDER, {}, style_check=0))
        lines = run.settings_path.read_bytes().split(b"\n")
        if lines[-1] != b"" or any(not line.endswith(b"\r") for line in lines[:-1]):
            raise AssertionError(f"a line of the settings file does not end in CR LF: {lines!r}")


if __name__ == "__main__":
    run_test(main)
