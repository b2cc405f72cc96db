"""What X shows of a window owned by another: a window manager keeps it above
its owner (WM_TRANSIENT_FOR), the toolkit centres it on its owner and gives it
its owner's icon (_NET_WM_ICON).
"""

from Xlib import X

# With no window manager to ask, the toolkit centres a window leaving room for
# a frame of 10 pixels left and 40 above; plus rounding.
CENTRE_TOLERANCE = (10 + 2, 40 + 2)


def frame(server, window):
    """(left, top, width, height) on the screen."""
    origin = window.translate_coords(server.connection.screen().root, 0, 0)
    geometry = window.get_geometry()
    return -origin.x, -origin.y, geometry.width, geometry.height


def icon(server, window):
    value = window.get_full_property(server.connection.intern_atom("_NET_WM_ICON"),
                                     X.AnyPropertyType)
    return None if value is None else bytes(value.value)


def move(server, window, x, y):
    """Moves a window as a user dragging it would, and waits until it is there."""
    server.xdotool("windowmove", "--sync", str(window.id), str(x), str(y))


def check_owned(server, window, owner, what):
    """Fails unless window is transient for owner, centred on it and wears its icon."""
    transient_for = window.get_wm_transient_for()
    if transient_for is None or transient_for.id != owner.id:
        found = None if transient_for is None else f"{transient_for.id:#x}"
        raise AssertionError(f"{what} is transient for {found}, not the main window "
                             f"{owner.id:#x}")
    left, top, width, height = frame(server, window)
    owner_left, owner_top, owner_width, owner_height = frame(server, owner)
    off_x = (left + width / 2) - (owner_left + owner_width / 2)
    off_y = (top + height / 2) - (owner_top + owner_height / 2)
    if abs(off_x) > CENTRE_TOLERANCE[0] or abs(off_y) > CENTRE_TOLERANCE[1]:
        raise AssertionError(f"{what} at {(left, top, width, height)} is not centred on the "
                             f"main window at {(owner_left, owner_top, owner_width, owner_height)}")
    owner_icon = icon(server, owner)
    if owner_icon is None:
        raise AssertionError("the main window has no icon")
    if icon(server, window) != owner_icon:
        raise AssertionError(f"{what} does not wear the main window's icon")
