"""Headless Chromium driven over its DevTools pipe, with the standard library only.

Chromium reads commands from fd 3 and writes answers and events to fd 4, one JSON
message per NUL-terminated chunk. Every wait is bounded by one deadline, so a
browser that hangs or dies ends the run with BrowserError instead of blocking.
"""

import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

# A fresh profile, no network, no first-run work. The resolver rule makes "no
# network" hold even for a request the other switches do not cover.
FLAGS = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--host-resolver-rules=MAP * ~NOTFOUND",
    "--remote-debugging-pipe",
]


class BrowserError(Exception):
    pass


def find_chromium():
    path = shutil.which("chromium")
    if path is None:
        raise BrowserError("chromium is not on PATH (scripts/install-deps.sh installs it)")
    return path


class HeadlessChromium:
    """One browser process with an empty profile, for one `with` block."""

    def __init__(self, timeout_seconds):
        self._deadline = time.monotonic() + timeout_seconds
        self._next_id = 0
        self._received = b""

    def __enter__(self):
        executable = find_chromium()
        self._scratch = tempfile.TemporaryDirectory(prefix="orlenta-chromium-")
        scratch = Path(self._scratch.name)
        self._log_path = scratch / "chromium.log"
        flags = FLAGS + [f"--user-data-dir={scratch / 'profile'}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to sandbox as root.

        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Park the child's ends above 4 so that moving them onto 3 and 4 cannot
        # overwrite one with the other.
        child_read = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD_CLOEXEC, 10)
        child_write = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD_CLOEXEC, 10)
        os.close(to_browser_read)
        os.close(from_browser_write)

        def attach_pipe():
            os.dup2(child_read, 3)
            os.dup2(child_write, 4)

        with open(self._log_path, "wb") as log:
            self._process = subprocess.Popen(
                [executable, *flags, "about:blank"],
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=log,
                pass_fds=(3, 4),
                preexec_fn=attach_pipe,
                start_new_session=True,  # its own process group, ended as one
            )
        os.close(child_read)
        os.close(child_write)
        return self

    def __exit__(self, *exc_info):
        try:
            if self._process.poll() is None:
                self._send("Browser.close", {}, None)
                self._process.wait(timeout=max(1.0, self._remaining()))
        except (BrowserError, subprocess.TimeoutExpired):
            pass
        finally:
            if self._process.poll() is None:
                os.killpg(self._process.pid, signal.SIGKILL)
                self._process.wait()
            os.close(self._to_browser)
            os.close(self._from_browser)
            self._scratch.cleanup()

    def evaluate_in_page(self, url, expression):
        """Loads `url` in a new tab and returns the value `expression` yields there."""
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call(
            "Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", {}, session)
        navigation = self.call("Page.navigate", {"url": url}, session)
        if "errorText" in navigation:
            raise BrowserError(f"cannot load {url}: {navigation['errorText']}")
        self.wait_for_event("Page.loadEventFired", session)
        answer = self.call(
            "Runtime.evaluate",
            {"expression": expression, "returnByValue": True, "awaitPromise": True},
            session,
        )
        if "exceptionDetails" in answer:
            raise BrowserError(f"script failed in the page: {answer['exceptionDetails']}")
        return answer["result"]["value"]

    def call(self, method, params, session=None):
        call_id = self._send(method, params, session)
        while True:
            message = self._receive()
            if message.get("id") == call_id:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message["result"]

    def wait_for_event(self, method, session):
        while True:
            message = self._receive()
            if message.get("method") == method and message.get("sessionId") == session:
                return message["params"]

    def _send(self, method, params, session):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session is not None:
            message["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        except BrokenPipeError:
            raise BrowserError(self._failure("Chromium closed the DevTools pipe")) from None
        return self._next_id

    def _receive(self):
        while b"\0" not in self._received:
            readable, _, _ = select.select([self._from_browser], [], [], self._remaining())
            if not readable:
                raise BrowserError(self._failure("Chromium did not answer in time"))
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise BrowserError(self._failure("Chromium closed the DevTools pipe"))
            self._received += chunk
        message, self._received = self._received.split(b"\0", 1)
        message = json.loads(message)
        # A page that opens a dialog ran a script, and waits for an answer
        # that never comes.
        if message.get("method") == "Page.javascriptDialogOpening":
            raise BrowserError(f"the page ran a script: {message['params']}")
        return message

    def _remaining(self):
        return max(0.0, self._deadline - time.monotonic())

    def _failure(self, what):
        log = self._log_path.read_text(errors="replace").splitlines()
        return "\n".join([what + "; the end of its log:", *log[-20:]])
