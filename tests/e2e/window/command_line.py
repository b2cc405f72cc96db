#!/usr/bin/python3
"""The command line without a display: --version and --help, and their short
forms -v and -h, print to stdout,
an unknown argument gives the usage on stderr and status 2; --generate works
with no display and with one that does not answer, writes no settings file,
and a missing output folder gives status 1 and the stop box's message with
the page's path on stderr, changing nothing.

usage: command_line.py <program>
"""

import re
import sys

from harness import run_test
from orlenta_run import OrlentaRun

# Display 59535 would listen on TCP port 65535: nothing does.
DEAD_DISPLAY = {"DISPLAY": ":59535"}


def expect(what, result, status, stdout=None, stderr=b""):
    problems = []
    if result.returncode != status:
        problems.append(f"status {result.returncode}, expected {status}")
    if stdout is not None and result.stdout != stdout:
        problems.append(f"stdout {result.stdout!r}, expected {stdout!r}")
    if stderr is not None and result.stderr != stderr:
        problems.append(f"stderr {result.stderr!r}, expected {stderr!r}")
    if problems:
        raise AssertionError(f"{what}: " + "; ".join(problems))


def main():
    program = sys.argv[1]
    with OrlentaRun(None, program) as run:
        version = run.run_command_line("--version")
        expect("--version", version, 0)
        if not re.fullmatch(rb"Orlenta Version \d+\.\d+\.\d+\n", version.stdout):
            raise AssertionError(f"--version: {version.stdout!r}")
        expect("-v", run.run_command_line("-v"), 0, version.stdout)

        usage = run.run_command_line("--help")
        expect("--help", usage, 0)
        if not usage.stdout.decode().startswith("使い方: orlenta "):
            raise AssertionError(f"--help: {usage.stdout.decode()!r}")
        expect("-h", run.run_command_line("-h"), 0, usage.stdout)

        for arguments in (["--bogus"], ["-H"], ["-h", "-v"], ["--generate", "extra"]):
            rejected = run.run_command_line(*arguments)
            expect(" ".join(arguments), rejected, 2, b"", None)
            named = f"orlenta: 使えない引数です: {' '.join(arguments)}\n".encode()
            if rejected.stderr != named + usage.stdout:
                raise AssertionError(f"{arguments}: stderr {rejected.stderr.decode()!r}")

        page = run.desktop_folder / "desk.htm"
        for display in (None, DEAD_DISPLAY):
            expect(f"--generate with display {display}",
                   run.run_command_line("--generate", display=display), 0, f"{page}\n".encode())
            page.unlink()
        if run.settings_path.exists():
            raise AssertionError("--generate wrote a settings file")

        missing = run.root / "ない フォルダ"
        run.settings_path.parent.mkdir()
        run.settings_path.write_text(f"[KOBARRA ORLENTA-STATE]\nSAVE_FOLDER={missing}/\n",
                                     encoding="utf-8")
        stored = run.settings_path.read_bytes()
        expect("--generate into a missing folder", run.run_command_line("--generate"), 1, b"",
               f"orlenta: {missing}/desk.htm には無効なﾊﾟｽが含まれています。\n".encode())
        if missing.exists() or run.settings_path.read_bytes() != stored:
            raise AssertionError("--generate into a missing folder changed files")


if __name__ == "__main__":
    run_test(main)
