"""Types any Unicode text through XTEST.

xdotool maps a character missing from the keymap for one key press and unmaps
it at once; a client that reads the map after that sees nothing and drops the
character. Here a missing character is mapped to a spare key code and stays
mapped for the life of the server, so every client reads the same map.

Wine reads a changed map some time after the change is announced: a key of a
code mapped just before its press may reach it unread, and its character is
lost. A program under Wine is started only after prepare() has mapped what
will be typed into it.
"""

from Xlib import XK, X
from Xlib.ext import xtest


def is_spare_keysym(keysym):
    """No symbol, or a multimedia key of the vendor range: free for typing."""
    return keysym == 0 or 0x1008FF00 <= keysym <= 0x1008FFFF


def keysym_of(character):
    code = ord(character)
    return code if 0x20 <= code <= 0x7E else 0x01000000 | code


class UnicodeKeyboard:
    def __init__(self, connection):
        self.connection = connection
        self.mapped = {}
        self.shift = connection.keysym_to_keycode(XK.string_to_keysym("Shift_L"))

    def prepare(self, text):
        """Maps now every character of text that the keymap lacks."""
        for character in text:
            self.key_for(character)

    def type(self, text):
        for keycode, shifted in [self.key_for(character) for character in text]:
            if shifted:
                xtest.fake_input(self.connection, X.KeyPress, self.shift)
            xtest.fake_input(self.connection, X.KeyPress, keycode)
            xtest.fake_input(self.connection, X.KeyRelease, keycode)
            if shifted:
                xtest.fake_input(self.connection, X.KeyRelease, self.shift)
        self.connection.sync()

    def key_for(self, character):
        """The key code for a character and whether it needs Shift."""
        keysym = keysym_of(character)
        if keysym in self.mapped:
            return self.mapped[keysym], False
        # The connection's cached keymap is the one it was opened with, which
        # still holds: only spare codes are changed.
        for keycode, level in self.connection.keysym_to_keycodes(keysym):
            if level in (0, 1):
                return keycode, level == 1
        return self.map_to_spare(keysym, character), False

    def map_to_spare(self, keysym, character):
        first = self.connection.display.info.min_keycode
        count = self.connection.display.info.max_keycode - first + 1
        mapping = self.connection.get_keyboard_mapping(first, count)
        taken = set(self.mapped.values())
        spare = next((first + index for index, row in enumerate(mapping)
                      if first + index not in taken and all(map(is_spare_keysym, row))), None)
        if spare is None:
            raise RuntimeError(f"no spare key code left to type {character!r}")
        self.connection.change_keyboard_mapping(spare, [[keysym] * len(mapping[0])])
        self.connection.sync()
        self.mapped[keysym] = spare
        return spare
