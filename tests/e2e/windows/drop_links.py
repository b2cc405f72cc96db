#!/usr/bin/python3
"""Links and files dropped on orlenta.exe's link page under Wine, through the
X drag-and-drop protocol, which Wine hands to the program as OLE drops in
the system's clipboard formats, from a first run:

- a browser's link on slot 4, which Wine hands over as its HTML alone (it
  passes on file URIs only), is a dragged selection of text and refused, as
  an edit of the system's refuses text; a link arrives whole on Windows,
  with the browsers' URL format beside its HTML;
- an Internet shortcut with a Japanese file name on slot 5 fills URL-5 from
  the file and NAME-5 from its name;
- plain text, which an edit of the system's does not take, is refused;
- beside the edits, a file that is not a bookmarks file gets a box naming it
  by its Windows path, and a bookmarks file fills the empty slots, with a
  box that says how many, their titles as the HTML that shows them; while a
  box is open, no drop is taken;
- nothing is saved before the close; the close saves them with the link
  group.

usage: drop_links.py <session> <orlenta.exe> <window_probe.exe> <home page URL>
"""

import sys
from urllib.parse import quote

from exe_run import DEFAULT_OUTPUT_FOLDER, ExeRun, beside_the_edits, file_drop, windows_path
from harness import run_test
from saved_settings import check_saved, name_of_title, saved_by_close
from wine_session import WineDisplay
from xdnd_source import DropRefused

LINK_URL = "https://例え.jp/天気?都市=東京&日=1"
LINK_TITLE = "東京の天気・予報"
SHORTCUT_URL = "https://news.example.org/?a=1&b=2"
SHORTCUT_NAME = "ニュース"
PAGES = [("https://one.example.org/", "一つ目 & “引用”"), ("https://two.example.org/記事", "二つ目")]
NOT_BOOKMARKS = ("{} はブックマークのファイルとして読めませんでした。\n"
                 "ブラウザから書き出したブックマークのファイルをドロップしてください。")
REPORT = "2件のリンクを追加しました。0件は空きがないため追加していません。"


def url_edit(slot):
    return 1001 + 2 * slot


def escaped(url):
    """The URL with its non-ASCII characters percent-escaped in UTF-8."""
    return quote(url, safe="".join(chr(c) for c in range(0x21, 0x7F)))


def bookmarks_file(pages):
    entries = [f'<DT><A HREF="{url}">{title.replace("&", "&amp;")}</A>' for url, title in pages]
    return "\n".join(["<!DOCTYPE NETSCAPE-Bookmark-file-1>",
                      '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
                      "<TITLE>Bookmarks</TITLE>", "<DL><p>", *entries, "</DL>", ""])


def main():
    session_state, program, probe, home_page = sys.argv[1:5]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        shortcut = run.root / f"{SHORTCUT_NAME}.url"
        shortcut.write_bytes(f"[InternetShortcut]\r\nURL={SHORTCUT_URL}\r\n".encode("cp932"))
        not_bookmarks = run.root / "メモ.html"
        not_bookmarks.write_text("<html><body><a href='https://x.example/'>x</a></body></html>")
        bookmarks = run.root / "bookmarks.html"
        bookmarks.write_text(bookmarks_file(PAGES), encoding="utf-8")
        run.start()
        controls = run.main_controls()

        link = {"text/html": (f'<meta charset="utf-8"><a href="{LINK_URL.replace("&", "&amp;")}">'
                              f"{LINK_TITLE}</a>").encode(),
                "text/uri-list": LINK_URL.encode()}
        try:
            session.drop(run.main, *controls[url_edit(4)].centre(), link)
            raise AssertionError("a link's HTML alone was taken on slot 4")
        except DropRefused:
            pass
        session.drop(run.main, *controls[url_edit(5)].centre(), file_drop(shortcut))
        try:
            session.drop(run.main, *controls[url_edit(6)].centre(), {"text/plain": b"text"})
            raise AssertionError("plain text was taken on slot 6")
        except DropRefused:
            pass

        point = beside_the_edits(controls)
        for path, expected in [(not_bookmarks, NOT_BOOKMARKS.format(windows_path(not_bookmarks))),
                               (bookmarks, REPORT)]:
            session.drop(run.main, *point, file_drop(path))
            box = run.expect_box(expected)
            # The box keeps the window from taking a drop until it is answered.
            try:
                session.drop(run.main, *controls[url_edit(6)].centre(), file_drop(shortcut))
                raise AssertionError("a shortcut was taken on slot 6 while a box was open")
            except DropRefused:
                pass
            run.answer(box, "Return")
        if run.settings_path.exists():
            raise AssertionError("the settings file was written before the close")

        run.close()
        check_saved(run.settings(), saved_by_close(
            home_page, DEFAULT_OUTPUT_FOLDER,
            {2: (escaped(PAGES[0][0]), name_of_title(PAGES[0][1])),
             3: (escaped(PAGES[1][0]), name_of_title(PAGES[1][1])),
             5: (SHORTCUT_URL, SHORTCUT_NAME)},
            style_check=0))


if __name__ == "__main__":
    run_test(main)
