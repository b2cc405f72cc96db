#!/usr/bin/python3
"""The window used with the keyboard alone, as a screen reader reads it, from
a first run:

- each of the page keys switches the page, saves the group a click on the
  tab saves and puts the focus on the new page's first control;
- Tab walks the detail page's controls in reading order and the tab row,
  once each, and comes back round; Shift+Tab walks them backwards;
- the reader gets the tab names, the size as a spin button's value it can
  set within the range, the colour codes as the buttons' descriptions and
  links it can press; Enter on a focused link opens its address too;
- Space ticks each check box, Enter there asks to generate, and the close
  saves the ticks and the size the reader set.

usage: keyboard_only.py <program> <home page URL> <mail address> <mail subject>
"""

import sys
import warnings
from urllib.parse import quote

from accessibility_bus import (AccessibilityBus, Atspi, children, descendants, focused, showing,
                               top_level)
from harness import run_test, wait_until
from installed_program import InstalledRun
from saved_settings import ADDRESS, COLOR, FONT, NICKNAME, STATE, check_saved, saved_by_close
from x_server import XServer

TAB_NAMES = ["リンク先設定画面", "詳細設定画面"]
DETAIL_TAB = ("page tab list", TAB_NAMES[1])
URL_1 = ("text", "URL 1")
BACKCOLOR = ("push button", "背景色")
STYLE_CHECK = ("check box", "スタイルシートの使用")
NEWTAB_CHECK = ("check box", "リンクを新しいタブで開く")
FAVICON_CHECK = ("check box", "ファビコンを表示")
SIZE = ("spin button", "フォントの大きさ")
HOME_PAGE_LINK = ("link", "作者のホームページ {}")
MAIL_LINK = ("link", "作者へのメール {}")
# From the tab row, in reading order; the font button names the default face.
DETAIL_CYCLE = [BACKCOLOR, ("push button", "リンク色"), ("push button", "訪問済み色"),
                ("push button", "現在選択の色"), STYLE_CHECK, ("push button", "Ｈｏｖｅｒ"),
                NEWTAB_CHECK, FAVICON_CHECK, SIZE, ("push button", "フォント選択: ＭＳ 明朝"),
                ("push button", "フォルダ選択"),
                ("push button", "指定フォルダに「desk.htm」を作ります。"),
                ("push button", "ブックマークの書き出し"), HOME_PAGE_LINK, MAIL_LINK, DETAIL_TAB]
# The colour buttons and the keys of the codes shown beside them.
COLOR_BUTTONS = [("背景色", "BACKCOLOR"), ("リンク色", "LINK"), ("訪問済み色", "VISITED"),
                 ("現在選択の色", "ACTIVE"), ("Ｈｏｖｅｒ", "HOVER")]
LINK_GROUP = {ADDRESS: [f"URL-{n}" for n in range(1, 14)],
              NICKNAME: [f"NAME-{n}" for n in range(1, 14)]}
STYLE_GROUP = {COLOR: [key for _, key in COLOR_BUTTONS], STATE: ["SAVE_FOLDER"],
               FONT: ["FONT-SIZE"]}
# (page it goes to, its first control, a control of the page left, the group
# that leaving that page saves)
DETAIL_PAGE = ("detail", BACKCOLOR, URL_1, LINK_GROUP)
LINK_PAGE = ("link", URL_1, BACKCOLOR, STYLE_GROUP)
SWITCHES = [("ctrl+Tab", DETAIL_PAGE), ("ctrl+Next", LINK_PAGE),
            ("ctrl+shift+Tab", DETAIL_PAGE), ("ctrl+Prior", LINK_PAGE)]
SIZE_RANGE = (1, 7)
FIRST_SIZE = 5
# (value a reader sets, value the control then holds): the range holds it.
SIZE_SETS = [(3, 3), (9, 7), (0, 1), (2, 2)]


def describe(node):
    return None if node is None else (node.get_role_name(), node.get_name())


def named(window, control):
    role, name = control
    nodes = [node for node in descendants(window)
             if (node.get_role_name(), node.get_name()) == (role, name)]
    if len(nodes) != 1:
        raise AssertionError(f"{len(nodes)} {role} named {name!r}, expected one")
    return nodes[0]


class Keyboard:
    """Keys pressed in the main window, with the focus read as a reader reads it."""

    def __init__(self, server, run, window):
        self.server, self.run, self.window = server, run, window

    def focus(self):
        return describe(focused(self.window))

    def wait_for_focus(self, control, what):
        wait_until(f"focus on {control} {what}", lambda: self.focus() == control)

    def press(self, key):
        """Presses a key that moves the focus; where the focus went."""
        before = self.focus()
        self.server.press(self.run.main, key)

        def moved():
            now = self.focus()
            return now if now not in (None, before) else None

        return wait_until(f"focus to move from {before} on {key}", moved)

    def walk(self, key, expected):
        for control in expected:
            reached = self.press(key)
            if reached != control:
                raise AssertionError(f"{key} reached {reached}, expected {control}")

    def tab_to(self, control):
        for _ in DETAIL_CYCLE:
            if self.press("Tab") == control:
                return
        raise AssertionError(f"a whole Tab cycle did not reach {control}")


def group_values(group, defaults):
    return {section: {key: defaults[section][key] for key in keys}
            for section, keys in group.items()}


def switch_pages(keyboard, run, window, defaults, keys, page):
    name, first, left, group = page
    # Each switch writes a file of its own, so that it holds that group alone.
    run.settings_path.unlink(missing_ok=True)
    keyboard.server.press(run.main, keys)
    keyboard.wait_for_focus(first, f"after {keys}")
    shown, hidden = named(window, first), named(window, left)
    wait_until(f"{first} shown and {left} hidden after {keys}",
               lambda: showing(shown) and not showing(hidden))
    run.wait_for_settings(f"settings saved by {keys}", lambda settings: True)
    try:
        check_saved(run.settings(), group_values(group, defaults))
    except AssertionError as error:
        raise AssertionError(f"{keys} to the {name} page: {error}") from None


def check_read_out(window, defaults):
    """What a reader gets besides the controls' names: tab names, the size's value and
    range, the colour buttons' descriptions."""
    tab_list = named(window, DETAIL_TAB)
    tabs = [node.get_name() for node in children(tab_list) if node.get_role_name() == "page tab"]
    if tabs != TAB_NAMES:
        raise AssertionError(f"tab names {tabs}, expected {TAB_NAMES}")

    size = named(window, SIZE)
    read = (Atspi.Value.get_current_value(size), Atspi.Value.get_minimum_value(size),
            Atspi.Value.get_maximum_value(size))
    if read != (FIRST_SIZE, *SIZE_RANGE):
        raise AssertionError(f"size value, minimum, maximum {read}, expected "
                             f"{(FIRST_SIZE, *SIZE_RANGE)}")

    codes = defaults[COLOR]
    for button, key in COLOR_BUTTONS:
        description = named(window, ("push button", button)).get_description()
        code = Atspi.Text.get_text(named(window, ("text", f"{button}のコード")), 0, -1)
        if not description == code == codes[key]:
            raise AssertionError(f"{button}: description {description!r}, code beside it "
                                 f"{code!r}, expected {codes[key]!r}")


def press_action(node):
    # The only spelling of the call this libatspi has, deprecated in its own bindings.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, index)
                 for index in range(Atspi.Action.get_n_actions(node))]
    if "Press" not in names:
        raise AssertionError(f"{describe(node)} has the actions {names}, no Press")
    Atspi.Action.do_action(node, names.index("Press"))


def opened_by(run, what, act):
    """The address the desktop's open got from act."""
    run.opened.unlink(missing_ok=True)
    act()
    wait_until(f"address opened by {what}", run.opened.is_file)
    return run.opened.read_text(encoding="utf-8").strip()


def main():
    program, home_page, mail_address, mail_subject = sys.argv[1:5]
    home_link = (HOME_PAGE_LINK[0], HOME_PAGE_LINK[1].format(home_page))
    mail_link = (MAIL_LINK[0], MAIL_LINK[1].format(mail_address))
    cycle = [{HOME_PAGE_LINK: home_link, MAIL_LINK: mail_link}.get(control, control)
             for control in DETAIL_CYCLE]
    links = [(home_link, home_page),
             (mail_link, f"mailto:{mail_address}?subject={quote(mail_subject, safe='')}")]

    with AccessibilityBus() as bus, XServer() as server, \
            InstalledRun(server, program, bus) as run:
        folder = f"{run.desktop_folder}/"
        defaults = saved_by_close(home_page, folder, {}, style_check=0)
        run.start()
        window = top_level(bus.application("orlenta"), "dialog")
        keyboard = Keyboard(server, run, window)
        keyboard.wait_for_focus(URL_1, "at the start")

        for keys, page in SWITCHES:
            switch_pages(keyboard, run, window, defaults, keys, page)
        switch_pages(keyboard, run, window, defaults, "ctrl+Tab", DETAIL_PAGE)

        keyboard.walk("shift+Tab", [DETAIL_TAB])
        keyboard.walk("Tab", cycle)
        keyboard.walk("shift+Tab", [*reversed(cycle[:-1]), DETAIL_TAB])

        check_read_out(window, defaults)
        for link, target in links:
            keyboard.tab_to(link)
            for what, act in [("Enter", lambda: server.press(run.main, "Return")),
                              ("Press", lambda: press_action(named(window, link)))]:
                opened = opened_by(run, f"{what} on {link}", act)
                if opened != target:
                    raise AssertionError(f"{what} on {link} opened {opened!r}, expected {target!r}")

        size = named(window, SIZE)
        for asked, held in SIZE_SETS:
            Atspi.Value.set_current_value(size, asked)
            wait_until(f"size {held} after the reader set {asked}",
                       lambda: Atspi.Value.get_current_value(size) == held)

        for box in (STYLE_CHECK, NEWTAB_CHECK, FAVICON_CHECK):
            keyboard.tab_to(box)
            server.press(run.main, "space")
            check_box = named(window, box)
            wait_until(f"ticked {box}",
                       lambda: check_box.get_state_set().contains(Atspi.StateType.CHECKED))
        server.press(run.main, "Return")
        run.answer(run.wait_for_box(), "n")
        run.close()

        if any(run.desktop_folder.iterdir()):
            raise AssertionError(f"declining to generate left {list(run.desktop_folder.iterdir())}")
        expected = saved_by_close(home_page, folder, {}, style_check=1)
        expected[FONT]["FONT-SIZE"] = str(SIZE_SETS[-1][1])
        expected[STATE].update(NEWTAB_CHECK="1", FAVICON_CHECK="1")
        check_saved(run.settings(), expected)


if __name__ == "__main__":
    run_test(main)
