"""One run of the real program in its own HOME, config and runtime folders,
with its main window, its message boxes and its settings file.

Every run checks how the program ends: with status 0 where a step waits for
its exit (a close request, a signal), and not at all before the scenario is
over where none does.
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from harness import START_TIMEOUT, STEP_TIMEOUT, describe_status, end_group, wait_until

MAIN_TITLE = "Orlenta"
# Message boxes carry the executable's name.
BOX_CAPTION = "orlenta"
# A key the toolkit may drop while it takes in a focus handed over by hand.
KEY_RETRIES = 3
RETRY_WAIT = 3
# Points in the window's pixel layout: the tab control spans 333 pixels from
# (6, 5) with its two tabs side by side; the style-sheet check box starts at
# (33, 112), the new-tab and favicon check boxes at (33, 137) and (190, 137);
# the background-colour and folder buttons, 80 by 24, at (28, 41) and
# (28, 188).
DETAIL_TAB_POINT = (6 + 333 * 3 // 4, 5 + 10)
STYLE_CHECK_POINT = (33 + 8, 112 + 12)
NEWTAB_CHECK_POINT = (33 + 8, 137 + 11)
FAVICON_CHECK_POINT = (190 + 8, 137 + 11)
BACKCOLOR_BUTTON_POINT = (28 + 40, 41 + 12)
FOLDER_BUTTON_POINT = (28 + 40, 188 + 12)
# The link labels as (left, top, width, height); their text is centred. No
# control covers the version panel right of them, from x 240 to 330.
HOME_PAGE_LABEL = (25, 328, 215, 19)
MAIL_LABEL = (25, 345, 195, 19)
BESIDE_LABELS_POINT = (290, 345)
LINK_BLUE = (0, 0, 255)
HOVER_CYAN = (136, 255, 255)
SLOT_COUNT = 13


def read_settings(path):
    """The settings file as {section: {key: value}}, names as written."""
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read_string(path.read_text(encoding="utf-8"))
    return {section: dict(parser[section]) for section in parser.sections()}


def white_runs(data, width, x):
    """(top, bottom) of each run of white pixels down column x."""
    runs, top = [], None
    for y in range(len(data) // (4 * width) + 1):
        offset = (y * width + x) * 4
        if data[offset:offset + 3] == b"\xff\xff\xff":
            top = y if top is None else top
        elif top is not None:
            runs.append((top, y))
            top = None
    return runs


def url_edits(data, width):
    """The empty URL edits of the link page in a picture of the window: x of a
    line down the URL column, and (top, bottom) of each edit on it, top first.

    The edits sit at dialog-unit positions, so their pixels follow the font:
    they are found as the white boxes on that line. Slots 2 to 13 must be
    empty; slot 1 is among them only when it is empty too.
    """
    x = width // 4
    runs = white_runs(data, width, x)
    longest = max((bottom - top for top, bottom in runs), default=0)
    edits = [(top, bottom) for top, bottom in runs if bottom - top >= longest - 1]
    if len(edits) not in (SLOT_COUNT - 1, SLOT_COUNT):
        raise AssertionError(f"found {len(edits)} empty URL edits, expected slots 2 to 13")
    return x, edits


def centre(box):
    left, top, width, height = box
    return left + width // 2, top + height // 2


def color_pixels(data, width, box, color):
    """The points (x, y) of colour (red, green, blue) in box (left, top, width, height).

    The picture has 4 bytes a pixel, blue first, as the X server sends it.
    """
    left, top, box_width, box_height = box
    wanted = bytes(reversed(color))
    return {(x, y) for y in range(top, top + box_height) for x in range(left, left + box_width)
            if data[(y * width + x) * 4:(y * width + x) * 4 + 3] == wanted}


class OrlentaRun:
    # One of the two halves of the main window's WM_CLASS.
    WINDOW_CLASS = "orlenta"

    def __init__(self, server, program, settings_text=None, extra_env=None):
        """server is the display the program runs on, an X server or a Wayland
        compositor, or None for runs of the command line only; extra_env holds
        variables set besides the display's."""
        self.server = server
        self.program = Path(program)
        self.settings_text = settings_text
        self.extra_env = extra_env or {}
        self.process = None
        self.exit_awaited = False
        self.main = None

    def __enter__(self):
        self.root = Path(tempfile.mkdtemp(prefix="orlenta-e2e-"))
        try:
            self.home = self.root / "home"
            # Made, so that it is the default output folder.
            self.desktop_folder = self.home / "Desktop"
            self.config = self.root / "config"
            self.settings_path = self.config / "orlenta" / "orlenta.ini"
            self.desktop_folder.mkdir(parents=True)
            self.config.mkdir()
            (self.root / "runtime").mkdir(mode=0o700)
            if self.settings_text is not None:
                self.settings_path.parent.mkdir()
                self.settings_path.write_text(self.settings_text, encoding="utf-8")
            self.stderr_file = open(self.root / "stderr.txt", "w+b")
        except BaseException:
            shutil.rmtree(self.root, ignore_errors=True)
            raise
        return self

    def __exit__(self, exc_type, *exc):
        ended_unasked = exc_type is None and self._ended_unasked()
        if self.process is not None:
            end_group(self.process)
        if exc_type is not None or ended_unasked:
            print(f"program's stderr:\n{self.stderr_text()}", file=sys.stderr)
        self.stderr_file.close()
        shutil.rmtree(self.root, ignore_errors=True)
        if ended_unasked:
            raise AssertionError(f"the program ended unasked: it {describe_status(self.process)}")

    def _ended_unasked(self):
        """Whether the program ended although no step waited for its exit.

        A scenario that does not end the program leaves it running, so an exit
        there is a crash or a quit nobody asked for.
        """
        return (self.process is not None and not self.exit_awaited
                and self.process.poll() is not None)

    def env(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
        env.update(HOME=str(self.home), XDG_CONFIG_HOME=str(self.config),
                   XDG_RUNTIME_DIR=str(self.root / "runtime"), LANG="C.UTF-8")
        if self.server is not None:
            env.update(self.server.environment())
        env.update(self.extra_env)
        return env

    def command(self):
        return [str(self.program)]

    def run_command_line(self, *arguments, display=None):
        """Runs the program with these arguments to its end, with no display
        unless `display` gives its variables; the completed process."""
        env = {name: value for name, value in self.env().items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(display or {})
        return subprocess.run([*self.command(), *arguments], env=env,
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=STEP_TIMEOUT)

    def launch(self):
        """Starts the program, once more after it has exited."""
        if self.process is not None and self.process.poll() is None:
            raise RuntimeError("the program is still running")
        self.exit_awaited = False
        self.process = subprocess.Popen(self.command(), env=self.env(),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr_file, start_new_session=True)

    def check_running(self, awaited):
        """Fails at once when the program has ended before what a step awaits."""
        if self.process.poll() is not None:
            raise RuntimeError(f"the program {describe_status(self.process)} before {awaited}")

    def start(self):
        """Starts the program and waits for its window."""
        self.launch()

        def main_window():
            self.check_running("showing its window")
            found = self.server.visible_top_levels(MAIN_TITLE)
            return found[0] if found else None

        self.main = wait_until("main window", main_window, timeout=START_TIMEOUT)
        window_class = self.main.get_wm_class()
        if window_class is None or self.WINDOW_CLASS not in window_class:
            raise AssertionError(f"main window's WM_CLASS {window_class!r} does not name "
                                 f"{self.WINDOW_CLASS}")
        self.server.wait_for_stable_picture(self.main)

    def stderr_text(self):
        self.stderr_file.seek(0)
        text = self.stderr_file.read().decode(errors="replace")
        self.stderr_file.seek(0, os.SEEK_END)
        return text

    def wait_exit(self):
        """Waits for the program to end, as asked by a close or a signal: with status 0."""
        try:
            self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise TimeoutError(f"the program did not exit within {STEP_TIMEOUT} s") from None
        self.exit_awaited = True
        if self.process.returncode != 0:
            raise AssertionError(f"the program {describe_status(self.process)}, expected status 0")

    def close(self):
        self.server.request_close(self.main)
        self.wait_exit()

    def terminate(self, signal_number):
        self.process.send_signal(signal_number)
        self.wait_exit()

    def settings(self):
        return read_settings(self.settings_path)

    def wait_for_settings(self, what, predicate):
        """Polls the settings file, written whole by a rename, until predicate holds."""
        return wait_until(what, lambda: self.settings_path.is_file()
                          and predicate(self.settings()))

    def wait_for_new_window(self, what, timeout=STEP_TIMEOUT):
        """The one top-level window besides the main window, once it is painted."""
        def new_window():
            others = [window for window in self.server.visible_top_levels()
                      if window.id != self.main.id]
            return others[0] if len(others) == 1 else None

        window = wait_until(what, new_window, timeout=timeout)
        self.server.wait_for_stable_picture(window)
        return window

    def wait_for_box(self, timeout=STEP_TIMEOUT):
        """The next message box: a new top-level window with the program's caption."""
        box = self.wait_for_new_window("message box", timeout)
        caption = box.get_wm_name()
        if caption != BOX_CAPTION:
            raise AssertionError(f"message box caption {caption!r}, expected {BOX_CAPTION!r}")
        return box

    def confirm_after_dialog(self):
        """Enter in the main window right after a picker or browser has closed.

        With no window manager, the focus is handed back by hand; the toolkit
        may see a key before it has taken that focus in and drop it, so Enter
        is pressed again until the confirmation box is there.
        """
        self.server.hand_focus(self.main)
        for _ in range(KEY_RETRIES):
            self.server.press(self.main, "Return")
            try:
                return self.wait_for_box(timeout=RETRY_WAIT)
            except TimeoutError:
                continue
        return self.wait_for_box()

    def wait_for_dialog(self, title):
        """The next dialog, a picker or the folder browser, by its title."""
        dialog = self.wait_for_new_window(f"dialog {title!r}")
        if self.server.title(dialog) != title:
            raise AssertionError(f"dialog title {self.server.title(dialog)!r}, expected {title!r}")
        return dialog

    def answer(self, box, key):
        self.server.press(box, key)
        wait_until("closing of the window",
                   lambda: box.id not in {w.id for w in self.server.visible_top_levels()})

    def url_edit_point(self, slot):
        """A point inside the URL edit of a link slot on the link page, counted
        from the bottom, since slot 1 may hold text; slots 2 to 13 must be empty."""
        x, edits = url_edits(*self.server.pixels(self.main))
        top, bottom = edits[len(edits) - 1 - (SLOT_COUNT - slot)]
        return x, (top + bottom) // 2

    def name_edit_point(self, slot):
        """A point inside the name edit of a link slot, level with its URL edit,
        in the right-hand column."""
        _, y = self.url_edit_point(slot)
        return self.main.get_geometry().width * 3 // 4, y

    def type_slot(self, slot, url, name):
        """Types into an empty link slot: its URL edit, then Tab to its name."""
        self.server.click(self.main, *self.url_edit_point(slot))
        self.server.type_text(self.main, url)
        self.server.press(self.main, "Tab")
        self.server.type_text(self.main, name)

    def show_detail_page(self):
        """Clicks the detail tab and waits for the page: its link labels are drawn."""
        self.server.click(self.main, *DETAIL_TAB_POINT)
        wait_until("link labels of the detail page",
                   lambda: color_pixels(*self.server.pixels(self.main), MAIL_LABEL, LINK_BLUE))

    def hover_home_page_label(self):
        """Moves the pointer beside the labels, then onto the home-page text,
        and waits for its hover look. The first move sets the label at rest,
        so that the second repaints it: the program must see them apart."""
        self.server.move_pointer(self.main, *BESIDE_LABELS_POINT)
        self.server.sync_with(self.main)
        self.server.move_pointer(self.main, *centre(HOME_PAGE_LABEL))
        wait_until("hover look of the home-page label",
                   lambda: color_pixels(*self.server.pixels(self.main), HOME_PAGE_LABEL,
                                        HOVER_CYAN))

    def user_files(self):
        """Every file in HOME and the config folder, as paths from the run's folder."""
        return sorted(str(path.relative_to(self.root)) for folder in (self.home, self.config)
                      for path in folder.rglob("*") if not path.is_dir())
