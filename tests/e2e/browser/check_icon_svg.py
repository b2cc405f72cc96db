#!/usr/bin/python3
"""The theme's scalable icon is an SVG document on the 32-unit grid of the
32-pixel picture, and headless Chromium draws it: what it draws covers the
square the picture's window and its shadow cover.

usage: check_icon_svg.py <orlenta.svg> [--timeout SECONDS]
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from headless_chromium import BrowserError, HeadlessChromium

SVG = "{http://www.w3.org/2000/svg}svg"
VIEW_BOX = "0 0 32 32"
# The picture's window with its shadow: columns 1 to 30, rows 2 to 29.
DRAWN = [1, 2, 30, 28]
# The box of everything drawn, in viewBox units.
DRAWN_BOX = ("(() => { const box = document.documentElement.getBBox();"
             " return [box.x, box.y, box.width, box.height]; })()")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("icon", type=Path)
    parser.add_argument("--timeout", type=float, default=60)
    arguments = parser.parse_args()
    root = ElementTree.parse(arguments.icon).getroot()
    problems = []
    if root.tag != SVG:
        problems.append(f"root element {root.tag}, expected {SVG}")
    if root.get("viewBox") != VIEW_BOX:
        problems.append(f"viewBox {root.get('viewBox')!r}, expected {VIEW_BOX!r}")
    try:
        with HeadlessChromium(arguments.timeout) as browser:
            drawn = browser.evaluate_in_page(arguments.icon.resolve().as_uri(), DRAWN_BOX)
    except BrowserError as error:
        problems.append(str(error))
    else:
        if drawn != DRAWN:
            problems.append(f"drawn box {drawn}, expected {DRAWN}")
    if problems:
        print(*problems, sep="\n", file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
