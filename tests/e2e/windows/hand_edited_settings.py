#!/usr/bin/python3
"""A settings file written by hand by the design's rules, in code page 932
with CR LF line ends and a comment, reads as the Linux build reads its UTF-8
twin: Enter and Yes write the page byte for byte as the Linux build writes
it, re-encoded. The detail page shows the stored size, even one outside 1 to
7. The close writes the file back, keeping the comment and every value; a
second run on that file writes the same page again, and its close changes
no byte.

usage: hand_edited_settings.py <session> <orlenta.exe> <window_probe.exe>
                               <Linux page writer> <fixture.ini, UTF-8>
"""

import sys
from pathlib import Path

from exe_run import CODE_PAGE, ExeRun, check_page, linux_page, parse_settings
from harness import run_test
from saved_settings import ADDRESS, FONT, STATE, check_saved
from saved_settings import saved_by_close as saved_from_defaults
from wine_session import WineDisplay

SIZE_EDIT = 1035


def hand_edited(fixture_text, output_folder):
    """The fixture in code page 932 with CR LF, writing into output_folder."""
    folder = f"SAVE_FOLDER={output_folder}"
    lines = [line for line in fixture_text.splitlines() if not line.startswith("SAVE_FOLDER=")]
    state = lines.index(f"[{STATE}]")
    return "\r\n".join(lines[:state + 1] + [folder] + lines[state + 1:] + [""]).encode(CODE_PAGE)


def saved_by_close(hand_written):
    """What a close leaves: the file's values, and the defaults of the keys it lacks."""
    expected = saved_from_defaults(hand_written[ADDRESS]["URL-1"],
                                   hand_written[STATE]["SAVE_FOLDER"], {}, 0)
    for section, keys in hand_written.items():
        expected.setdefault(section, {}).update(keys)
    return expected


def main():
    session_state, program, probe, page_writer, fixture = sys.argv[1:6]
    fixture_text = Path(fixture).read_text(encoding="utf-8")
    comment = fixture_text.splitlines()[0].encode(CODE_PAGE) + b"\r\n"
    expected_page = linux_page(page_writer, fixture_text)

    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        output, output_name = run.windows_folder("出力先")
        settings = hand_edited(fixture_text, output_name)
        run.settings_path.write_bytes(settings)

        run.start()
        run.generate()
        check_page(output / "desk.htm", expected_page)
        # The detail page paints the spinner again, which must keep a stored
        # size even outside what it steps.
        run.show_detail_page()
        stored_size = parse_settings(settings)[FONT]["FONT-SIZE"]
        if run.main_controls()[SIZE_EDIT].text != stored_size:
            raise AssertionError(f"the size edit shows {run.main_controls()[SIZE_EDIT].text!r}, "
                                 f"stored {stored_size!r}")
        run.close()
        check_saved(run.settings(), saved_by_close(parse_settings(settings)))
        if comment not in run.settings_path.read_bytes():
            raise AssertionError(f"the close lost the comment {comment!r}")

        written = run.settings_path.read_bytes()
        (output / "desk.htm").unlink()
        run.start()
        run.generate()
        check_page(output / "desk.htm", expected_page)
        run.close()
        if run.settings_path.read_bytes() != written:
            raise AssertionError("an unchanged second run changed the settings file:\n"
                                 f"{written!r}\n{run.settings_path.read_bytes()!r}")


if __name__ == "__main__":
    run_test(main)
