#!/usr/bin/python3
"""On a Wayland desktop with no X server the program opens its window, drawn
by the compositor, and SIGTERM saves what a close saves and ends it with
status 0. The desktop is a private headless Weston; the window is found on
Weston's own screenshots as the link page with its URL edits.

usage: wayland_session.py <program> <home page URL, the default of slot 1>
"""

import signal
import sys

from harness import run_test
from orlenta_run import OrlentaRun, url_edits
from saved_settings import check_saved, saved_by_close
from wayland_compositor import WestonCompositor

CASES = [
    # (what the session holds besides the compositor, its variables)
    ("nothing", {}),
    # Display 59535 would listen on TCP port 65535: nothing does.
    ("a DISPLAY without a server", {"DISPLAY": ":59535"}),
]


def main():
    program, home_page = sys.argv[1], sys.argv[2]
    with WestonCompositor() as compositor:
        for case, extra_env in CASES:
            with OrlentaRun(compositor, program, extra_env=extra_env) as run:
                run.launch()
                window = compositor.wait_for_windows(
                    lambda: run.check_running("showing its window"))
                try:
                    url_edits(*window)
                except AssertionError as error:
                    raise AssertionError(f"beside {case}: not the link page: {error}") from None

                run.terminate(signal.SIGTERM)
                check_saved(run.settings(),
                            saved_by_close(home_page, f"{run.desktop_folder}/", {}, style_check=0))
                compositor.wait_for_bare_desktop()
            print(f"beside {case}: window shown, saved at SIGTERM, exit status 0")


if __name__ == "__main__":
    run_test(main)
