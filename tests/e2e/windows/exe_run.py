"""One run of the real orlenta.exe under Wine, in the shared Wine session: a
copy of the executable in a folder of its own, where its settings file
appears, as on Windows.

Everything on disk is in the ANSI code page, 932 under the session's
Japanese locale. Wine reaches the Unix files through drive Z:.
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path
from urllib.parse import quote

from harness import STEP_TIMEOUT, wait_until
from orlenta_run import BOX_CAPTION, MAIN_TITLE, OrlentaRun

CODE_PAGE = "cp932"
DEFAULT_OUTPUT_FOLDER = "C:\\windows\\Web\\Wallpaper\\"
# The control of a message box that holds its text.
BOX_TEXT_ID = 0xFFFF
CONFIRMATION = "上記の設定で指定フォルダに\nＨＴＭＬファイルを製作します。"
COMPLETION = "製作しました！！"
# Slot 1's URL edit, the first control of the link page.
URL_EDIT_1 = 1003
# The link page's tab, left of the detail page's in the tab control at (6, 5), 333 wide.
LINK_TAB_POINT = (6 + 333 // 4, 5 + 10)


def windows_path(path):
    """A Unix path as a Windows program under Wine names it."""
    return "Z:" + str(path).replace("/", "\\")


def c_drive_path(session, windows_name):
    """The Unix path of a name on drive C: of the session's prefix."""
    relative = windows_name.removeprefix("C:\\").rstrip("\\").replace("\\", "/")
    return session.c_drive() / relative


def file_drop(path):
    """A file dragged from a file manager."""
    return {"text/uri-list": f"file://{quote(str(path))}\r\n".encode()}


def beside_the_edits(controls):
    """A point on the link page's tab control that no other control covers."""
    tab = controls[1000].rect
    others = [c.rect for c in controls.values() if c.visible and c.id != 1000]
    for y in range(tab[3] - 4, tab[1], -4):
        for x in range(tab[0] + 4, tab[2], 4):
            if not any(left <= x < right and top <= y < bottom
                       for left, top, right, bottom in others):
                return x, y
    raise AssertionError("the tab control has no point free of other controls")


def linux_page(writer, settings_text):
    """The page the Linux build writes for these settings, given as text, in code page 932."""
    if not Path(writer).is_file():
        raise AssertionError(f"no Linux page writer at {writer}: scripts/test-windows.sh builds it")
    with tempfile.TemporaryDirectory(prefix="orlenta-linux-page-") as folder:
        settings = Path(folder) / "settings.ini"
        settings.write_text(settings_text, encoding="utf-8")
        subprocess.run([writer, str(settings), folder], check=True, timeout=STEP_TIMEOUT)
        return (Path(folder) / "desk.htm").read_bytes().decode("utf-8").encode(CODE_PAGE)


def check_page(path, expected):
    if not path.is_file():
        raise AssertionError(f"no page at {path}")
    written = path.read_bytes()
    if written != expected:
        raise AssertionError(f"the page differs from the Linux page in code page 932:\n"
                             f"written  {written!r}\nexpected {expected!r}")


def parse_settings(data, codec=CODE_PAGE):
    """Settings file bytes as {section: {key: value}}, names as written."""
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read_string(data.decode(codec))
    return {section: dict(parser[section]) for section in parser.sections()}


@dataclass
class Control:
    id: int
    class_name: str
    visible: bool
    checked: bool
    rect: tuple  # (left, top, right, bottom) in the window's pixels
    text: str

    def centre(self):
        left, top, right, bottom = self.rect
        return (left + right) // 2, (top + bottom) // 2


@dataclass
class Accessible:
    """What a control's accessible object answers; None for a text it does not give."""
    role: int
    state: int
    name: str
    value: str
    description: str
    default_action: str


def probe_text(field):
    return None if field == "-" else bytes.fromhex(field).decode("utf-8")


def parse_probe(output):
    """window_probe's lines as a list of windows, each {control ID: Control or
    Accessible}, or {"focus": control ID}."""
    windows = []
    for line in output.splitlines():
        kind, *fields = line.split("\t")
        if kind == "window":
            windows.append({})
        elif kind == "control":
            control_id, class_name, visible, checked, *rect, text = fields
            windows[-1][int(control_id)] = Control(
                int(control_id), class_name, visible == "1", checked == "1",
                tuple(map(int, rect)), probe_text(text))
        elif kind == "focus":
            windows[-1]["focus"] = int(fields[0])
        elif kind == "accessible":
            control_id, role, state, *texts = fields
            windows[-1][int(control_id)] = Accessible(int(role), int(state),
                                                      *map(probe_text, texts))
    return windows


class ExeRun(OrlentaRun):
    WINDOW_CLASS = "orlenta.exe"

    def __init__(self, session, program, probe, settings=None, folder_name="program",
                 locale=None, extra_env=None):
        """session is the WineDisplay; probe the window_probe executable;
        settings the bytes of a settings file beside the executable, if any;
        locale the Unix locale whose code page and display language the run
        has, if not the session's Japanese one; extra_env more variables for
        the program."""
        super().__init__(session, program, extra_env=extra_env)
        self.probe = probe
        self.settings_bytes = settings
        self.folder_name = folder_name
        self.locale = locale

    def __enter__(self):
        self.root = Path(tempfile.mkdtemp(prefix="orlenta-wine-"))
        try:
            self.folder = self.root / self.folder_name
            self.folder.mkdir()
            self.exe = self.folder / self.program.name
            shutil.copyfile(self.program, self.exe)
            # The executable's path with its last three characters replaced by "ini".
            self.settings_path = self.folder / f"{self.program.name[:-3]}ini"
            if self.settings_bytes is not None:
                self.settings_path.write_bytes(self.settings_bytes)
            self.stderr_file = open(self.root / "stderr.txt", "w+b")
        except BaseException:
            shutil.rmtree(self.root, ignore_errors=True)
            raise
        return self

    def env(self):
        # Wine keeps its font cache in HOME; the session's display replaces any other.
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(self.server.environment())
        if self.locale is not None:
            env["ORLENTA_WINE_LOCALE"] = self.locale
        env.update(self.extra_env)
        return env

    def command(self):
        return self.server.wine_command(self.exe)

    def settings(self):
        return parse_settings(self.settings_path.read_bytes())

    def windows_folder(self, name):
        """A folder of the run, made, and its Windows name with the final backslash."""
        folder = self.root / name
        folder.mkdir()
        return folder, windows_path(folder) + "\\"

    def controls(self, title, *question):
        """The controls of each visible window with this title, as window_probe
        reads them; the question, if any, is window_probe's option and its IDs."""
        command = self.server.wine_command(self.probe, *question[:1], title, *question[1:])
        result = subprocess.run(command, env=self.env(),
                                stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=STEP_TIMEOUT)
        if result.returncode != 0:
            print(result.stderr.decode(errors="replace"), file=sys.stderr)
            raise RuntimeError(f"window_probe exited with status {result.returncode}")
        return parse_probe(result.stdout.decode("ascii"))

    def only_window(self, title, *question):
        windows = self.controls(title, *question)
        if len(windows) != 1:
            raise AssertionError(f"{len(windows)} windows titled {title!r}, expected one")
        return windows[0]

    def main_controls(self):
        return self.only_window(MAIN_TITLE)

    def focused_control(self):
        """The ID of the main window's control with the keyboard focus; 0 for none."""
        return self.only_window(MAIN_TITLE, "--focus")["focus"]

    def accessible(self, *control_ids):
        """{ID: Accessible} of the main window's controls, read from another process."""
        return self.only_window(MAIN_TITLE, "--accessible", *map(str, control_ids))

    def box_text(self):
        """The text of the one message box open, its lines split at line feeds."""
        return self.only_window(BOX_CAPTION)[BOX_TEXT_ID].text.replace("\r\n", "\n")

    def check_owned(self, window, what):
        """Fails unless the window is owned by the main window."""
        owner = window.get_wm_transient_for()
        if owner is None or owner.id != self.main.id:
            raise AssertionError(f"{what} is owned by {None if owner is None else owner.id}, "
                                 f"not by the main window {self.main.id}")

    def wait_for_system_dialog(self, what):
        """The next window besides the main window, owned by it: a picker or the
        folder browser."""
        dialog = self.wait_for_new_window(what)
        self.check_owned(dialog, what)
        return dialog

    def expect_box(self, text):
        """The next message box, owned by the main window, which must say text."""
        box = self.wait_for_box()
        self.check_owned(box, f"the box {text!r}")
        shown = self.box_text()
        if shown != text:
            raise AssertionError(f"the box says {shown!r}, expected {text!r}")
        return box

    def generate(self):
        """Enter, Yes in the confirmation and OK in the completion box: a page written."""
        self.server.press(self.main, "Return")
        self.answer(self.expect_box(CONFIRMATION), "y")
        self.answer(self.expect_box(COMPLETION), "Return")

    def show_link_page(self):
        self.server.click(self.main, *LINK_TAB_POINT)
        wait_until("link page", lambda: self.main_controls()[URL_EDIT_1].visible)
