#!/usr/bin/python3
"""Times orlenta's start-up against a bare window with the same controls.

On Linux the yardstick is the bare Qt window, and both run under a private
Xvfb; with --wine-session, orlenta.exe runs against the bare Win32 dialog
under Wine, on the display and server of a Wine session (wine_session.py).
The two programs run alternately, so that they share the machine's noise.
For each run it notes, from process start: when the program's top-level
window is mapped and when the program first draws into it (a DAMAGE event).
After a settle it reads the peak resident size (VmHWM), then ends the
program with SIGTERM. It prints medians and the ratios orlenta/bare. It
asserts nothing about timing.
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

from Xlib import X, display, error
from Xlib.ext import damage

XVFB_START_SECONDS = 10.0
EXIT_SECONDS = 5.0
WINDOW_TITLE = "Orlenta"


@dataclass
class Sample:
    mapped_ms: float
    painted_ms: float | None  # None: nothing drawn within the settle
    peak_mib: float


@dataclass
class Program:
    label: str
    command: list
    wm_class: str  # the class half of WM_CLASS
    samples: list = field(default_factory=list)

    def values(self, name):
        return [value for value in (getattr(s, name) for s in self.samples) if value is not None]


class BenchError(RuntimeError):
    pass


def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + XVFB_START_SECONDS
    try:
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise BenchError("Xvfb did not report its display in time")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise BenchError("Xvfb exited before reporting its display")
            number += chunk
    except BaseException:
        stop(server)
        raise
    finally:
        os.close(read_end)
    return server, ":" + number.decode().strip()


def stop(process):
    """Ends a process, harder if it does not go; returns its exit status, None if killed."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    try:
        return process.wait(EXIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(EXIT_SECONDS)
        return None


def next_event(connection, deadline):
    while connection.pending_events() == 0:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return None
        select.select([connection], [], [], remaining)
    return connection.next_event()


def drain(connection):
    connection.sync()
    while connection.pending_events():
        connection.next_event()


def title_and_class(connection, window):
    """The window's title and WM_CLASS class, or None for a window already gone."""
    try:
        title = window.get_full_property(connection.intern_atom("_NET_WM_NAME"), 0)
        title = title.value.decode("utf-8", "replace") if title else window.get_wm_name()
        wm_class = window.get_wm_class()
    except error.XError:
        return None
    return title, (wm_class[1] if wm_class else None)


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise BenchError(f"no VmHWM for process {pid}")


def run_once(connection, program, env, timeout, settle):
    """Starts the program, waits for its window, and samples it."""
    drain(connection)
    damages = {}  # window id -> damage id, for every new top-level
    seen = []
    log = tempfile.TemporaryFile()
    started = time.perf_counter()
    process = subprocess.Popen(program.command, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=log)
    deadline = time.monotonic() + timeout
    mapped = painted = None
    shown = None
    try:
        while painted is None:
            event = next_event(connection, deadline)
            now = time.perf_counter()
            if event is None:
                if mapped is not None:
                    break  # mapped but nothing drawn within the settle: count the map alone
                raise BenchError(f"{program.label}: no window within {timeout} s "
                                 f"(mapped: {seen}, exit status: {process.poll()})")
            if event.type == X.CreateNotify and not event.override:
                # Watched from creation, so that no early drawing slips past;
                # its own map is reported even once a window manager has
                # taken it into a frame.
                damages[event.window.id] = event.window.damage_create(
                    damage.DamageReportNonEmpty)
                event.window.change_attributes(event_mask=X.StructureNotifyMask)
            elif event.type == X.MapNotify and mapped is None and not event.override:
                identity = title_and_class(connection, event.window)
                seen.append(identity)
                if identity == (WINDOW_TITLE, program.wm_class):
                    mapped, shown = now, event.window.id
                    deadline = time.monotonic() + settle  # from now on, for the first drawing
            elif event.type & 0x7F == connection.extension_event.DamageNotify:
                if shown is not None and event.drawable.id == shown:
                    painted = now
        time.sleep(settle)
        if process.poll() is not None:
            raise BenchError(f"{program.label} exited (status {process.returncode}) after "
                             "showing its window")
        peak = peak_mib(process.pid)
    finally:
        status = stop(process)
        for damage_id in damages.values():
            connection.damage_destroy(damage_id)
        drain(connection)
        log.seek(0)
        output = log.read().decode("utf-8", "replace").strip()
        log.close()
    # orlenta saves and exits 0 on SIGTERM; the bare window dies of it.
    if status not in (0, -signal.SIGTERM):
        raise BenchError(f"{program.label} ended with status {status} on SIGTERM:\n{output}")
    return Sample(mapped_ms=(mapped - started) * 1000,
                  painted_ms=None if painted is None else (painted - started) * 1000,
                  peak_mib=peak)


def median(values):
    return statistics.median(values) if values else None


def cell(value, digits=1, unit=""):
    return "-" if value is None else f"{value:.{digits}f}{unit}"


def ratio(top, bottom):
    return None if top is None or bottom in (None, 0) else top / bottom


def paired_difference(orlenta, bare, name):
    """Median of orlenta minus bare over the runs made side by side."""
    pairs = [(getattr(a, name), getattr(b, name)) for a, b in zip(orlenta.samples, bare.samples)]
    return median([a - b for a, b in pairs if a is not None and b is not None])


COLUMNS = (("mapped_ms", "mapped ms"), ("painted_ms", "painted ms"), ("peak_mib", "peak MiB"))


def print_table(orlenta, bare, runs):
    print(f"\nmedians over {runs} interleaved runs each (after one warm-up run each)")
    print(f"{'':<22}" + "".join(f"{title:>12}" for _, title in COLUMNS))
    medians = {}
    for program in (orlenta, bare):
        medians[program.label] = [median(program.values(name)) for name, _ in COLUMNS]
        print(f"{program.label:<22}" + "".join(f"{cell(m):>12}" for m in medians[program.label]))
    quotients = [ratio(a, b) for a, b in zip(medians[orlenta.label], medians[bare.label])]
    print(f"{'orlenta/bare':<22}" + "".join(f"{cell(q, 2, 'x'):>12}" for q in quotients))
    differences = [paired_difference(orlenta, bare, name) for name, _ in COLUMNS]
    print(f"{'orlenta-bare, paired':<22}" + "".join(f"{cell(d):>12}" for d in differences))
    for program in (orlenta, bare):
        mapped = program.values("mapped_ms")
        print(f"{program.label}: mapped ms from {min(mapped):.1f} to {max(mapped):.1f}, "
              f"drawn in {len(program.values('painted_ms'))} of {len(mapped)} runs")


def program_env(display_name, home):
    """The same environment for both: the private display and a throw-away home."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER")}
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.update(DISPLAY=display_name, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=runtime)
    return env


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--orlenta", required=True, help="path of the orlenta program")
    parser.add_argument("--bare", required=True,
                        help="path of orlenta_bare_window, or of orlenta_bare_dialog.exe")
    parser.add_argument("--wine-session", metavar="STATE",
                        help="run Windows programs in the Wine session noted in STATE")
    parser.add_argument("--runs", type=int, default=15, help="measured runs of each")
    parser.add_argument("--timeout", type=float, default=20.0,
                        help="seconds a program may take to show its window")
    parser.add_argument("--settle-ms", type=float, default=300.0,
                        help="wait after the window is shown before reading VmHWM")
    return parser.parse_args()


def programs(args, session):
    """orlenta and the yardstick, as commands; under Wine each WM_CLASS is the file name."""
    paths = os.path.abspath(args.orlenta), os.path.abspath(args.bare)
    if session is None:
        return (Program("orlenta", [paths[0]], "orlenta"),
                Program("bare window", [paths[1]], "orlenta-bare"))
    return (Program("orlenta.exe", session.wine_command(paths[0]), os.path.basename(paths[0])),
            Program("bare dialog", session.wine_command(paths[1]), os.path.basename(paths[1])))


def measure(args, display_name, orlenta, bare):
    connection = display.Display(display_name)
    try:
        connection.set_error_handler(lambda *_: None)  # windows may vanish under us
        if not connection.has_extension(damage.extname):
            raise BenchError("the X server lacks DAMAGE")
        connection.damage_query_version()
        connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        settle = args.settle_ms / 1000
        with tempfile.TemporaryDirectory(prefix="orlenta-startup-") as home:
            env = program_env(display_name, home)
            for program in (orlenta, bare):
                run_once(connection, program, env, args.timeout, settle)  # warm caches
            for index in range(args.runs):
                # Alternating which goes first evens out any order effect.
                pair = (orlenta, bare) if index % 2 == 0 else (bare, orlenta)
                for program in pair:
                    program.samples.append(
                        run_once(connection, program, env, args.timeout, settle))
                print(f"run {index + 1}/{args.runs} done", file=sys.stderr)
        print_table(orlenta, bare, args.runs)
    finally:
        connection.close()


def main():
    args = parse_args()
    try:
        if args.wine_session:
            from wine_session import WineDisplay  # with its harness on PYTHONPATH

            with WineDisplay(args.wine_session) as session:
                measure(args, session.name, *programs(args, session))
        else:
            server, display_name = start_xvfb()
            try:
                measure(args, display_name, *programs(args, None))
            finally:
                stop(server)
    except BenchError as failure:
        print(f"measure_startup: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
