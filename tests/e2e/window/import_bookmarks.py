#!/usr/bin/python3
"""Bookmarks files dropped on the link page from a file manager, through the
X drag-and-drop protocol, onto the window outside every edit:

- a file that is not a bookmarks file gets a box that says so and changes
  nothing;
- a bookmarks file with more pages than empty slots, its toolbar folder
  last as Firefox writes it, fills every empty slot with the toolbar's pages
  first, then the others, each in the file's order, leaves the slots that
  hold anything as they are, and a box reports how many were added and how
  many did not fit;
- nothing is saved before the close, and the settings file after the close
  holds them, with the icon a bookmark brought and none that is no picture.

The boxes are read on the accessibility bus, as a screen reader reads them.

usage: import_bookmarks.py <program>
"""

import sys
from urllib.parse import quote

from accessibility_bus import AccessibilityBus, check_box_text
from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import ADDRESS, NICKNAME, name_of_title
from x_server import XServer

SETTINGS = """[KOBARRA ORLENTA-ADDRESS]
URL-1=https://start.example.org/
URL-3=https://kept.example.org/
[KOBARRA ORLENTA-NICKNAME]
NAME-1=スタート
NAME-6=名前だけ
"""
FILLED = {1: ("https://start.example.org/", "スタート"), 3: ("https://kept.example.org/", ""),
          6: ("", "名前だけ")}
EMPTY_SLOTS = [2, 4, 5, 7, 8, 9, 10, 11, 12, 13]
PAGES = [(f"https://www{n}.example.org/記事/{n}?a=1&b=2", f"記事 {n} & “引用” <{n}>")
         for n in range(1, 15)]
NOT_BOOKMARKS = ("{} はブックマークのファイルとして読めませんでした。\n"
                 "ブラウザから書き出したブックマークのファイルをドロップしてください。")
REPORT = "10件のリンクを追加しました。4件は空きがないため追加していません。"
# The last five pages are the toolbar's, and fill the first five empty slots.
TOOLBAR_PAGES = 5
IMPORT_ORDER = PAGES[-TOOLBAR_PAGES:] + PAGES[:-TOOLBAR_PAGES]
ICON = ("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMB"
        "AQDJ/pLvAAAAAElFTkSuQmCC")
# Page by page number: the first toolbar page brings a picture, the second a script.
ICONS = {len(PAGES) - TOOLBAR_PAGES + 1: ICON, len(PAGES) - TOOLBAR_PAGES + 2: "javascript:alert(1)"}
# Beside the window's tab control: on the link page, on no control.
BESIDE_THE_EDITS = (345, 200)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace(
        '"', "&quot;")


def bookmarks_file(pages):
    """As Firefox exports it: the menu's pages in two folders, a smart entry
    and a bookmarklet between them, then the toolbar folder."""
    entries = [f'        <DT><A HREF="{escape(url)}" ADD_DATE="1700000000"'
               + (f' ICON="{escape(ICONS[n])}"' if n in ICONS else "")
               + f'>{escape(title)}</A>'
               for n, (url, title) in enumerate(pages, start=1)]
    return "\n".join([
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>",
        '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
        "<TITLE>Bookmarks</TITLE>", "<H1>Bookmarks Menu</H1>", "<DL><p>",
        "    <DT><H3>メニュー</H3>", "    <DL><p>", *entries[:5], "    </DL><p>",
        '    <DT><A HREF="place:sort=8&amp;maxResults=10">Most Visited</A>',
        '    <DT><A HREF="javascript:alert(1)">Bookmarklet</A>',
        "    <DT><H3>その他</H3>", "    <DL><p>", *entries[5:-TOOLBAR_PAGES], "    </DL><p>",
        '    <DT><H3 PERSONAL_TOOLBAR_FOLDER="true">ツールバー</H3>', "    <DL><p>",
        *entries[-TOOLBAR_PAGES:], "    </DL><p>", "</DL>", ""])


def file_drop(path):
    return {"text/uri-list": f"file://{quote(str(path))}\r\n".encode()}


def main():
    program = sys.argv[1]
    with AccessibilityBus() as bus, XServer() as server, OrlentaRun(
            server, program, settings_text=SETTINGS,
            extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address}) as run:
        not_bookmarks = run.root / "メモ.html"
        not_bookmarks.write_text("<html><body><a href='https://x.example/'>x</a></body></html>")
        bookmarks = run.root / "bookmarks.html"
        bookmarks.write_text(bookmarks_file(PAGES), encoding="utf-8")
        stored = run.settings_path.read_bytes()
        run.start()
        application = bus.application("orlenta")

        for path, expected in [(not_bookmarks, NOT_BOOKMARKS.format(not_bookmarks)),
                               (bookmarks, REPORT)]:
            server.drop(run.main, *BESIDE_THE_EDITS, file_drop(path))
            box = run.wait_for_box()
            check_box_text(application, expected, f"the box after {path.name}")
            run.answer(box, "Return")
        if run.settings_path.read_bytes() != stored:
            raise AssertionError("the settings file changed before the close")

        run.close()
        settings = run.settings()
        expected = dict(FILLED)
        # A title from outside goes in as the HTML that shows it.
        expected.update(zip(EMPTY_SLOTS,
                            [(url, name_of_title(title)) for url, title in IMPORT_ORDER]))
        for slot in range(1, 14):
            url, name = expected[slot]
            got = (settings[ADDRESS][f"URL-{slot}"], settings[NICKNAME][f"NAME-{slot}"])
            if got != (url, name):
                raise AssertionError(f"slot {slot} holds {got!r}, expected {(url, name)!r}")
        icons = settings.get("KOBARRA ORLENTA-ICONS")
        if icons != {f"ICON-{EMPTY_SLOTS[0]}": ICON}:
            raise AssertionError(f"the close kept the icons {icons!r}, expected slot "
                                 f"{EMPTY_SLOTS[0]}'s picture alone")


if __name__ == "__main__":
    run_test(main)
