"""The keys a page switch saves: leaving the link page, the slots; leaving
the detail page, the colours, the folder and the size, but not STYLE_CHECK,
which only the close saves."""

from saved_settings import ADDRESS, COLOR, FONT, NICKNAME, STATE

LINK_GROUP = (ADDRESS, NICKNAME)
STYLE_GROUP = (COLOR, (STATE, ["SAVE_FOLDER"]), FONT)


def only(expected, *sections_and_keys):
    """The part of expected that the given sections, or (section, keys), hold."""
    part = {}
    for entry in sections_and_keys:
        section, keys = entry if isinstance(entry, tuple) else (entry, expected[entry])
        part.setdefault(section, {}).update({key: expected[section][key] for key in keys})
    return part
