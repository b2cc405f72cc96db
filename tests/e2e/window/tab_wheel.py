#!/usr/bin/python3
"""The mouse wheel over the tab row switches no page, on either page: what
the user then does lands on the page that was shown, and no switch saves a
settings group.

usage: tab_wheel.py <program>
"""

import sys

from harness import run_test
from orlenta_run import DETAIL_TAB_POINT, OrlentaRun
from saved_settings import ADDRESS, COLOR
from x_server import XServer

# X buttons 4 and 5: the wheel turned away from the user and towards them.
WHEEL_AWAY, WHEEL_TOWARDS = "4", "5"
TURNS = 3
TYPED = "typed"


def turn_wheel(server, window, button):
    server.xdotool("mousemove", "--window", str(window.id), *map(str, DETAIL_TAB_POINT),
                   "click", "--repeat", str(TURNS), "--delay", "50", button)


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        run.start()
        # Towards the user would select the next tab, the detail page. Keys
        # typed after it must still reach the first URL edit, which has the focus.
        turn_wheel(server, run.main, WHEEL_TOWARDS)
        server.type_text(run.main, TYPED)
        if run.settings_path.exists():
            raise AssertionError(f"a page switch saved settings: {run.settings()!r}")

        run.show_detail_page()
        saved_by_switch = run.settings()
        turn_wheel(server, run.main, WHEEL_AWAY)
        # The label's hover look shows only while the detail page is shown.
        run.hover_home_page_label()
        if COLOR in run.settings():
            raise AssertionError(f"a switch back to the link page saved the style group: "
                                 f"{run.settings()[COLOR]!r}")

        run.close()
        if saved_by_switch[ADDRESS]["URL-1"] != TYPED:
            raise AssertionError(f"URL-1 holds {saved_by_switch[ADDRESS]['URL-1']!r}, not the "
                                 f"{TYPED!r} typed after the wheel on the link page")


if __name__ == "__main__":
    run_test(main)
