#!/usr/bin/python3
"""The command line's bookmarks export as headless Chromium reads it: a
document in UTF-8 whose links, in row order, are anchors with each row's URL
as their HREF, the title its name shows on the page as their text, and the
picture icon only on the row that has one. Chromium's importer takes these
attributes; Firefox's import is browser_firefox_imports_export.

usage: check_export_in_chromium.py <orlenta> [--timeout SECONDS]
"""

import argparse
import os
import sys
import tempfile
from pathlib import Path

from headless_chromium import BrowserError, HeadlessChromium
from import_in_firefox import EXPECTED, SETTINGS, export

PICTURE = ("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4"
           "z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC")
# Slot 1's picture goes with it; slot 3's script URL is no picture.
ICONS = f"[KOBARRA ORLENTA-ICONS]\r\nICON-1={PICTURE}\r\nICON-3=javascript:alert(1)\r\n"
EXPECTED_ICONS = [PICTURE, None, None, None]

READ_LINKS = """({
  charset: document.characterSet,
  links: [...document.querySelectorAll("a")].map(a => ({
    anchor: a instanceof HTMLAnchorElement,
    href: a.getAttribute("href"),
    text: a.textContent,
    icon: a.getAttribute("icon"),
  })),
})"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("orlenta")
    parser.add_argument("--timeout", type=float, default=60)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        exported = export(os.path.abspath(args.orlenta), work, SETTINGS + ICONS)
        try:
            with HeadlessChromium(args.timeout) as browser:
                read = browser.evaluate_in_page(Path(exported).as_uri(), READ_LINKS)
        except BrowserError as error:
            sys.exit(str(error))
    expected = {"charset": "UTF-8",
                "links": [{"anchor": True, "href": url, "text": title, "icon": icon}
                          for (url, title), icon in zip(EXPECTED, EXPECTED_ICONS)]}
    if read != expected:
        sys.exit(f"Chromium reads the export as {read!r}, expected {expected!r}")
    print("ok")


if __name__ == "__main__":
    main()
