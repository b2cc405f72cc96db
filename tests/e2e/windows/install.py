#!/usr/bin/python3
"""The installer and the zip as a Windows user meets them, under Wine:

- a silent install (/S), with no earlier one left, puts orlenta.exe, its help
  page and the licence into %LOCALAPPDATA%\\Programs\\Orlenta\\, with a
  Start-menu shortcut and an uninstall entry of the user's;
- the installed program starts there, and its close writes orlenta.ini
  beside it;
- a silent uninstall removes the program, the shortcut and the entry, and
  leaves orlenta.ini, the user's settings;
- the zip holds the program, its help page and the licence; unpacked
  anywhere, the program runs and writes its settings beside itself.

usage: install.py <session> <orlenta.exe> <window_probe.exe> <setup.exe> <zip>
"""

import getpass
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

from exe_run import ExeRun
from harness import STEP_TIMEOUT, run_test, wait_until
from wine_session import WineDisplay

UNINSTALL_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orlenta"
PACKAGED = ["LICENSE.txt", "orlenta.en.html", "orlenta.exe", "orlenta.html"]
# Installing copies and writes a few megabytes; Wine may start its services first.
INSTALL_TIMEOUT = 120


class RunInPlace(ExeRun):
    """A run of the program where it was put, not of a copy of the build's."""

    def __enter__(self):
        self.root = Path(tempfile.mkdtemp(prefix="orlenta-wine-"))
        self.exe = self.program
        self.folder = self.program.parent
        self.settings_path = self.folder / "orlenta.ini"
        self.stderr_file = open(self.root / "stderr.txt", "w+b")
        return self


def run_wine(session, program, *args, timeout=STEP_TIMEOUT):
    """A Windows program's exit status, run to its end on the session's display."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(session.environment())
    return subprocess.run(session.wine_command(program, *args), env=env,
                          stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=timeout).returncode


def has_uninstall_entry(session):
    return run_wine(session, "reg", "query", UNINSTALL_KEY) == 0


def check_first_close_writes_settings(session, probe, exe):
    with RunInPlace(session, exe, probe) as run:
        run.start()
        run.close()
        if not run.settings_path.is_file():
            raise AssertionError(f"no settings file beside {exe} after the close")


def main():
    session_state, _, probe, installer, zip_file = sys.argv[1:6]
    with WineDisplay(session_state) as session:
        user_folder = session.c_drive() / "users" / getpass.getuser()
        install_folder = user_folder / "AppData/Local/Programs/Orlenta"
        shortcut = user_folder / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orlenta.lnk"
        # The session's prefix outlives every run: a new user has none of these.
        shutil.rmtree(install_folder, ignore_errors=True)
        shortcut.unlink(missing_ok=True)
        run_wine(session, "reg", "delete", UNINSTALL_KEY, "/f")

        status = run_wine(session, installer, "/S", timeout=INSTALL_TIMEOUT)
        if status != 0:
            raise AssertionError(f"the silent install exited with status {status}")
        installed = sorted(path.name for path in install_folder.iterdir())
        if installed != sorted(PACKAGED + ["uninstall.exe"]):
            raise AssertionError(f"the install folder holds {installed}")
        if not shortcut.is_file():
            raise AssertionError(f"no Start-menu shortcut at {shortcut}")
        if not has_uninstall_entry(session):
            raise AssertionError(f"no uninstall entry {UNINSTALL_KEY}")

        check_first_close_writes_settings(session, probe, install_folder / "orlenta.exe")

        # The uninstaller runs on from a copy of itself and returns at once.
        status = run_wine(session, install_folder / "uninstall.exe", "/S")
        if status != 0:
            raise AssertionError(f"the silent uninstall exited with status {status}")
        wait_until("the uninstall", lambda: not (install_folder / "uninstall.exe").exists(),
                   timeout=INSTALL_TIMEOUT)
        left = sorted(path.name for path in install_folder.iterdir())
        if left != ["orlenta.ini"]:
            raise AssertionError(f"the uninstall left {left}, expected the settings file only")
        if shortcut.exists():
            raise AssertionError("the uninstall left the Start-menu shortcut")
        if has_uninstall_entry(session):
            raise AssertionError("the uninstall left its entry")
        shutil.rmtree(install_folder)

        with tempfile.TemporaryDirectory(prefix="orlenta-zip-") as unpacked:
            with zipfile.ZipFile(zip_file) as archive:
                if sorted(archive.namelist()) != PACKAGED:
                    raise AssertionError(f"the zip holds {archive.namelist()}")
                archive.extractall(unpacked)
            check_first_close_writes_settings(session, probe, Path(unpacked) / "orlenta.exe")


if __name__ == "__main__":
    run_test(main)
