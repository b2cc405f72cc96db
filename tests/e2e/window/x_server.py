"""A private Xvfb and what a user and a window manager do on it.

There is no window manager: the close request is sent as one sends it, and
keys go through XTEST, as a user's do, to the window that has the focus.
XDisplay drives a display that someone else has started, such as the Wine
tests' shared one.
"""

import os
import select
import signal
import subprocess
import time

import Xlib.error
from Xlib import X, display, protocol

from harness import START_TIMEOUT, STEP_TIMEOUT, end_group, wait_until
from unicode_keyboard import UnicodeKeyboard
from xdnd_source import XdndSource


class XDisplay:
    """What a user and a window manager do on an X display."""

    def __init__(self):
        self.connection = None
        self.name = None

    def connect(self, name):
        self.name = name
        self.connection = display.Display(name)
        self.keyboard = UnicodeKeyboard(self.connection)

    def disconnect(self):
        if self.connection is not None:
            self.keyboard.release()
            self.connection.close()

    def environment(self):
        """What a program started on this display finds."""
        return {"DISPLAY": self.name}

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": self.name},
                                capture_output=True, text=True, timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")

    def top_levels(self):
        """The programs' top-level windows: with no window manager, the root's children."""
        return self.connection.screen().root.query_tree().children

    def visible_top_levels(self, name=None):
        """Mapped top-level windows, those with the given WM_NAME if one is given."""
        visible = []
        for child in self.top_levels():
            try:
                if (child.get_attributes().map_state == X.IsViewable
                        and (name is None or child.get_wm_name() == name)):
                    visible.append(child)
            except Xlib.error.BadWindow:
                pass  # destroyed since the tree was read: a box closing, say
        return visible

    def title(self, window):
        """The title the toolkit sets, UTF-8 in _NET_WM_NAME; WM_NAME holds only Latin-1."""
        atom = self.connection.intern_atom
        value = window.get_full_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"))
        return None if value is None else value.value.decode()

    def hand_focus(self, window):
        """What a window manager does when the window with the focus has closed."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.connection.sync()

    def wait_for_focus(self, window):
        def focused():
            focus = self.connection.get_input_focus().focus
            return not isinstance(focus, int) and focus.id == window.id

        wait_until(f"keyboard focus on window {window.id:#x}", focused)

    # Not `key --window`: that sends the release to a window that may have
    # closed on the press.
    def press(self, window, *keys):
        self.wait_for_focus(window)
        self.xdotool("key", "--delay", "30", *keys)

    def type_text(self, window, text):
        self.wait_for_focus(window)
        self.keyboard.type(text)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", str(window.id), str(x), str(y), "click", "1")

    def move_pointer(self, window, x, y):
        self.xdotool("mousemove", "--window", str(window.id), str(x), str(y))

    def sync_with(self, window):
        """Returns once the window's program has read every event sent to it
        before: it answers a window manager's ping in turn. Pointer moves made
        in a row may reach it as one; one synced in between reaches it alone."""
        connection = display.Display(self.name)
        try:
            root = connection.screen().root
            root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
            protocols = connection.intern_atom("WM_PROTOCOLS")
            ping = connection.intern_atom("_NET_WM_PING")
            # The answer is the ping itself, sent to the root: its stamp tells it.
            stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
            target = connection.create_resource_object("window", window.id)
            target.send_event(protocol.event.ClientMessage(
                window=target, client_type=protocols, data=(32, [ping, stamp, window.id, 0, 0])),
                event_mask=0)
            connection.flush()

            def answered():
                while connection.pending_events():
                    event = connection.next_event()
                    if (event.type == X.ClientMessage and event.client_type == protocols
                            and list(event.data[1][:2]) == [ping, stamp]):
                        return True
                return False

            wait_until(f"answer to a ping of window {window.id:#x}", answered)
        finally:
            connection.close()

    def drop(self, window, x, y, offers):
        """Drags offers ({MIME type: bytes}) from a drag source of the test's
        own and drops them on (x, y) of the window, as a browser or a file
        manager does; DropRefused when the window does not take them there."""
        origin = self.connection.screen().root.translate_coords(window, x, y)
        with XdndSource(self.name) as source:
            source.drop(window.id, origin.x, origin.y, offers)

    def request_close(self, window):
        """What a window manager sends for the caption's close button."""
        atom = self.connection.intern_atom
        event = protocol.event.ClientMessage(
            window=window, client_type=atom("WM_PROTOCOLS"),
            data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=0)
        self.connection.sync()

    def pixels(self, window):
        """The window's content, 4 bytes a pixel, and its width."""
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return image.data, geometry.width

    def wait_for_stable_picture(self, window):
        """Waits until the window is painted and two pictures in a row agree."""
        previous = [None]

        def settled():
            current = self.pixels(window)
            data = current[0]
            painted = data != data[:4] * (len(data) // 4)
            same = current == previous[0]
            previous[0] = current
            return painted and same

        wait_until("settled window picture", settled, interval=0.3)
        return previous[0]

    def screenshot(self, window, path):
        geometry = window.get_geometry()
        origin = window.translate_coords(self.connection.screen().root, 0, 0)
        crop = f"{geometry.width}x{geometry.height}+{-origin.x}+{-origin.y}"
        subprocess.run(["import", "-display", self.name, "-window", "root", "-crop", crop,
                        "+repage", str(path)], check=True, timeout=STEP_TIMEOUT)


def start_xvfb():
    """Starts Xvfb on a free display, in a session of its own; returns the
    process and the display's name."""
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
    except BaseException:
        os.close(read_end)
        raise
    finally:
        os.close(write_end)
    try:
        return process, ":" + _read_display_number(process, read_end)
    except BaseException:
        end_group(process)
        raise
    finally:
        os.close(read_end)


def _read_display_number(process, read_end):
    text = b""
    deadline = time.monotonic() + START_TIMEOUT
    while not text.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([read_end], [], [], left)[0]:
            raise TimeoutError(f"Xvfb gave no display number within {START_TIMEOUT} s")
        chunk = os.read(read_end, 64)
        if not chunk:
            raise RuntimeError(f"Xvfb ended with status {process.wait()}")
        text += chunk
    return text.decode().strip()


class XServer(XDisplay):
    def __init__(self):
        super().__init__()
        self.process = None

    def __enter__(self):
        self.process, name = start_xvfb()
        try:
            self.connect(name)
        except BaseException:
            end_group(self.process)
            raise
        return self

    def __exit__(self, *exc):
        self.disconnect()
        # SIGTERM first, so that it removes its lock file and socket.
        end_group(self.process, signal.SIGTERM)
