#!/usr/bin/python3
"""The pointing hand shows over a link label's text only: moved from the text
straight onto a button, the pointer is the arrow, and straight onto an edit,
the I-beam, as the X server shows them.

usage: link_cursor.py <program>
"""

import sys

from harness import run_test, wait_until
from orlenta_run import BESIDE_LABELS_POINT, HOME_PAGE_LABEL, OrlentaRun, centre
from x_server import XServer

# The link cursor: 32 by 32 pixels, the hot spot at the fingertip.
HAND_SIZE = (32, 32)
HAND_HOT_SPOT = (12, 4)
# Points of the detail page's pixel layout: the generate button at (20, 218),
# 305 by 33; the output-folder edit at (117, 191), 203 by 20.
GENERATE_BUTTON_POINT = (20 + 150, 215 + 15)
FOLDER_EDIT_POINT = (117 + 100, 190 + 10)


class Cursor:
    """The cursor the X server shows, read with XFIXES: size, hot spot, picture."""

    def __init__(self, server):
        self.server = server
        server.connection.xfixes_query_version()

    def now(self):
        connection = self.server.connection
        image = connection.xfixes_get_cursor_image(connection.screen().root)
        return (image.width, image.height), (image.xhot, image.yhot), tuple(image.cursor_image)

    def after_move(self, window, point, what):
        """The cursor once the pointer is at point and the shape has settled."""
        self.server.move_pointer(window, *point)
        previous = [None]

        def settled():
            current = self.now()
            same = current == previous[0]
            previous[0] = current
            return same and current

        return wait_until(f"cursor {what}", settled, interval=0.2)


def is_hand(cursor):
    size, hot_spot, _ = cursor
    return size == HAND_SIZE and hot_spot == HAND_HOT_SPOT


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        cursor = Cursor(server)
        run.start()
        i_beam = cursor.after_move(run.main, run.url_edit_point(2), "over a link-slot edit")
        run.show_detail_page()
        arrow = cursor.after_move(run.main, BESIDE_LABELS_POINT, "beside the labels")
        if is_hand(arrow) or arrow == i_beam:
            raise AssertionError("the pointer beside the labels is not the arrow")

        for point, expected, what in [(GENERATE_BUTTON_POINT, arrow, "the generate button"),
                                      (FOLDER_EDIT_POINT, i_beam, "the output-folder edit")]:
            hand = cursor.after_move(run.main, centre(HOME_PAGE_LABEL),
                                     "over the home-page text")
            if not is_hand(hand):
                raise AssertionError(f"no hand over the home-page text: {hand[:2]}")
            shown = cursor.after_move(run.main, point, f"over {what}")
            if shown != expected:
                raise AssertionError(f"moved from the text straight onto {what}, the pointer "
                                     f"is {'the hand' if is_hand(shown) else shown[:2]}, "
                                     f"not the control's own {expected[:2]}")
        run.close()


if __name__ == "__main__":
    run_test(main)
