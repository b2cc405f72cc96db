#!/usr/bin/python3
"""orlenta.exe's command line under Wine, its output sent to pipes as a
script's redirection sends it: --version and --help, and -v and -h, print
to stdout in the
code page, an unknown argument gives status 2 and the usage on stderr, and
--generate prints the page's Windows path and writes the page. Output that
is sent somewhere stays there; the parent console is written only where
there is no such place, which Wine never leaves a program without.

usage: command_line.py <session> <orlenta.exe> <window_probe.exe>
"""

import re
import sys

from exe_run import CODE_PAGE, ExeRun, windows_path
from harness import run_test
from wine_session import WineDisplay


def expect(what, result, status, stdout):
    if (result.returncode, result.stdout) != (status, stdout):
        raise AssertionError(f"{what}: status {result.returncode}, stdout {result.stdout!r}; "
                             f"expected {status}, {stdout!r}")


def main():
    session_state, program, probe = sys.argv[1:4]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        version = run.run_command_line("--version")
        if version.returncode != 0 or not re.fullmatch(rb"Orlenta Version \d+\.\d+\.\d+\r\n",
                                                        version.stdout):
            raise AssertionError(f"--version: status {version.returncode}, {version.stdout!r}")
        expect("-v", run.run_command_line("-v"), 0, version.stdout)
        usage = run.run_command_line("--help")
        if usage.returncode != 0 or not usage.stdout.decode(CODE_PAGE).startswith("使い方: orlenta "):
            raise AssertionError(f"--help: status {usage.returncode}, {usage.stdout!r}")
        expect("-h", run.run_command_line("-h"), 0, usage.stdout)
        rejected = run.run_command_line("--bogus")
        expect("--bogus", rejected, 2, b"")
        if not rejected.stderr.endswith(usage.stdout):
            raise AssertionError(f"--bogus: stderr {rejected.stderr!r} lacks the usage")

        folder, windows_folder = run.windows_folder("ページ")
        run.settings_path.write_bytes(
            f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={windows_folder}\r\n".encode(CODE_PAGE))
        page = f"{windows_folder}desk.htm\r\n".encode(CODE_PAGE)
        expect("--generate", run.run_command_line("--generate"), 0, page)
        if not (folder / "desk.htm").is_file():
            raise AssertionError(f"no page in {windows_path(folder)}")


if __name__ == "__main__":
    run_test(main)
