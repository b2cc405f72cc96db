#!/usr/bin/python3
"""Links from outside that try to turn the page against its reader, dropped
on orlenta.exe under Wine from a first run:

- a bookmarks file beside the edits whose titles are markup
  ("<img src=x onerror=…>", "<!--", "<b>…</b>"), one URL of which breaks out
  of its attribute with a quotation mark, and a "javascript:" entry behind a
  reference, which is left out;
- an Internet shortcut named with "&" on slot 7;
- an Internet shortcut to a "javascript:" URL on slot 1, refused with a box.

Then it generates: the page is byte for byte the Linux page, in code page
932, of the settings that hold every title as the HTML that shows it; no
title's markup is in it, and slot 1 is as it was.

usage: hostile_links.py <session> <orlenta.exe> <window_probe.exe>
                        <Linux page writer> <home page URL>
"""

import html
import sys

from exe_run import (CODE_PAGE, DEFAULT_OUTPUT_FOLDER, ExeRun, beside_the_edits, c_drive_path,
                     check_page, file_drop, linux_page)
from harness import run_test
from saved_settings import ADDRESS, NICKNAME, check_saved, name_of_title, saved_by_close
from wine_session import WineDisplay

# As a browser exports them: (HREF as written in the file, title as text).
BOOKMARKS = [
    ("https://img.example/", '<img src=x onerror="alert(1)">'),
    ("https://comment.example/", "<!--"),
    ("javascript&amp;colon;alert(2)", "hidden colon"),
    ("https://bold.example/&quot; onmouseover=&quot;alert(3)", "<b>太字</b> & 東京"),
]
# Slot: (URL, name) as the settings file holds them after the drops.
STORED = {
    2: ("https://img.example/", name_of_title(BOOKMARKS[0][1])),
    3: ("https://comment.example/", name_of_title(BOOKMARKS[1][1])),
    4: ("https://bold.example/%22%20onmouseover=%22alert(3)", name_of_title(BOOKMARKS[3][1])),
    7: ("https://tom.example/", "Tom &amp; Jerry"),
}
REPORT = "3件のリンクを追加しました。0件は空きがないため追加していません。"
SCRIPT_REFUSED = "スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。"


def url_edit(slot):
    return 1001 + 2 * slot


def bookmarks_file():
    entries = [f'<DT><A HREF="{href}">{html.escape(title, quote=True)}</A>'
               for href, title in BOOKMARKS]
    return "\n".join(["<!DOCTYPE NETSCAPE-Bookmark-file-1>",
                      '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
                      "<TITLE>Bookmarks</TITLE>", "<DL><p>", *entries, "</DL>", ""])


def settings_text(stored):
    urls = "".join(f"URL-{slot}={url}\n" for slot, (url, _) in stored.items())
    names = "".join(f"NAME-{slot}={name}\n" for slot, (_, name) in stored.items())
    return f"[{ADDRESS}]\n{urls}[{NICKNAME}]\n{names}"


def main():
    session_state, program, probe, page_writer, home_page = sys.argv[1:6]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        bookmarks = run.root / "bookmarks.html"
        bookmarks.write_text(bookmarks_file(), encoding="utf-8")
        named_shortcut = run.root / "Tom & Jerry.url"
        named_shortcut.write_bytes(b"[InternetShortcut]\r\nURL=https://tom.example/\r\n")
        script_shortcut = run.root / "script.url"
        script_shortcut.write_bytes(b"[InternetShortcut]\r\nURL= JavaScript:alert(4)\r\n")
        page = c_drive_path(session, DEFAULT_OUTPUT_FOLDER) / "desk.htm"
        page.unlink(missing_ok=True)  # the prefix's folder outlives every run
        try:
            run.start()
            controls = run.main_controls()
            session.drop(run.main, *beside_the_edits(controls), file_drop(bookmarks))
            run.answer(run.expect_box(REPORT), "Return")
            session.drop(run.main, *controls[url_edit(7)].centre(), file_drop(named_shortcut))
            session.drop(run.main, *controls[url_edit(1)].centre(), file_drop(script_shortcut))
            run.answer(run.expect_box(SCRIPT_REFUSED), "Return")

            run.generate()
            written = page.read_bytes()
            for _, title in BOOKMARKS:
                if title.encode(CODE_PAGE) in written:
                    raise AssertionError(f"the page holds the title {title!r} as markup")
            check_page(page, linux_page(page_writer, settings_text(STORED)))
            run.close()
        finally:
            page.unlink(missing_ok=True)
        check_saved(run.settings(),
                    saved_by_close(home_page, DEFAULT_OUTPUT_FOLDER, STORED, style_check=0))


if __name__ == "__main__":
    run_test(main)
