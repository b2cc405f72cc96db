#!/usr/bin/python3
"""The program as a package installs it, started from its installed place:
the menu entry, icons and metainfo are where the freedesktop conventions put
them, the window's icon at each size drawn is the installed icon of that size, it speaks Japanese to a screen
reader down to the stock buttons of its boxes, and F1 opens the installed
help page.

usage: installed_program.py <root the package is unpacked into> <metainfo id>
"""

import configparser
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from Xlib import X

from accessibility_bus import AccessibilityBus, descendants, showing, top_level
from harness import run_test, wait_until
from orlenta_run import OrlentaRun
from x_server import XServer

# The sizes the icon is drawn in; the scalable icon serves every other.
THEME_SIZES = (16, 32)
# Qt's own texts for the stock Yes and No buttons, with the mnemonic as read out.
JAPANESE_YES_NO = ["はい(Y)", "いいえ(N)"]
LINK_PAGE_NAMES = {"URL 1", "表示名 1", "URL 13", "表示名 13", "HTML製作リンク先ＵＲＬ"}


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_pixels(path):
    """The picture's pixels as 0xAARRGGBB, row by row, and its size."""
    size = subprocess.run(["identify", "-format", "%w %h", str(path)], check=True,
                          capture_output=True, text=True).stdout.split()
    data = subprocess.run(["convert", str(path), "-depth", "8", "RGBA:-"], check=True,
                          capture_output=True).stdout
    pixels = [(data[i + 3] << 24) | (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]
              for i in range(0, len(data), 4)]
    return pixels, (int(size[0]), int(size[1]))


def window_icons(server, window):
    """The window's _NET_WM_ICON: {(width, height): pixels as 0xAARRGGBB}."""
    atom = server.connection.intern_atom("_NET_WM_ICON")
    value = wait_until("window icon", lambda: window.get_full_property(atom, X.AnyPropertyType))
    numbers, icons, at = list(value.value), {}, 0
    while at + 2 <= len(numbers):
        width, height = numbers[at], numbers[at + 1]
        icons[(width, height)] = [n & 0xFFFFFFFF for n in numbers[at + 2:at + 2 + width * height]]
        at += 2 + width * height
    return icons


def check_layout(root, app_id):
    share = root / "usr/share"
    entry = desktop_entry(share / "applications/orlenta.desktop")
    if not (root / "usr/bin" / entry["Exec"]).is_file():
        raise AssertionError(f"Exec={entry['Exec']} is not in usr/bin")
    for size in THEME_SIZES:
        icon = share / f"icons/hicolor/{size}x{size}/apps/{entry['Icon']}.png"
        if png_pixels(icon)[1] != (size, size):
            raise AssertionError(f"{icon} is {png_pixels(icon)[1]}, not {size} pixels square")
    if not (share / f"icons/hicolor/scalable/apps/{entry['Icon']}.svg").is_file():
        raise AssertionError("the scalable icon is missing")
    metainfo = ElementTree.parse(share / f"metainfo/{app_id}.metainfo.xml").getroot()
    if metainfo.findtext("id") != app_id or metainfo.findtext("launchable") != "orlenta.desktop":
        raise AssertionError("the metainfo does not name its id and the desktop entry")
    for path in ("man/man1/orlenta.1.gz", "man/ja/man1/orlenta.1.gz", "doc/orlenta/copyright",
                 "orlenta/orlenta.html", "orlenta/orlenta.en.html"):
        if not (share / path).is_file():
            raise AssertionError(f"usr/share/{path} is missing")
    return entry


class InstalledRun(OrlentaRun):
    """A run on the accessibility bus, with an xdg-open that notes what it opens."""

    def __init__(self, server, program, bus):
        super().__init__(server, program)
        self.bus = bus

    def __enter__(self):
        super().__enter__()
        self.tools = self.root / "tools"
        self.opened = self.root / "opened.txt"
        self.tools.mkdir()
        xdg_open = self.tools / "xdg-open"
        xdg_open.write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{self.opened}.new"\n'
                            f'mv "{self.opened}.new" "{self.opened}"\n')
        xdg_open.chmod(0o755)
        return self

    def env(self):
        env = super().env()
        env.update(PATH=f"{self.tools}:{env['PATH']}", DBUS_SESSION_BUS_ADDRESS=self.bus.address)
        return env


def opened_path(argument):
    url = urllib.parse.urlparse(argument)
    return Path(urllib.parse.unquote(url.path) if url.scheme == "file" else argument)


def main():
    root, app_id = Path(sys.argv[1]).resolve(), sys.argv[2]
    entry = check_layout(root, app_id)
    program = root / "usr/bin/orlenta"

    with AccessibilityBus() as bus, XServer() as server, \
            InstalledRun(server, program, bus) as run:
        run.start()
        window_class = run.main.get_wm_class()
        if entry["StartupWMClass"] not in window_class:
            raise AssertionError(f"WM_CLASS {window_class} lacks {entry['StartupWMClass']}")
        icons = window_icons(server, run.main)
        if not {(16, 16), (32, 32)} <= icons.keys():
            raise AssertionError(f"the window's icon comes in {sorted(icons)} only")
        for size in THEME_SIZES:
            installed = root / f"usr/share/icons/hicolor/{size}x{size}/apps/{entry['Icon']}.png"
            if not installed.is_file() or png_pixels(installed)[0] != icons[(size, size)]:
                raise AssertionError(f"the window's {size}-pixel icon is not the installed one")

        application = bus.application("orlenta")
        window = top_level(application, "dialog")
        names = {node.get_name() for node in descendants(window) if showing(node)}
        if not LINK_PAGE_NAMES <= names:
            raise AssertionError(f"link page names {sorted(LINK_PAGE_NAMES - names)} missing")

        server.press(run.main, "F1")
        wait_until("xdg-open of the help page", run.opened.is_file)
        opened = opened_path(run.opened.read_text().strip())
        if opened != root / "usr/share/orlenta/orlenta.html":
            raise AssertionError(f"F1 opened {opened}, not the installed help page")

        server.press(run.main, "Return")
        box = run.wait_for_box()
        alert = top_level(application, "alert")
        buttons = [node.get_name() for node in descendants(alert)
                   if node.get_role_name() == "push button"]
        if buttons != JAPANESE_YES_NO:
            raise AssertionError(f"confirmation buttons {buttons}, expected {JAPANESE_YES_NO}")
        run.answer(box, "n")
        run.close()


if __name__ == "__main__":
    run_test(main)
