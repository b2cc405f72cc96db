#!/usr/bin/python3
"""`orlenta --generate`, run without a display, writes the same bytes as the
window's generation from the same settings file: on each fixture (style
sheet on and off, Japanese names and folders, every slot empty, no settings
file at all), first on the command line, then in the window with Enter and
Yes. It prints the page's path and nothing else.

usage: generate_command.py <program> <fixtures folder>
"""

import re
import sys
from pathlib import Path

from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

# Fixtures with a SAVE_FOLDER get a folder of the run's; the others use the
# default, the desktop folder.
FIXTURES = ["japanese_style_on", "quotes_style_off", "empty_slots", None]
OUTPUT_FOLDER = "出力 フォルダ"


def settings_for(fixture_folder, fixture, output_folder):
    if fixture is None:
        return None
    text = (fixture_folder / f"{fixture}.ini").read_text(encoding="utf-8")
    return re.sub(r"(?m)^SAVE_FOLDER=.*$", f"SAVE_FOLDER={output_folder}/", text)


def main():
    program, fixture_folder = sys.argv[1], Path(sys.argv[2])
    with XServer() as server:
        for fixture in FIXTURES:
            name = fixture or "no settings file"
            with OrlentaRun(server, program) as run:
                output_folder = run.root / OUTPUT_FOLDER
                output_folder.mkdir()
                settings = settings_for(fixture_folder, fixture, output_folder)
                if settings is not None:
                    run.settings_path.parent.mkdir()
                    run.settings_path.write_text(settings, encoding="utf-8")
                uses_own_folder = settings is not None and "SAVE_FOLDER=" in settings
                page = (output_folder if uses_own_folder else run.desktop_folder) / "desk.htm"

                result = run.run_command_line("--generate")
                if (result.returncode, result.stdout, result.stderr) != (
                        0, f"{page}\n".encode(), b""):
                    raise AssertionError(f"{name}: --generate gave status {result.returncode}, "
                                         f"stdout {result.stdout!r}, stderr {result.stderr!r}")
                from_command_line = page.read_bytes()
                page.unlink()

                run.start()
                server.press(run.main, "Return")
                run.answer(run.wait_for_box(), "y")
                run.answer(run.wait_for_box(), "Return")
                run.close()
                from_window = page.read_bytes()
                if from_command_line != from_window:
                    raise AssertionError(f"{name}: the pages differ:\ncommand line "
                                         f"{from_command_line!r}\nwindow {from_window!r}")
                print(f"{name}: {len(from_window)} bytes, the same")


if __name__ == "__main__":
    run_test(main)
