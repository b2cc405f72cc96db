#!/usr/bin/python3
"""Links from outside that try to turn the page against its reader, through
the X drag-and-drop protocol, from a first run:

- a bookmarks file dropped beside the slots, as a browser exports it, whose
  titles are markup ("<img src=x onerror=…>", "<!--", "<b>…</b>"), one URL
  of which breaks out of its attribute with a quotation mark, and two
  "javascript:" entries hidden behind references;
- a dragged link whose URL holds a quotation mark and "<", on slot 7;
- a dragged "javascript:" link on slot 1, refused with a box.

Then it generates with Enter and Yes and closes. Every title is stored as
the HTML that shows it, every URL whole inside its attribute, slot 1 as it
was; the page is copied for the browser check, which runs as a test of its
own and finds no element and no attribute but the page's own.

usage: hostile_links.py <program> <expectations.json> <page copy>
"""

import html
import json
import shutil
import sys
from pathlib import Path
from urllib.parse import quote

from accessibility_bus import AccessibilityBus, check_box_text
from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import ADDRESS, NICKNAME
from x_server import XServer

# As a browser exports them: (HREF as written in the file, title as text).
BOOKMARKS = [
    ("https://img.example/", '<img src=x onerror="alert(document.domain)">'),
    ("javascript&amp;colon;alert(1)", "hidden colon"),
    ("https://comment.example/", "<!--"),
    ("&amp;#x6A;avascript:alert(2)", "hidden letter"),
    ("https://bold.example/", "<b>太字</b> & more"),
    ("https://quote.example/&quot; onmouseover=&quot;alert(3)", "引用符"),
]
IMPORT_REPORT = "4件のリンクを追加しました。0件は空きがないため追加していません。"
DRAGGED_URL, DRAGGED_TITLE = 'https://drag.example/a"onclick="alert(4)"<b>', "ドラッグ <i>斜体</i>"
SCRIPT_REFUSED = "スクリプトを実行するリンク（javascript:、vbscript:、data:）は設定できません。"
BESIDE_THE_EDITS = (345, 200)


def bookmarks_file():
    entries = [f'    <DT><A HREF="{href}" ADD_DATE="1700000000">{html.escape(title, quote=True)}</A>'
               for href, title in BOOKMARKS]
    return "\n".join(["<!DOCTYPE NETSCAPE-Bookmark-file-1>",
                      '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
                      "<TITLE>Bookmarks</TITLE>", "<H1>Bookmarks</H1>", "<DL><p>", *entries,
                      "</DL>", ""])


def moz_url(url, title):
    return {"text/x-moz-url": f"{url}\n{title}".encode("utf-16-le"),
            "text/uri-list": url.encode()}


def main():
    program, expectations, page_copy = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    links = json.loads(expectations.read_text(encoding="utf-8"))["links"]
    page_copy.unlink(missing_ok=True)

    with AccessibilityBus() as bus, XServer() as server, OrlentaRun(
            server, program, extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address}) as run:
        bookmarks = run.root / "bookmarks.html"
        bookmarks.write_text(bookmarks_file(), encoding="utf-8")
        run.start()
        application = bus.application("orlenta")
        # Slot 1 holds the home page, so its row is found from those below it;
        # every point is taken while the rows below it are empty.
        _, slot_2_y = run.url_edit_point(2)
        x, slot_3_y = run.url_edit_point(3)
        slot_1 = (x, 2 * slot_2_y - slot_3_y)
        slot_7 = run.url_edit_point(7)
        before = run.settings_path.exists()

        for point, offers, expected_box in [
                (BESIDE_THE_EDITS, {"text/uri-list": f"file://{quote(str(bookmarks))}\r\n".encode()},
                 IMPORT_REPORT),
                (slot_7, moz_url(DRAGGED_URL, DRAGGED_TITLE), None),
                (slot_1, moz_url(" JavaScript:alert(5)", "スクリプト"), SCRIPT_REFUSED)]:
            server.drop(run.main, *point, offers)
            if expected_box is None:
                continue
            box = run.wait_for_box()
            check_box_text(application, expected_box)
            run.answer(box, "Return")
        if run.settings_path.exists() != before:
            raise AssertionError("the settings file was written before the close")

        # The boxes took the focus; Enter goes back to the window by hand.
        run.answer(run.confirm_after_dialog(), "y")
        run.answer(run.wait_for_box(), "Return")
        run.close()

        settings = run.settings()
        for slot, link in enumerate(links, start=1):
            stored = (settings[ADDRESS][f"URL-{slot}"], settings[NICKNAME][f"NAME-{slot}"])
            # A name is the page's HTML; the browser shows the title it stands for.
            if (stored[0], html.unescape(stored[1])) != (link["href"], link["text"]):
                raise AssertionError(f"slot {slot} holds {stored!r}, expected {link!r}")
        page = run.desktop_folder / "desk.htm"
        page_copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(page, page_copy)


if __name__ == "__main__":
    run_test(main)
