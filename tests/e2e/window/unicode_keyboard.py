"""Types any Unicode text through XTEST.

xdotool maps a character missing from the keymap for one key press and unmaps
it at once; a client that reads the map after that sees nothing and drops the
character. Here a missing character is mapped to a spare key code and stays
mapped while the test that typed it runs, so every client reads the same map;
release() gives the codes back at its end. Wine gives each key code whose
symbol is no key of its layout one of about 30 spare virtual keys, and drops
the keys it has none left for: codes that stayed mapped from one test to the
next would use them up within a run.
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
        self.keysyms_per_code = 0
        self.shift = connection.keysym_to_keycode(XK.string_to_keysym("Shift_L"))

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
        self.keysyms_per_code = len(mapping[0])
        self.connection.change_keyboard_mapping(spare, [[keysym] * self.keysyms_per_code])
        self.connection.sync()
        self.mapped[keysym] = spare
        return spare

    def release(self):
        """Gives back the spare codes mapped here: no symbol on them again."""
        for keycode in self.mapped.values():
            self.connection.change_keyboard_mapping(keycode, [[0] * self.keysyms_per_code])
        self.connection.sync()
        self.mapped.clear()
