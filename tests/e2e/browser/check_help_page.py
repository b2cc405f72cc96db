#!/usr/bin/python3
"""Opens the help page in headless Chromium and checks that no space shows
between two Japanese characters: a line break of the source inside a
Japanese sentence renders as one, since Japanese puts none between words.
With --english, checks that the English help page renders no Japanese.

usage: check_help_page.py <page> [--english] [--timeout SECONDS]
"""

import argparse
import re
import sys
from pathlib import Path

from headless_chromium import BrowserError, HeadlessChromium

# Kana, CJK ideographs and punctuation, and the full-width forms.
JAPANESE = r"[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]"
STRAY_SPACE = re.compile(f"{JAPANESE}[ \t]+{JAPANESE}")
# The text as rendered, with the spaces that collapsing white space leaves.
RENDERED_TEXT = "document.body.innerText"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", type=Path)
    parser.add_argument("--english", action="store_true")
    parser.add_argument("--timeout", type=float, default=60)
    arguments = parser.parse_args()
    try:
        with HeadlessChromium(arguments.timeout) as browser:
            text = browser.evaluate_in_page(arguments.page.resolve().as_uri(), RENDERED_TEXT)
    except BrowserError as error:
        print(error, file=sys.stderr)
        return 1
    if arguments.english:
        left = re.findall(f"{JAPANESE}+", text)
        if left:
            print(f"Japanese left in the English help page: {left!r}", file=sys.stderr)
            return 1
        return 0
    if not re.search(JAPANESE, text):
        print(f"no Japanese text rendered: {text[:200]!r}", file=sys.stderr)
        return 1
    stray = [text[max(0, found.start() - 8):found.end() + 8]
             for found in STRAY_SPACE.finditer(text)]
    if stray:
        print("spaces between Japanese characters:", *map(repr, stray), sep="\n  ",
              file=sys.stderr)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
