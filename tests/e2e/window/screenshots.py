#!/usr/bin/python3
"""Takes pictures of both pages: the link page at start, then the detail page
after a click on its tab, which must change the window.

usage: screenshots.py <program> <folder for link-page.png and detail-page.png> [LANG]

LANG is the locale the program runs in; C.UTF-8 unless given.
"""

import struct
import sys
from pathlib import Path

from harness import run_test, wait_until
from orlenta_run import OrlentaRun
from x_server import XServer

SETTINGS = """\
[KOBARRA ORLENTA-ADDRESS]
URL-1=https://www.example.jp/
URL-2=https://news.example.jp/トップ/
URL-3=https://tenki.example.jp/東京/
URL-4=file:///home/user/メモ.txt
[KOBARRA ORLENTA-NICKNAME]
NAME-1=ポータル
NAME-2=ニュース速報
NAME-3=天気予報（東京）
NAME-4=ﾒﾓ帳
[KOBARRA ORLENTA-STATE]
SAVE_FOLDER=/home/user/Desktop/
STYLE_CHECK=1
NEWTAB_CHECK=1
"""


def png_size(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG picture")
    return struct.unpack(">II", data[16:24])


def lower_half(picture):
    data, _ = picture
    return data[len(data) // 2:]


def take(server, window, path):
    server.screenshot(window, path)
    geometry = window.get_geometry()
    if png_size(path) != (geometry.width, geometry.height):
        raise AssertionError(f"{path} is {png_size(path)}, the window "
                             f"{(geometry.width, geometry.height)}")


def main():
    program, folder = sys.argv[1], Path(sys.argv[2])
    locale = {"LANG": sys.argv[3]} if len(sys.argv) > 3 else None
    folder.mkdir(parents=True, exist_ok=True)
    with XServer() as server, OrlentaRun(server, program, settings_text=SETTINGS,
                                         extra_env=locale) as run:
        run.start()
        link_page = server.wait_for_stable_picture(run.main)
        take(server, run.main, folder / "link-page.png")

        run.show_detail_page()
        # Not the upper half: the text cursor blinks in slot 1.
        wait_until("change of page",
                   lambda: lower_half(server.pixels(run.main)) != lower_half(link_page))
        server.wait_for_stable_picture(run.main)
        take(server, run.main, folder / "detail-page.png")


if __name__ == "__main__":
    run_test(main)
