#!/usr/bin/python3
"""The program under a system code page other than 932: its own texts show
as under 932, whatever the code page, and the settings file and the page are
in the code page, where literals and values share it.

The window's texts, every control of both pages, are read back and compared
with the same program's under 932; the tabs fit without scroll arrows. The
confirmation and completion boxes say their texts exactly. After the close
the settings file and the page decode strictly in the code page: the default
name is there as its characters, or, where the code page lacks them, as
numeric character references, which the page shows as the characters. The
page's face is the design's default where the code page spells it, else the
same font's Latin name.

usage: code_pages.py <session> <orlenta.exe> <window_probe.exe> <locale> <Python codec>
"""

import sys

from exe_run import ExeRun, parse_settings
from harness import run_test
from wine_session import WineDisplay

DEFAULT_NAME = "製作者サイト"
DEFAULT_FACE = "ＭＳ 明朝"
LATIN_FACE = "MS Mincho"
SPINNER_CLASS = "msctls_updown32"


def can_spell(text, codec):
    try:
        text.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


def as_html(text, codec):
    """The text as a name holds it in the code page."""
    return "".join(c if can_spell(c, codec) else f"&#{ord(c)};" for c in text)


def shown_texts(run):
    return {control_id: control.text for control_id, control in run.main_controls().items()}


def texts_under_932(session, program, probe, settings):
    with ExeRun(session, program, probe, settings=settings) as run:
        run.start()
        texts = shown_texts(run)
        run.close()
    return texts


def check_window(run, reference):
    differing = {control_id: (text, reference.get(control_id))
                 for control_id, text in shown_texts(run).items()
                 if text != reference.get(control_id)}
    if differing or len(shown_texts(run)) != len(reference):
        raise AssertionError(f"texts shown otherwise than under 932 (shown, under 932): "
                             f"{differing!r}")
    spinners = [c for c in run.main_controls().values()
                if c.class_name.lower() == SPINNER_CLASS]
    if len(spinners) != 1:
        raise AssertionError(f"{len(spinners)} spinners: the tabs overflow into scroll arrows")


def check_files(run, page_path, codec, face):
    name = as_html(DEFAULT_NAME, codec)
    # Strict decoding: a byte of another encoding fails here.
    settings = parse_settings(run.settings_path.read_bytes(), codec)
    stored = settings["KOBARRA ORLENTA-NICKNAME"]["NAME-1"]
    if stored != name:
        raise AssertionError(f"the settings file holds the name {stored!r}, expected {name!r}")
    page = page_path.read_bytes().decode(codec)
    for expected in (f'<FONT FACE="{face}" SIZE=5>', f" TARGET=\"_self\">{name}</A>"):
        if expected not in page:
            raise AssertionError(f"the page lacks {expected!r}:\n{page}")


def main():
    session_state, program, probe, locale, codec = sys.argv[1:6]
    face = DEFAULT_FACE if can_spell(DEFAULT_FACE, codec) else LATIN_FACE
    with WineDisplay(session_state) as session:
        # Wine takes the display language from the same locale as the code
        # page; the texts compared are the Japanese ones.
        with ExeRun(session, program, probe, locale=locale,
                    extra_env={"ORLENTA_LANGUAGE": "ja"}) as run:
            output, output_name = run.windows_folder("out")
            # ASCII, the same bytes in every code page.
            settings = f"[KOBARRA ORLENTA-STATE]\r\nSAVE_FOLDER={output_name}\r\n".encode("ascii")
            reference = texts_under_932(session, program, probe, settings)
            run.settings_path.write_bytes(settings)
            run.start()
            check_window(run, reference)
            run.generate()
            run.close()
            check_files(run, output / "desk.htm", codec, face)


if __name__ == "__main__":
    run_test(main)
