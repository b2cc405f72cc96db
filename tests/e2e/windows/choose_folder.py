#!/usr/bin/python3
"""Chooses the output folder in the system's folder browser, owned by the
main window, which asks with the program's request text: the folder, whose name ends in "表" (trail byte
0x5C), is stored lower-cased with one "\\" added and shown at once; the page
lands in it, and the close saves it. A cancelled browser keeps the folder.

usage: choose_folder.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys
import time

from exe_run import ExeRun, windows_path
from harness import run_test
from orlenta_run import FOLDER_BUTTON_POINT
from saved_settings import STATE
from wine_session import WineDisplay

REQUEST = "「desk.htm」の保管場所を指定してください。"
FOLDER_NAME = "Pages一覧表"
FOLDER_EDIT = 1054
TREE_CLASS = "SysTreeView32"
# The tree takes keys typed within this time as one name.
TYPE_AHEAD_PAUSE = 1.0


def open_browser(run):
    run.server.click(run.main, *FOLDER_BUTTON_POINT)
    # Owned by the main window, which it disables: a close there would end
    # the run while the command still waits for the answer.
    browser = run.wait_for_system_dialog("folder browser")
    controls = run.only_window(run.server.title(browser)).values()
    if REQUEST not in [control.text for control in controls]:
        raise AssertionError(f"the browser does not ask {REQUEST!r}")
    return browser, next(control for control in controls if control.class_name == TREE_CLASS)


def walk_to(run, browser, tree, folder):
    """Selects folder in the tree as a user does: under Wine the desktop holds
    "/", the Unix root; each level's name is typed to select it, Right opens it."""
    left, _, right, bottom = tree.rect
    # Below the few items the tree shows at first: focus, and nothing selected.
    run.server.click(browser, (left + right) // 2, bottom - 10)
    run.server.press(browser, "Home")
    for name in ("/", *folder.parts[1:]):
        run.server.type_text(browser, name)
        run.server.press(browser, "Right")
        time.sleep(TYPE_AHEAD_PAUSE)


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        chosen = run.root / FOLDER_NAME
        chosen.mkdir()
        expected = windows_path(chosen).lower() + "\\"
        run.start()
        run.show_detail_page()
        shown_before = run.main_controls()[FOLDER_EDIT].text

        browser, _ = open_browser(run)
        run.answer(browser, "Escape")
        if run.main_controls()[FOLDER_EDIT].text != shown_before:
            raise AssertionError(f"a cancelled browser changed the folder to "
                                 f"{run.main_controls()[FOLDER_EDIT].text!r}")

        browser, tree = open_browser(run)
        walk_to(run, browser, tree, chosen)
        run.answer(browser, "Return")
        if run.main_controls()[FOLDER_EDIT].text != expected:
            raise AssertionError(f"the folder edit shows {run.main_controls()[FOLDER_EDIT].text!r}"
                                 f", expected {expected!r}")
        run.generate()
        run.close()
        if not (chosen / "desk.htm").is_file():
            raise AssertionError(f"no page in the chosen folder {chosen}")
        saved = run.settings()[STATE]["SAVE_FOLDER"]
        if saved != expected:
            raise AssertionError(f"SAVE_FOLDER saved as {saved!r}, expected {expected!r}")


if __name__ == "__main__":
    run_test(main)
