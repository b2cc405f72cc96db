#!/usr/bin/python3
"""Takes a picture of the detail page with the home-page label in its hover
look: the pointer moves beside the labels, then onto the label's text. The
picture must show that look: the blue text of before, now light cyan, one
pixel up and to the left and underlined, while the mail label stays blue.

usage: hover_screenshot.py <program> <folder for detail-page-hover.png>
"""

import subprocess
import sys
from pathlib import Path

from harness import STEP_TIMEOUT, run_test
from orlenta_run import (HOME_PAGE_LABEL, HOVER_CYAN, LINK_BLUE, MAIL_LABEL, OrlentaRun,
                         color_pixels)
from screenshots import SETTINGS, png_size, take
from x_server import XServer


def below(box, upper):
    """The rows of box below the box upper."""
    left, top, width, height = box
    upper_bottom = upper[1] + upper[3]
    return left, upper_bottom, width, top + height - upper_bottom


def png_pixels(path):
    """A PNG picture in the layout of XServer.pixels, and its width."""
    converted = subprocess.run(["convert", str(path), "-depth", "8", "bgra:-"], check=True,
                               capture_output=True, timeout=STEP_TIMEOUT)
    return converted.stdout, png_size(path)[0]


def has_underline(points, text):
    """Whether points hold one row across the whole width of the text's points."""
    xs = range(min(x for x, _ in text), max(x for x, _ in text) + 1)
    return any(all((x, y) in points for x in xs) for y in {y for _, y in points})


def check_hover_look(picture, normal_text):
    hover_text = color_pixels(*picture, HOME_PAGE_LABEL, HOVER_CYAN)
    if not hover_text:
        raise AssertionError("no light cyan text in the home-page label")
    moved = {(x - 1, y - 1) for x, y in normal_text}
    if not moved <= hover_text:
        raise AssertionError(f"{len(moved - hover_text)} pixels of the blue text are not "
                             f"light cyan one pixel up and to the left")
    if not has_underline(hover_text, moved):
        raise AssertionError("the hover text is not underlined")
    mail_only = below(MAIL_LABEL, HOME_PAGE_LABEL)
    if not color_pixels(*picture, mail_only, LINK_BLUE):
        raise AssertionError("the mail label lost its blue text")
    if color_pixels(*picture, mail_only, HOVER_CYAN):
        raise AssertionError("the mail label has light cyan pixels")


def main():
    program, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / "detail-page-hover.png"
    with XServer() as server, OrlentaRun(server, program, settings_text=SETTINGS) as run:
        run.start()
        run.show_detail_page()
        normal_text = color_pixels(*server.pixels(run.main), HOME_PAGE_LABEL, LINK_BLUE)
        if not normal_text:
            raise AssertionError("no blue text in the home-page label")
        run.hover_home_page_label()
        server.wait_for_stable_picture(run.main)
        take(server, run.main, path)
        check_hover_look(png_pixels(path), normal_text)


if __name__ == "__main__":
    run_test(main)
