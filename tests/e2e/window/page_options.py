#!/usr/bin/python3
"""The new-tab and favicon check boxes through the real window: a close of a
file that never used them leaves it byte for byte; checked, a close writes
their keys and the page opens its links in a new tab with each link's icon,
the stored one or its site's, never an icon that is no picture; --generate
writes the same page, and honours each key alone.

usage: page_options.py <program> <expectations.json> <page copy>

The page is copied for the browser check, which runs as a test of its own.
"""

import json
import shutil
import sys
from pathlib import Path

from harness import run_test
from orlenta_run import FAVICON_CHECK_POINT, NEWTAB_CHECK_POINT, OrlentaRun
from saved_settings import STATE
from x_server import XServer

ICONS = "KOBARRA ORLENTA-ICONS"
ADDED_KEYS = (b"NEWTAB_CHECK", b"FAVICON_CHECK", ICONS.encode())


def settings_text(links, state=""):
    """A settings file with the links' URLs, names and icons (None for none)."""
    lines = ["[KOBARRA ORLENTA-ADDRESS]"]
    lines += [f"URL-{n}={link['href']}" for n, link in enumerate(links, start=1)]
    lines += ["[KOBARRA ORLENTA-NICKNAME]"]
    lines += [f"NAME-{n}={link['text']}" for n, link in enumerate(links, start=1)]
    lines += ["[KOBARRA ORLENTA-STATE]", *state.splitlines()]
    lines += [f"[{ICONS}]"]
    lines += [f"ICON-{n}={icon}" for n, icon in STORED_ICONS.items()]
    return "\n".join(lines) + "\n"


def stored_icons(links):
    icons = {n: link["icon"]["src"] for n, link in enumerate(links, start=1)
             if link.get("icon", {}).get("decoded")}
    # Markup after an image's data: the page gives the site's icon instead.
    icons[4] = "data:image/png;base64,AAAA\"><script>document.title='x'</script>"
    return icons


STORED_ICONS = {}


def page(run):
    return (run.desktop_folder / "desk.htm").read_bytes()


def generate_in_window(run):
    run.start()
    run.server.press(run.main, "Return")
    run.answer(run.wait_for_box(), "y")
    run.answer(run.wait_for_box(), "Return")
    run.close()
    return page(run)


def generate_from_command_line(run):
    (run.desktop_folder / "desk.htm").unlink(missing_ok=True)
    result = run.run_command_line("--generate")
    if result.returncode != 0:
        raise AssertionError(f"--generate ended with {result.returncode}: {result.stderr!r}")
    return page(run)


def check_untouched_file(server, program):
    with OrlentaRun(server, program) as run:
        run.start()
        run.close()
        first = run.settings_path.read_bytes()
        run.start()
        run.show_detail_page()
        run.close()
        if run.settings_path.read_bytes() != first:
            raise AssertionError("a close changed a file that never used the new options")
        added = [key for key in ADDED_KEYS if key in first]
        if added:
            raise AssertionError(f"a close added {added} to a file that never used them")


def check_state(run, new_tab, favicon):
    state = run.settings()[STATE]
    if (state.get("NEWTAB_CHECK"), state.get("FAVICON_CHECK")) != (new_tab, favicon):
        raise AssertionError(f"the close wrote {state}, expected NEWTAB_CHECK={new_tab} "
                             f"and FAVICON_CHECK={favicon}")


def main():
    program, expectations, page_copy = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    links = json.loads(expectations.read_text(encoding="utf-8"))["links"]
    STORED_ICONS.update(stored_icons(links))
    page_copy.unlink(missing_ok=True)

    with XServer() as server:
        check_untouched_file(server, program)

        with OrlentaRun(server, program, settings_text(links)) as run:
            run.start()
            run.show_detail_page()
            server.click(run.main, *NEWTAB_CHECK_POINT)
            server.click(run.main, *FAVICON_CHECK_POINT)
            run.close()
            check_state(run, "1", "1")
            if run.settings()[ICONS] != {f"ICON-{n}": icon for n, icon in STORED_ICONS.items()}:
                raise AssertionError(f"the close changed the icons: {run.settings()[ICONS]}")

            # The next start checks both boxes from the file.
            written = generate_in_window(run)
            if b'TARGET="_self"' in written or written.count(b'TARGET="_blank"') != 13:
                raise AssertionError(f"not every link opens in a new tab:\n{written!r}")
            if b"<script>" in written:
                raise AssertionError(f"a stored icon became markup:\n{written!r}")
            page_copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(run.desktop_folder / "desk.htm", page_copy)
            if generate_from_command_line(run) != written:
                raise AssertionError("--generate wrote another page than the window")

            # Off again, the file keeps both keys, as 0, and the page is the
            # design's: no icon, every link in the same tab.
            run.start()
            run.show_detail_page()
            server.click(run.main, *NEWTAB_CHECK_POINT)
            server.click(run.main, *FAVICON_CHECK_POINT)
            run.close()
            check_state(run, "0", "0")
            plain = generate_from_command_line(run)
            if b"<IMG" in plain or b'TARGET="_blank"' in plain:
                raise AssertionError(f"the options off changed the page:\n{plain!r}")

            # Each key alone through the command line.
            for state, with_icons, target in (("NEWTAB_CHECK=1", False, b"_blank"),
                                              ("FAVICON_CHECK=1", True, b"_self")):
                run.settings_path.write_text(settings_text(links, state), encoding="utf-8")
                alone = generate_from_command_line(run)
                if (b"<IMG" in alone) != with_icons or alone.count(b'TARGET="' + target) != 13:
                    raise AssertionError(f"--generate with {state} wrote:\n{alone!r}")


if __name__ == "__main__":
    run_test(main)
