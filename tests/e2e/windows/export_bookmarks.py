#!/usr/bin/python3
"""The bookmarks export of orlenta.exe through the system's save dialog, by
keyboard alone, from a first run. A URL and a name typed into slot 1, the
detail page reached with Ctrl+Tab and its export button with Tab, Space
opens the save dialog, owned by the main window: its Japanese title, the
proposed name bookmarks.html, the HTML type. A bare Japanese name gets
".html"; the completion box follows, and the file, read from Linux, is UTF-8
holding the one link, its URL and its name as typed. Cancel writes nothing.
A name that exists asks before it is replaced: No keeps the file, Yes
replaces it. A name that code page 932 cannot spell, picked in the dialog's
list, is no file the program can write: a box, titled as the dialog, says so,
the dialog comes again with that name, and no file is written or replaced.

usage: export_bookmarks.py <session> <orlenta.exe> <window_probe.exe>
"""

import sys
from html.parser import HTMLParser

from exe_run import BOX_TEXT_ID, URL_EDIT_1, ExeRun
from harness import run_test, wait_until
from wine_session import WineDisplay

TITLE = "ブックマークの書き出し"
PROPOSED_NAME = "bookmarks.html"
FILE_TYPE = "HTML (*.html;*.htm)"
COMPLETION = "書き出しました！！"
NAME_EDIT_1 = 1004
EXPORT_BUTTON = 1072
# The dialog's file name edit and type list, as the system numbers them.
FILE_NAME_EDIT = 1148
FILE_TYPE_COMBO = 1136
# Tab stops on the detail page, the export button among them.
DETAIL_TAB_STOP_COUNT = 16

# Wine has about 30 keys for the characters typed that its layout lacks: the
# texts share theirs.
URL = "https://天気.example/予報?地域=関東&日=1"
NAME = "天気予報 & 関東"
# Hangul, which code page 932 lacks.
UNSPELLABLE_NAME = "한글.html"
UNSPELLABLE_NAME_TEXT = ("このファイル名には、このシステムの文字コードで表せない文字が含まれています。\n"
                         "別の名前を指定してください。")
OLD_BYTES = b"an earlier file\n"


class Links(HTMLParser):
    """Each <A> of a bookmarks file as (HREF, text)."""

    def __init__(self):
        super().__init__()
        self.links = []
        self.open = None

    def handle_starttag(self, tag, attributes):
        if tag == "a":
            self.open = [dict(attributes).get("href"), ""]

    def handle_data(self, data):
        if self.open is not None:
            self.open[1] += data

    def handle_endtag(self, tag):
        if tag == "a" and self.open is not None:
            self.links.append(tuple(self.open))
            self.open = None


def check_export(path):
    if not path.is_file():
        raise AssertionError(f"no export at {path}")
    data = path.read_bytes()
    # Strict: a byte of code page 932 fails here.
    text = data.decode("utf-8")
    if not text.startswith("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n") or "charset=UTF-8" not in text:
        raise AssertionError(f"no Netscape bookmarks file in UTF-8:\n{text}")
    links = Links()
    links.feed(text)
    if links.links != [(URL, NAME)]:
        raise AssertionError(f"the export holds the links {links.links!r}, expected "
                             f"{[(URL, NAME)]!r}:\n{text}")


def files_in(folder):
    return sorted(path.name for path in folder.iterdir())


class ExportRun:
    def __init__(self, run):
        self.run = run
        self.server = run.server

    def press(self, *keys):
        self.server.press(self.run.main, *keys)

    def wait_for_focus(self, control_id):
        wait_until(f"focus on control {control_id}",
                   lambda: self.run.focused_control() == control_id)

    def replace_text(self, window, text):
        """Types text over what the focused edit holds."""
        self.server.press(window, "End", "shift+Home")
        self.server.type_text(window, text)

    def type_slot_1(self):
        self.wait_for_focus(URL_EDIT_1)
        self.replace_text(self.run.main, URL)
        self.press("Tab")
        self.wait_for_focus(NAME_EDIT_1)
        self.replace_text(self.run.main, NAME)

    def focus_export_button(self):
        self.press("ctrl+Tab")
        for _ in range(DETAIL_TAB_STOP_COUNT):
            if self.run.focused_control() == EXPORT_BUTTON:
                return
            self.press("Tab")
        self.wait_for_focus(EXPORT_BUTTON)

    def open_dialog(self):
        """Space on the export button: the save dialog."""
        self.press("space")
        return self.wait_for_dialog()

    def wait_for_dialog(self):
        """The save dialog, owned by the main window, its file name edit focused."""
        dialog = self.run.wait_for_system_dialog("save dialog")
        title = self.server.title(dialog)
        if title != TITLE:
            raise AssertionError(f"the save dialog is titled {title!r}, expected {TITLE!r}")
        wait_until("focus on the file name",
                   lambda: self.run.only_window(TITLE, "--focus")["focus"] == FILE_NAME_EDIT)
        return dialog

    def save_as(self, dialog, path):
        """Names the file and presses Enter, which closes the dialog."""
        self.replace_text(dialog, path)
        self.run.answer(dialog, "Return")

    def save_over(self, dialog, path=None):
        """Enter on a file that exists, named here if path is given: the
        question, owned by the dialog, which stays."""
        if path is not None:
            self.replace_text(dialog, path)
        self.server.press(dialog, "Return")
        return self.overwrite_question(dialog)

    def pick_only_file(self, dialog, folder_name):
        """Opens the folder and takes its one file from the dialog's list:
        Shift+Tab from the file name reaches the list, Alt+N goes back."""
        self.save_as_folder(dialog, folder_name)
        self.server.press(dialog, "shift+Tab", "Home", "alt+n")
        wait_until("focus on the file name again",
                   lambda: self.run.only_window(TITLE, "--focus")["focus"] == FILE_NAME_EDIT)

    def save_as_folder(self, dialog, folder_name):
        """Enter on a folder's name opens it in the dialog."""
        self.replace_text(dialog, folder_name)
        self.server.press(dialog, "Return")
        wait_until("the folder opened",
                   lambda: self.run.only_window(TITLE)[FILE_NAME_EDIT].text == "")

    def other_window(self, dialog):
        """The one window besides the main window and the dialog: the system's question."""
        def found():
            others = [window for window in self.server.visible_top_levels()
                      if window.id not in (self.run.main.id, dialog.id)]
            return others[0] if len(others) == 1 else None

        window = wait_until("the overwrite question", found)
        self.server.wait_for_stable_picture(window)
        return window

    def overwrite_question(self, dialog):
        """The system's question whether to replace the file, owned by the dialog;
        its words are the system's, and Wine's name no file."""
        question = self.other_window(dialog)
        owner = question.get_wm_transient_for()
        if owner is None or owner.id != dialog.id:
            raise AssertionError("the overwrite question is not owned by the save dialog")
        return question

    def unspellable_name_box(self):
        """The box, owned by the main window and titled as the dialog, that
        says the name cannot be written."""
        box = self.run.wait_for_new_window("the box for a name the code page lacks")
        self.run.check_owned(box, "the box for a name the code page lacks")
        title = self.server.title(box)
        shown = self.run.only_window(title)[BOX_TEXT_ID].text.replace("\r\n", "\n")
        if (title, shown) != (TITLE, UNSPELLABLE_NAME_TEXT):
            raise AssertionError(f"the box {title!r} says {shown!r}, expected "
                                 f"{UNSPELLABLE_NAME_TEXT!r}")
        return box


def check_dialog(run):
    fields = run.only_window(TITLE)
    shown = (fields[FILE_NAME_EDIT].text, fields[FILE_TYPE_COMBO].text)
    if shown != (PROPOSED_NAME, FILE_TYPE):
        raise AssertionError(f"the save dialog proposes {shown!r}, expected "
                             f"{(PROPOSED_NAME, FILE_TYPE)!r}")


def export_first(run, keys, folder_name, exported):
    """From the typed slot to the first export, a bare name given ".html"."""
    keys.type_slot_1()
    keys.focus_export_button()
    dialog = keys.open_dialog()
    check_dialog(run)
    keys.save_as(dialog, folder_name + exported.stem)
    run.answer(run.expect_box(COMPLETION), "Return")
    check_export(exported)
    if files_in(exported.parent) != [exported.name]:
        raise AssertionError(f"the export left {files_in(exported.parent)} in its folder")


def cancel(run, keys, folder_name, exported):
    dialog = keys.open_dialog()
    keys.replace_text(dialog, folder_name + "書き出し2.html")
    run.answer(dialog, "Escape")
    if files_in(exported.parent) != [exported.name]:
        raise AssertionError(f"a cancelled dialog left {files_in(exported.parent)}")


def overwrite(run, keys, folder_name, exported):
    exported.write_bytes(OLD_BYTES)
    dialog = keys.open_dialog()
    run.answer(keys.save_over(dialog, folder_name + exported.name), "n")
    run.answer(dialog, "Escape")
    if exported.read_bytes() != OLD_BYTES:
        raise AssertionError("No to the overwrite question replaced the file")
    dialog = keys.open_dialog()
    run.answer(keys.save_over(dialog, folder_name + exported.name), "y")
    run.answer(run.expect_box(COMPLETION), "Return")
    check_export(exported)


def unspellable_name(run, keys, exported):
    # Named by a program of wide characters.
    other, other_name = run.windows_folder("関東")
    unspellable = other / UNSPELLABLE_NAME
    unspellable.write_bytes(OLD_BYTES)
    dialog = keys.open_dialog()
    keys.pick_only_file(dialog, other_name)
    run.answer(keys.save_over(dialog), "y")
    run.answer(keys.unspellable_name_box(), "Return")
    dialog = keys.wait_for_dialog()
    offered = run.only_window(TITLE)[FILE_NAME_EDIT].text
    if not offered.endswith(UNSPELLABLE_NAME):
        raise AssertionError(f"the dialog offers {offered!r} again, expected the name chosen")
    run.answer(dialog, "Escape")
    written = (files_in(exported.parent), files_in(other), unspellable.read_bytes())
    if written != ([exported.name], [UNSPELLABLE_NAME], OLD_BYTES):
        raise AssertionError(f"a name code page 932 lacks left {written}")


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        folder, folder_name = run.windows_folder("書き出し先")
        exported = folder / "書き出し.html"
        keys = ExportRun(run)
        run.start()
        export_first(run, keys, folder_name, exported)
        cancel(run, keys, folder_name, exported)
        overwrite(run, keys, folder_name, exported)
        unspellable_name(run, keys, exported)
        run.close()


if __name__ == "__main__":
    run_test(main)
