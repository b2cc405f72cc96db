"""What every window test shares: bounded waits, ending processes, the outcome.

The tests drive the real program on a private Xvfb (x_server.py), or on a
private headless Weston (wayland_compositor.py), one run of it at a time in
its own folders (orlenta_run.py). Everything they start is
ended by a context manager, so a failing check never leaves a process behind,
and every wait has a limit, so no test can hang.
"""

import os
import signal
import subprocess
import sys
import time
import traceback

# Generous: CI machines run many tests at once.
START_TIMEOUT = 60
STEP_TIMEOUT = 30
CLEAN_UP_TIMEOUT = 10
# The exit status of a skipped test: CTest's SKIP_RETURN_CODE.
SKIP_STATUS = 77


def wait_until(what, predicate, timeout=STEP_TIMEOUT, interval=0.05):
    """Polls predicate until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimeoutError(f"no {what} within {timeout} s")
        time.sleep(interval)


def describe_status(process):
    """How an ended process ended, for a failure message."""
    status = process.returncode
    if status < 0:
        return f"was ended by signal {-status} ({signal.strsignal(-status)})"
    return f"exited with status {status}"


def end_group(process, polite_signal=None):
    """Ends a process started in its own session, and everything it started.

    A polite signal first gives it a moment to clean up after itself.
    """
    signals = [polite_signal, signal.SIGKILL] if polite_signal else [signal.SIGKILL]
    for signal_number in signals:
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, signal_number)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=CLEAN_UP_TIMEOUT)
        except subprocess.TimeoutExpired:
            pass


class Skip(Exception):
    """Raised when this machine lacks what a test needs; the message says what."""


def run_test(main):
    """Runs a test's main function and turns its outcome into the exit status."""
    try:
        main()
    except Skip as reason:
        print(f"SKIP: {reason}")
        sys.exit(SKIP_STATUS)
    except Exception:  # every failure is reported the same way
        traceback.print_exc()
        print("FAIL")
        sys.exit(1)
    print("ok")
