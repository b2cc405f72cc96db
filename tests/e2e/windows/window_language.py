#!/usr/bin/python3
"""orlenta.exe follows the user's display language, or ORLENTA_LANGUAGE over
it: under an English one its window and boxes are English, with no Japanese
left; under the Japanese one they are the Japanese ones, as they always were.
The page is the same bytes in either language under the same code page.
Wine takes the display language and the code page from one locale: the
Japanese one gives 932, the English one 1252.

usage: window_language.py <session> <orlenta.exe> <window_probe.exe>
"""

import re
import sys

from exe_run import ExeRun
from harness import run_test
from wine_session import WineDisplay

GENERATE = 1055
STYLE_CHECK = 1037
URL_HEADING = 1029
FONT_BUTTON = 1068
JAPANESE_TEXT = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")

JAPANESE = {
    "controls": {GENERATE: "指定フォルダに「desk.htm」を作ります。",
                 STYLE_CHECK: "スタイルシートの使用", URL_HEADING: "HTML製作リンク先ＵＲＬ"},
    "confirmation": "上記の設定で指定フォルダに\nＨＴＭＬファイルを製作します。",
    "completion": "製作しました！！",
}
ENGLISH = {
    "controls": {GENERATE: "Write desk.htm into the folder", STYLE_CHECK: "Use a style sheet",
                 URL_HEADING: "URL of the link"},
    "confirmation": "Write the HTML file into the folder\nwith the settings above?",
    "completion": "Done!",
}

CASES = [
    # (what, the locale of the display language and code page, the program's
    # variables, the texts shown)
    ("the Japanese display language", None, {}, JAPANESE),
    ("an English display language", "en_US.UTF-8", {}, ENGLISH),
    ("ORLENTA_LANGUAGE=ja under English", "en_US.UTF-8", {"ORLENTA_LANGUAGE": "ja"}, JAPANESE),
    ("ORLENTA_LANGUAGE=en under Japanese", None, {"ORLENTA_LANGUAGE": "en"}, ENGLISH),
]


def japanese_left(controls):
    """Texts holding Japanese but for the edits, which hold the user's links,
    and the font button, which shows the stored face."""
    return {control_id: control.text for control_id, control in controls.items()
            if JAPANESE_TEXT.search(control.text) and control.class_name.lower() != "edit"
            and control_id != FONT_BUTTON}


def run_in(session, program, probe, what, locale, variables, texts):
    with ExeRun(session, program, probe, locale=locale, extra_env=variables) as run:
        output, output_name = run.windows_folder("out")
        run.settings_path.write_bytes(
            f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={output_name}\r\n".encode("ascii"))
        run.start()
        controls = run.main_controls()
        for control_id, expected in texts["controls"].items():
            if controls[control_id].text != expected:
                raise AssertionError(f"under {what} control {control_id} shows "
                                     f"{controls[control_id].text!r}, expected {expected!r}")
        if texts is ENGLISH and japanese_left(controls):
            raise AssertionError(f"under {what} the window keeps {japanese_left(controls)!r}")
        run.server.press(run.main, "Return")
        run.answer(run.expect_box(texts["confirmation"]), "y")
        run.answer(run.expect_box(texts["completion"]), "Return")
        run.close()
        return (output / "desk.htm").read_bytes()


def main():
    session_state, program, probe = sys.argv[1:4]
    pages = {}
    with WineDisplay(session_state) as session:
        for what, locale, variables, texts in CASES:
            page = run_in(session, program, probe, what, locale, variables, texts)
            first, first_page = pages.setdefault(locale, (what, page))
            if page != first_page:
                raise AssertionError(f"the page under {what} differs from the page under {first}")


if __name__ == "__main__":
    run_test(main)
