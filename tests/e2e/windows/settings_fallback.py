#!/usr/bin/python3
"""A program folder the user cannot write, as "Program Files" is to a user,
under Wine: the folder and the settings file an administrator prepared in it
are made immutable (chattr +i), which not even root may change.

- the program starts with the prepared settings;
- a tab switch saves to %APPDATA%\\Orlenta\\orlenta.ini, which starts from the
  prepared file, so its keys and its hand-written lines carry over; the file
  beside the program stays as it was, byte for byte, and nothing is added
  beside it;
- the close writes there too, and the next start reads the settings from
  there.

Skipped where the file system has no immutable files.

usage: settings_fallback.py <session> <orlenta.exe> <window_probe.exe>
"""

import getpass
import subprocess
import sys

from exe_run import CODE_PAGE, ExeRun, parse_settings
from harness import Skip, run_test, wait_until
from saved_settings import ADDRESS, NICKNAME
from wine_session import WineDisplay

PREPARED = ("; prepared by the administrator\r\n"
            "[KOBARRA ORLENTA-ADDRESS]\r\nURL-2=https://intranet.example/\r\n"
            "[KOBARRA ORLENTA-NICKNAME]\r\nNAME-2=社内ポータル\r\n").encode(CODE_PAGE)
PREPARED_SLOT = ("https://intranet.example/", "社内ポータル")
MOVED_URL = "https://moved.example/"
URL_EDIT_2, NAME_EDIT_2 = 1005, 1006


def set_immutable(paths, on):
    flag = "+i" if on else "-i"
    return subprocess.run(["chattr", flag, *map(str, paths)], capture_output=True)


def check_slot_2_shows(run, expected):
    controls = run.main_controls()
    shown = (controls[URL_EDIT_2].text, controls[NAME_EDIT_2].text)
    if shown != expected:
        raise AssertionError(f"slot 2 shows {shown!r}, expected {expected!r}")


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe,
                                                       settings=PREPARED) as run:
        fallback = (session.c_drive() / "users" / getpass.getuser() /
                    "AppData/Roaming/Orlenta/orlenta.ini")
        fallback.unlink(missing_ok=True)  # the prefix outlives every run
        locked = [run.settings_path, run.folder]
        made = set_immutable(locked, True)
        if made.returncode != 0:
            raise Skip(f"no immutable files here: {made.stderr.decode(errors='replace')}")
        try:
            beside = sorted(path.name for path in run.folder.iterdir())
            run.start()
            check_slot_2_shows(run, PREPARED_SLOT)
            run.show_detail_page()
            wait_until("the link group in the fallback file", fallback.is_file)
            saved = fallback.read_bytes()
            if not saved.startswith(b"; prepared by the administrator\r\n"):
                raise AssertionError(f"the fallback file did not start from the prepared one:\n"
                                     f"{saved!r}")
            settings = parse_settings(saved)
            if (settings[ADDRESS]["URL-2"], settings[NICKNAME]["NAME-2"]) != PREPARED_SLOT:
                raise AssertionError(f"the prepared slot did not carry over: {settings!r}")
            run.close()
            if run.settings_path.read_bytes() != PREPARED:
                raise AssertionError("the file beside the program changed")
            if sorted(path.name for path in run.folder.iterdir()) != beside:
                raise AssertionError("something was added beside the program")
            if "SAVE_FOLDER" not in parse_settings(fallback.read_bytes()).get(
                    "KOBARRA ORLENTA-STATE", {}):
                raise AssertionError("the close did not write the fallback file")

            fallback.write_bytes(fallback.read_bytes().replace(
                PREPARED_SLOT[0].encode(), MOVED_URL.encode()))
            run.start()
            check_slot_2_shows(run, (MOVED_URL, PREPARED_SLOT[1]))
            run.close()
        finally:
            set_immutable(locked, False)
            fallback.unlink(missing_ok=True)


if __name__ == "__main__":
    run_test(main)
