#!/usr/bin/python3
"""Values that are not UTF-8 pass through the real window untouched: a close
writes them back byte for byte, and Enter, Yes writes the page with the same
bytes into an output folder whose Latin-1 name exists on disk.

usage: non_utf8_values.py <program>
"""

import os
import sys

from harness import run_test
from orlenta_run import OrlentaRun
from x_server import XServer

SLOT = 2
URL = b"https://example.org/memo"
# "メモ帳" in Shift-JIS.
NAME = b"\x83\x81\x83\x82\x92\xa0"
# "résumé" in Latin-1.
FOLDER_NAME = b"r\xe9sum\xe9"


def stored_values(path):
    """{(section, key): value} of an INI file, as bytes."""
    values, section = {}, None
    for line in path.read_bytes().split(b"\r\n"):
        if line.startswith(b"["):
            section = line[1:line.index(b"]")]
        elif b"=" in line:
            key, value = line.split(b"=", 1)
            values[(section, key)] = value
    return values


def main():
    program = sys.argv[1]
    with XServer() as server, OrlentaRun(server, program) as run:
        folder = os.fsencode(run.home) + b"/" + FOLDER_NAME + b"/"
        os.mkdir(folder)
        untouched = {
            (b"KOBARRA ORLENTA-ADDRESS", b"URL-%d" % SLOT): URL,
            (b"KOBARRA ORLENTA-NICKNAME", b"NAME-%d" % SLOT): NAME,
            (b"KOBARRA ORLENTA-STATE", b"SAVE_FOLDER"): folder,
        }
        run.settings_path.parent.mkdir()
        run.settings_path.write_bytes(b"".join(
            b"[%s]\r\n%s=%s\r\n" % (section, key, value)
            for (section, key), value in untouched.items()))

        def check_untouched(when):
            stored = stored_values(run.settings_path)
            for key, value in untouched.items():
                if stored.get(key) != value:
                    raise AssertionError(f"{when}: {key!r} holds {stored.get(key)!r}, "
                                         f"expected {value!r}")

        run.start()
        run.close()
        check_untouched("after a close")

        run.start()
        server.press(run.main, "Return")
        run.answer(run.wait_for_box(), "y")
        run.answer(run.wait_for_box(), "Return")
        run.close()
        check_untouched("after a generation")

        page = folder + b"desk.htm"
        if not os.path.isfile(page):
            raise AssertionError(f"no page in the folder {folder!r}: {os.listdir(run.home)!r}")
        with open(page, "rb") as written:
            content = written.read()
        line = b'<A HREF="%s" TARGET="_self">%s</A><BR><BR>\r\n' % (URL, NAME)
        if line not in content:
            raise AssertionError(f"slot {SLOT}'s line {line!r} is not in the page:\n{content!r}")


if __name__ == "__main__":
    run_test(main)
