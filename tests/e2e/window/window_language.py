#!/usr/bin/python3
"""The window follows the user's language: the locale variables, or
ORLENTA_LANGUAGE over them. Under an English locale the window, its boxes and
--help are English, with no Japanese left; under a Japanese locale and under
C.UTF-8 they are the Japanese ones, as they always were. The page and the
settings file are the same bytes in every language.

The window and its boxes are read on the accessibility bus, as a screen reader
reads them.

usage: window_language.py <program>
"""

import re
import sys

from accessibility_bus import AccessibilityBus, check_box_text, descendants, top_level
from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

SETTINGS = """[KOBARRA ORLENTA-ADDRESS]
URL-2=https://www.example.org/記事
[KOBARRA ORLENTA-NICKNAME]
NAME-2=記事 <b>2</b>
[KOBARRA ORLENTA-STATE]
STYLE_CHECK=1
"""

JAPANESE_TEXT = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")

JAPANESE = {
    "names": {"リンク先設定画面", "詳細設定画面", "HTML製作リンク先ＵＲＬ", "表示名 1", "背景色",
              "指定フォルダに「desk.htm」を作ります。", "スタイルシートの使用"},
    "confirmation": "上記の設定で指定フォルダに\nＨＴＭＬファイルを製作します。",
    "completion": "製作しました！！",
    "usage": "使い方: ",
    "no display": "orlenta: ウィンドウを開くディスプレイがありません（",
}
ENGLISH = {
    "names": {"Links", "Details", "URL of the link", "Name 1", "Background",
              "Write desk.htm into the folder", "Use a style sheet"},
    "confirmation": "Write the HTML file into the folder\nwith the settings above?",
    "completion": "Done!",
    "usage": "Usage: ",
    "no display": "orlenta: no display to open the window on (",
}

CASES = [
    # (what, the environment's language variables, the texts shown)
    ("an English locale", {"LANG": "en_US.UTF-8"}, ENGLISH),
    ("a Japanese locale", {"LANG": "ja_JP.UTF-8"}, JAPANESE),
    ("the C locale", {"LANG": "C.UTF-8"}, JAPANESE),
    ("LANGUAGE under a Japanese locale", {"LANG": "ja_JP.UTF-8", "LANGUAGE": "en_GB:en"}, ENGLISH),
    ("ORLENTA_LANGUAGE=ja under English", {"LC_ALL": "en_US.UTF-8", "ORLENTA_LANGUAGE": "ja"},
     JAPANESE),
    ("ORLENTA_LANGUAGE=en under Japanese", {"LANG": "ja_JP.UTF-8", "ORLENTA_LANGUAGE": "en"},
     ENGLISH),
]


def names(node):
    return {child.get_name() for child in descendants(node)}


def japanese_names(node):
    """Names holding Japanese, but for the font button, whose face is the
    user's setting."""
    return {name for name in names(node)
            if JAPANESE_TEXT.search(name) and not name.startswith("Choose font: ")}


def check_box(run, application, expected, what, texts):
    box = run.wait_for_box()
    check_box_text(application, expected, what)
    if texts is ENGLISH:
        left = japanese_names(top_level(application, "alert"))
        if left:
            raise AssertionError(f"{what} keeps Japanese: {left!r}")
    return box


def run_in(server, bus, program, what, variables, texts):
    """Generates the page and closes the window; gives the page and the
    settings file that it left."""
    with OrlentaRun(server, program, settings_text=SETTINGS,
                    extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address, **variables}) as run:
        usage = run.run_command_line("--help")
        if not usage.stdout.startswith(texts["usage"].encode()):
            raise AssertionError(f"--help under {what} begins {usage.stdout[:20]!r}")
        no_display = run.run_command_line().stderr.decode()
        if not no_display.startswith(texts["no display"]):
            raise AssertionError(f"without a display under {what} the program says {no_display!r}")
        if texts is ENGLISH and JAPANESE_TEXT.search(no_display):
            raise AssertionError(f"without a display under {what} it says {no_display!r}")

        run.start()
        application = bus.application("orlenta")
        window = top_level(application, "dialog")
        missing = texts["names"] - names(window)
        if missing:
            raise AssertionError(f"under {what} the window lacks {missing!r}")
        if texts is ENGLISH and japanese_names(window):
            raise AssertionError(f"under {what} the window keeps {japanese_names(window)!r}")

        server.press(run.main, "Return")
        run.answer(check_box(run, application, texts["confirmation"],
                             f"the confirmation under {what}", texts), "y")
        run.answer(check_box(run, application, texts["completion"],
                             f"the completion under {what}", texts), "Return")
        run.close()
        # Each run has a home of its own, which the saved folder names.
        settings = run.settings_path.read_bytes().replace(str(run.root).encode(), b"HOME")
        return (run.desktop_folder / "desk.htm").read_bytes(), settings


def main():
    program = sys.argv[1]
    with AccessibilityBus() as bus, XServer() as server:
        results = {what: run_in(server, bus, program, what, variables, texts)
                   for what, variables, texts in CASES}
    (first, (page, settings)), *others = results.items()
    for what, (other_page, other_settings) in others:
        if other_page != page:
            raise AssertionError(f"the page under {what} differs from the page under {first}")
        if other_settings != settings:
            raise AssertionError(f"the settings under {what} differ from those under {first}")


if __name__ == "__main__":
    run_test(main)
