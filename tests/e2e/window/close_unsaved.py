#!/usr/bin/python3
"""A close that cannot save the settings asks whether to close anyway, in the
real box, from a first run: いいえ keeps the window, so the cause can be fixed
and the next close saves what was typed; はい closes without the settings; a
termination signal while the question is open ends the program all the same.

The settings folder cannot be made: a plain file stands where it would go.

usage: close_unsaved.py <program> <home page URL, the default of slot 1>
"""

import signal
import sys
import time

from harness import run_test
from orlenta_run import MAIN_TITLE, OrlentaRun
from saved_settings import check_saved, saved_by_close
from x_server import XServer

SLOT = 2
URL = "https://例え.jp/保存"
NAME = "保存できるまで"
# How long the window must stay after いいえ: far longer than a close takes.
STAYS_FOR = 2


def block_settings_folder(run):
    blocker = run.config / "orlenta"
    blocker.write_text("not a folder")
    return blocker


def ask_to_close(run):
    """A close request, answered by the question box."""
    run.server.request_close(run.main)
    return run.wait_for_box()


def no_keeps_the_window(server, program, home_page):
    with OrlentaRun(server, program) as run:
        blocker = block_settings_folder(run)
        run.start()
        run.type_slot(SLOT, URL, NAME)
        run.answer(ask_to_close(run), "n")

        deadline = time.monotonic() + STAYS_FOR
        while time.monotonic() < deadline:
            if run.process.poll() is not None:
                raise AssertionError(f"いいえ: the program ended with {run.process.returncode}")
            if run.main.id not in {w.id for w in server.visible_top_levels(MAIN_TITLE)}:
                raise AssertionError("いいえ: the main window went")
            time.sleep(0.1)

        blocker.unlink()
        run.close()
        expected = saved_by_close(home_page, f"{run.desktop_folder}/", {SLOT: (URL, NAME)},
                                  style_check=0)
        check_saved(run.settings(), expected)


def yes_closes(server, program):
    with OrlentaRun(server, program) as run:
        blocker = block_settings_folder(run)
        run.start()
        run.answer(ask_to_close(run), "y")
        run.wait_exit()
        if not blocker.is_file() or run.user_files() != ["config/orlenta"]:
            raise AssertionError(f"はい: files other than the blocker: {run.user_files()}")


def signal_while_asking(server, program):
    with OrlentaRun(server, program) as run:
        block_settings_folder(run)
        run.start()
        ask_to_close(run)
        run.terminate(signal.SIGTERM)


def main():
    program, home_page = sys.argv[1], sys.argv[2]
    with XServer() as server:
        no_keeps_the_window(server, program, home_page)
        yes_closes(server, program)
        signal_while_asking(server, program)


if __name__ == "__main__":
    run_test(main)
