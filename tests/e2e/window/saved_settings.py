"""What a close writes to the settings file, starting from no file at all."""

ADDRESS = "KOBARRA ORLENTA-ADDRESS"
NICKNAME = "KOBARRA ORLENTA-NICKNAME"
COLOR = "KOBARRA ORLENTA-COLOR"
STATE = "KOBARRA ORLENTA-STATE"
FONT = "KOBARRA ORLENTA-FONT"

SLOTS = range(1, 14)
HOME_PAGE_NAME = "製作者サイト"


def name_of_title(title):
    """A title from outside as a name slot holds it: the HTML that shows it."""
    return (title.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def saved_by_close(home_page, output_folder, typed_slots, style_check):
    """Every key a close writes: the defaults, with the typed slots {n: (url, name)}.

    The font face is missing: only the font command writes it.
    """
    urls = {f"URL-{n}": "" for n in SLOTS}
    names = {f"NAME-{n}": "" for n in SLOTS}
    urls["URL-1"], names["NAME-1"] = home_page, HOME_PAGE_NAME
    for slot, (url, name) in typed_slots.items():
        urls[f"URL-{slot}"], names[f"NAME-{slot}"] = url, name
    return {
        ADDRESS: urls,
        NICKNAME: names,
        COLOR: {"HOVER": "FF0000", "BACKCOLOR": "FFFFFF", "LINK": "0000FF", "VISITED": "00FFFF",
                "ACTIVE": "000000"},
        STATE: {"SAVE_FOLDER": output_folder, "STYLE_CHECK": str(style_check)},
        FONT: {"FONT-SIZE": "5"},
    }


def differences(actual, expected):
    """Readable lines for every key that is missing, extra or different."""
    lines = []
    for section in sorted(set(actual) | set(expected)):
        have, want = actual.get(section, {}), expected.get(section, {})
        for key in sorted(set(have) | set(want)):
            got, wanted = have.get(key), want.get(key)
            if got != wanted:
                lines.append(f"[{section}] {key}: got {got!r}, expected {wanted!r}")
    return lines


def check_saved(actual, expected):
    lines = differences(actual, expected)
    if lines:
        raise AssertionError("settings file differs:\n  " + "\n  ".join(lines))
