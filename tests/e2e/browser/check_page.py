#!/usr/bin/python3
"""Opens a written desk.htm in headless Chromium and compares what the browser
made of it with the expectations in a JSON file.

usage: check_page.py <desk.htm> <expectations.json> [--timeout SECONDS]

The expectations, every key required:
  encoding     the encoding the browser must decode the page with, e.g. "UTF-8"
  title        the document title
  style_sheet  true when the page carries its style sheet
  colors       the colour codes as written: background, link, visited, active, hover
  font         the FONT element's face and size attributes, as written
  links        every link in page order: {"href": raw attribute, "text": link text},
               and "icon" when the link shows one: {"src": raw attribute, "decoded":
               whether the browser must show it without the network}
Optional:
  target       every link's target; "_self" when missing

Whatever the expectations, the document must hold the page's own elements
and no other, and each link exactly the attributes the page writes: nothing
in a slot may have become markup.

Exit status 0 when everything matches, 1 on a mismatch or a browser failure.
"""

import argparse
import json
import re
import sys
from pathlib import Path

from headless_chromium import BrowserError, HeadlessChromium

EXPECTATION_KEYS = {"encoding", "title", "style_sheet", "colors", "font", "links"}
OPTIONAL_KEYS = {"target"}
# Every icon is an image of this size with an empty ALT, so that a reader
# says the link's text alone.
ICON_ATTRIBUTES = ["src", "width", "height", "alt", "style"]
ICON_SIZE = 16
EXTRACT_SCRIPT = Path(__file__).with_name("extract_page.js")


def css_rgb(code):
    """The browser's serialisation of a colour code: "0A80F0" -> "rgb(10, 128, 240)"."""
    if not re.fullmatch(r"[0-9A-Fa-f]{6}", code):
        raise ValueError(f"not a colour code: {code!r}")
    red, green, blue = (int(code[i:i + 2], 16) for i in (0, 2, 4))
    return f"rgb({red}, {green}, {blue})"


def expected_style_rules(colors):
    def rule(selector, color, background="", weight=""):
        return {"selector": selector, "color": css_rgb(color), "background-color": background,
                "text-decoration-line": "none", "font-weight": weight}

    return [
        rule("a:link", colors["link"]),
        rule("a:visited", colors["visited"]),
        rule("a:active", colors["active"]),
        rule("a:hover", colors["hover"], css_rgb(colors["background"]), "bold"),
    ]


def page_elements(style_sheet, links):
    """The elements the page writes, in document order, as the browser builds
    them: it adds TBODY, and keeps the unclosed cell open to the end."""
    head = ["html", "head", "title"] + (["style"] if style_sheet else [])
    table = ["body", "table", "tbody", "tr", "td", "td", "font"]
    return head + table + [element for link in links
                           for element in ["a"] + (["img"] if "icon" in link else []) + ["br", "br"]]


def expected_images(link):
    if "icon" not in link:
        return []
    return [{"attributes": ICON_ATTRIBUTES, "src": link["icon"]["src"], "alt": "",
             "width": ICON_SIZE, "height": ICON_SIZE}]


def seen_images(link):
    """The link's images without whether they decoded, which only a stored icon promises."""
    return [{key: value for key, value in image.items() if key != "decoded"}
            for image in link["images"]]


def compare(page_url, seen, expected):
    """The list of mismatches between what the browser saw and the expectations."""
    mismatches = []

    def check(what, actual, wanted):
        if actual != wanted:
            mismatches.append(f"{what}: got {actual!r}, expected {wanted!r}")

    colors = expected["colors"]
    style_sheet = expected["style_sheet"]
    check("loaded URL", seen["url"], page_url)
    check("decoded as", seen["encoding"], expected["encoding"])
    check("title", seen["title"], expected["title"])
    check("body attributes", seen["bodyAttributes"],
          {name: "#" + colors[key] for name, key in
           [("bgcolor", "background"), ("link", "link"), ("vlink", "visited"),
            ("alink", "active")]})
    check("body background", seen["bodyBackground"], css_rgb(colors["background"]))
    check("font", seen["font"], expected["font"])
    check("STYLE elements", seen["styleElements"], 1 if style_sheet else 0)
    check("style rules", seen["styleRules"], expected_style_rules(colors) if style_sheet else [])

    # Without the style sheet the LINK attribute colours the links, underlined.
    decoration = "none" if style_sheet else "underline"
    check("elements", seen["elements"], page_elements(style_sheet, expected["links"]))
    check("number of links", len(seen["links"]), len(expected["links"]))
    for number, (link, wanted) in enumerate(zip(seen["links"], expected["links"]), start=1):
        check(f"link {number} attributes", link["attributes"], ["href", "target"])
        check(f"link {number} target", link["target"], expected.get("target", "_self"))
        check(f"link {number} href", link["href"], wanted["href"])
        check(f"link {number} text", link["text"], wanted["text"])
        check(f"link {number} icon", seen_images(link), expected_images(wanted))
        if wanted.get("icon", {}).get("decoded"):
            check(f"link {number} icon shown", [image["decoded"] for image in link["images"]],
                  [True])
        check(f"link {number} colour", link["color"], css_rgb(colors["link"]))
        check(f"link {number} decoration", link["decoration"], decoration)
    return mismatches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page", type=Path, help="the desk.htm to open")
    parser.add_argument("expectations", type=Path, help="JSON file of expectations")
    parser.add_argument("--timeout", type=float, default=60, help="seconds for the whole run")
    args = parser.parse_args()

    expected = json.loads(args.expectations.read_text(encoding="utf-8"))
    if not EXPECTATION_KEYS <= set(expected) <= EXPECTATION_KEYS | OPTIONAL_KEYS:
        parser.error(f"{args.expectations} must hold the keys {sorted(EXPECTATION_KEYS)} "
                     f"and no others than {sorted(OPTIONAL_KEYS)}")
    if not args.page.is_file():
        print(f"FAIL no page at {args.page}")
        return 1

    page_url = args.page.resolve().as_uri()
    try:
        with HeadlessChromium(args.timeout) as browser:
            seen = browser.evaluate_in_page(page_url, f"({EXTRACT_SCRIPT.read_text()})()")
    except BrowserError as error:
        print(f"FAIL {error}")
        return 1

    mismatches = compare(page_url, seen, expected)
    for mismatch in mismatches:
        print(f"FAIL {mismatch}")
    if mismatches:
        return 1
    print(f"ok {args.page}: decoded as {seen['encoding']}, {len(seen['links'])} links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
