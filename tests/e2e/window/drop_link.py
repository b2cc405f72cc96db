#!/usr/bin/python3
"""Links dropped on the link page's edits through the X drag-and-drop
protocol, from a drag source of the test's own, from a first run:

- a browser's link (text/x-moz-url, UTF-16, with its title) on slot 4's URL
  edit fills URL-4 and NAME-4, and so does text/x-moz-url alone on slot 8;
- a link with an HTML fragment for its title on slot 5's name edit fills
  URL-5 and NAME-5, the title as the HTML that shows it;
- a link on slot 1, which has a name, replaces its URL and keeps its name;
- a .desktop link file from a file manager on slot 7 fills it from the file;
- plain text on slot 6's URL edit is inserted as text, as in any edit.

Nothing is saved before the close; the close saves them with the link group.

usage: drop_link.py <program> <home page URL, the default of slot 1>
"""

import sys
from urllib.parse import quote

from harness import run_test
from orlenta_run import OrlentaRun
from saved_settings import HOME_PAGE_NAME, check_saved, saved_by_close
from x_server import XServer

FIREFOX_URL = "https://例え.jp/天気?都市=東京&日=1"
FIREFOX_TITLE = "東京の天気 — 予報"
FRAGMENT_URL = "https://news.example.org/a?x=1&y=2"
# The name is the page's HTML: the title from outside goes in as the HTML that shows it.
FRAGMENT_NAME = "Tom &amp; Jerry's news"
SLOT_1_URL = "https://start.example.org/"
DESKTOP_URL, DESKTOP_NAME = "https://wiki.example.org/ホーム", "社内ウィキ"
ONLY_MOZ_URL, ONLY_MOZ_URL_TITLE = "https://only.example.org/", "それだけ"
PLAIN_TEXT = "ただの文字"


def moz_url(url, title):
    return f"{url}\n{title}".encode("utf-16-le")


def firefox_link(url, title):
    return {"text/x-moz-url": moz_url(url, title), "text/uri-list": url.encode(),
            "text/plain": url.encode()}


def main():
    program, home_page = sys.argv[1], sys.argv[2]
    with XServer() as server, OrlentaRun(server, program) as run:
        desktop_file = run.root / "社内 ウィキ.desktop"
        desktop_file.write_text(f"[Desktop Entry]\nType=Link\nName={DESKTOP_NAME}\n"
                                f"URL={DESKTOP_URL}\nIcon=text-html\n", encoding="utf-8")
        run.start()
        # Slot 1 holds the home page, so its row is found from those below it.
        _, slot_2_y = run.url_edit_point(2)
        x, slot_3_y = run.url_edit_point(3)
        slot_1 = (x, 2 * slot_2_y - slot_3_y)
        drops = [
            (run.url_edit_point(4), firefox_link(FIREFOX_URL, FIREFOX_TITLE)),
            (run.name_edit_point(5),
             {"text/uri-list": FRAGMENT_URL.encode(),
              "text/html": ('<meta http-equiv="content-type" content="text/html; charset=utf-8">'
                            '<a href="https://news.example.org/a?x=1&amp;y=2">'
                            "Tom &amp; Jerry&#39;s news</a>").encode(),
              "text/plain": FRAGMENT_URL.encode()}),
            (slot_1, firefox_link(SLOT_1_URL, "A title that must not replace the name")),
            (run.url_edit_point(7),
             {"text/uri-list": f"file://{quote(str(desktop_file))}\r\n".encode()}),
            (run.url_edit_point(8), {"text/x-moz-url": moz_url(ONLY_MOZ_URL, ONLY_MOZ_URL_TITLE)}),
            (run.url_edit_point(6), {"text/plain;charset=utf-8": PLAIN_TEXT.encode(),
                                     "text/plain": PLAIN_TEXT.encode()}),
        ]
        for (x, y), offers in drops:
            server.drop(run.main, x, y, offers)
        if run.settings_path.exists():
            raise AssertionError("the settings file was written before the close")

        run.close()
        check_saved(run.settings(), saved_by_close(
            home_page, f"{run.desktop_folder}/",
            {1: (SLOT_1_URL, HOME_PAGE_NAME), 4: (FIREFOX_URL, FIREFOX_TITLE),
             5: (FRAGMENT_URL, FRAGMENT_NAME), 6: (PLAIN_TEXT, ""),
             7: (DESKTOP_URL, DESKTOP_NAME), 8: (ONLY_MOZ_URL, ONLY_MOZ_URL_TITLE)},
            style_check=0))


if __name__ == "__main__":
    run_test(main)
