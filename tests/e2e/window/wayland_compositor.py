"""A private headless Weston: a Wayland desktop with no X server beside it,
and pictures of its screen taken with Weston's own screenshooter.
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
from pathlib import Path

from harness import START_TIMEOUT, STEP_TIMEOUT, Skip, describe_status, end_group, wait_until

SOCKET_NAME = "wayland-orlenta"
SCREEN_SIZE = (1024, 768)
# A plain desktop, so that everything on the screen that is not this colour is
# a window: no panel, no pattern, no fading, no lock screen.
BACKGROUND = (0x20, 0x4A, 0x87)
CONFIG = f"""\
[core]
idle-time=0

[shell]
background-color=0xff{bytes(BACKGROUND).hex()}
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
"""


def windows_box(data, width):
    """(left, top, width, height) around everything on a picture of the screen
    that is not the desktop's background; None for a bare desktop.

    The picture has 4 bytes a pixel, blue first, as XServer.pixels has it.
    """
    row_length = 4 * width
    rows = [data[offset:offset + row_length] for offset in range(0, len(data), row_length)]
    bare_row = (bytes(reversed(BACKGROUND)) + b"\xff") * width
    covered = [y for y, row in enumerate(rows) if row != bare_row]
    if not covered:
        return None
    # Whole pixels alike from either end of each covered row.
    left = min(len(os.path.commonprefix([rows[y], bare_row])) for y in covered) // 4
    right = width - min(len(os.path.commonprefix([rows[y][::-1], bare_row[::-1]]))
                        for y in covered) // 4
    return left, covered[0], right - left, covered[-1] + 1 - covered[0]


def crop(data, width, box):
    """The part box (left, top, width, height) of a picture, and its width."""
    left, top, box_width, box_height = box
    return b"".join(data[((top + y) * width + left) * 4:((top + y) * width + left + box_width) * 4]
                    for y in range(box_height)), box_width


class WestonCompositor:
    def __init__(self):
        self.process = None

    def __enter__(self):
        if shutil.which("weston") is None:
            raise Skip("weston is not installed (scripts/install-deps.sh installs it)")
        self.root = Path(tempfile.mkdtemp(prefix="orlenta-weston-"))
        self.runtime = self.root / "runtime"
        self.log = self.root / "weston.log"
        try:
            self.runtime.mkdir(mode=0o700)
            config = self.root / "weston.ini"
            config.write_text(CONFIG)
            width, height = SCREEN_SIZE
            # Pixman draws the screen, so that there is a picture to take; --debug
            # lets any client take it.
            self.process = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                 f"--width={width}", f"--height={height}", f"--socket={SOCKET_NAME}",
                 f"--config={config}", f"--log={self.log}"],
                env=self.client_env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
            wait_until("Weston's socket", self._listening, timeout=START_TIMEOUT)
            self.wait_for_bare_desktop(timeout=START_TIMEOUT)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, exc_type, *exc):
        if self.process is not None:
            # SIGTERM first, so that it removes its socket and lock file.
            end_group(self.process, signal.SIGTERM)
        if exc_type is not None:
            print(f"weston's log:\n{self.log_text()}", file=sys.stderr)
        shutil.rmtree(self.root, ignore_errors=True)

    def environment(self):
        """What a program started on this desktop finds: the session's runtime
        folder with the compositor's socket in it, and no DISPLAY."""
        return {"XDG_RUNTIME_DIR": str(self.runtime), "WAYLAND_DISPLAY": SOCKET_NAME}

    def client_env(self):
        return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **self.environment()}

    def log_text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def _check_running(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"weston {describe_status(self.process)}")

    def _listening(self):
        self._check_running()
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(str(self.runtime / SOCKET_NAME))
            except (FileNotFoundError, ConnectionRefusedError):
                return False
        return True

    def screen(self):
        """The whole screen, 4 bytes a pixel, blue first, and its width."""
        self._check_running()
        with tempfile.TemporaryDirectory(dir=self.root) as folder:
            # The screenshooter names its picture by the time, in the folder it runs in.
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.client_env(),
                           stdin=subprocess.DEVNULL, capture_output=True, check=True,
                           timeout=STEP_TIMEOUT)
            (picture,) = Path(folder).iterdir()
            converted = subprocess.run(["convert", str(picture), "-depth", "8", "bgra:-"],
                                       check=True, capture_output=True, timeout=STEP_TIMEOUT)
        data, width = converted.stdout, SCREEN_SIZE[0]
        if len(data) != 4 * width * SCREEN_SIZE[1]:
            raise AssertionError(f"the screenshot has {len(data)} bytes, not a {SCREEN_SIZE} "
                                 f"screen's")
        return data, width

    def wait_for_bare_desktop(self, timeout=STEP_TIMEOUT):
        wait_until("bare desktop", lambda: windows_box(*self.screen()) is None, timeout=timeout)

    def wait_for_windows(self, check_running):
        """The picture of what is on the desktop, once it is painted and two
        screenshots in a row agree; check_running fails when the program the
        test waits for has ended."""
        previous = [None]

        def settled():
            check_running()
            current = self.screen()
            same = current == previous[0]
            previous[0] = current
            return same and windows_box(*current) is not None

        wait_until("settled window on the desktop", settled, timeout=START_TIMEOUT, interval=0.3)
        return crop(*previous[0], windows_box(*previous[0]))
