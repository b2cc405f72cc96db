#!/usr/bin/python3
"""The new-tab and favicon check boxes of orlenta.exe: ticked, the close
writes NEWTAB_CHECK and FAVICON_CHECK and keeps the slots' icons in code
page 932; the next start ticks both boxes again, and Enter and Yes write the
page byte for byte as the Linux build writes it for the same settings,
re-encoded: every link in a new tab, the stored picture, the site's icon
for the others, nothing that is no picture.

usage: page_options.py <session> <orlenta.exe> <window_probe.exe> <Linux page writer>
"""

import sys

from exe_run import CODE_PAGE, ExeRun, check_page, linux_page
from harness import run_test
from orlenta_run import FAVICON_CHECK_POINT, NEWTAB_CHECK_POINT
from saved_settings import STATE
from wine_session import WineDisplay

NEWTAB_CHECK, FAVICON_CHECK = 1070, 1071
ICONS = "KOBARRA ORLENTA-ICONS"
PICTURE = ("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4"
           "z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC")
STORED_ICONS = {1: PICTURE, 3: "javascript:alert(1)"}


def settings_text(output_folder, state=""):
    return "\n".join([
        "[KOBARRA ORLENTA-ADDRESS]", "URL-1=https://www.example.jp/天気?地域=関東",
        "URL-2=http://news.example.jp:8080/トップ", "URL-3=https://evil.example/",
        "URL-4=file:///C:/メモ.txt",
        "[KOBARRA ORLENTA-NICKNAME]", "NAME-1=天気予報", "NAME-2=ニュース", "NAME-3=悪い",
        "NAME-4=ﾒﾓ帳",
        f"[{STATE}]", f"SAVE_FOLDER={output_folder}", *state.splitlines(),
        f"[{ICONS}]", *[f"ICON-{n}={icon}" for n, icon in STORED_ICONS.items()], ""])


def main():
    session_state, program, probe, page_writer = sys.argv[1:5]
    with WineDisplay(session_state) as session, ExeRun(session, program, probe) as run:
        output, output_name = run.windows_folder("出力先")
        run.settings_path.write_bytes(settings_text(output_name).encode(CODE_PAGE))

        run.start()
        run.show_detail_page()
        run.server.click(run.main, *NEWTAB_CHECK_POINT)
        run.server.click(run.main, *FAVICON_CHECK_POINT)
        run.close()
        settings = run.settings()
        state = settings[STATE]
        if (state.get("NEWTAB_CHECK"), state.get("FAVICON_CHECK")) != ("1", "1"):
            raise AssertionError(f"the close wrote the state {state}")
        if settings[ICONS] != {f"ICON-{n}": icon for n, icon in STORED_ICONS.items()}:
            raise AssertionError(f"the close changed the icons: {settings[ICONS]}")

        run.start()
        run.show_detail_page()
        controls = run.main_controls()
        unticked = [id for id in (NEWTAB_CHECK, FAVICON_CHECK) if not controls[id].checked]
        if unticked:
            raise AssertionError(f"the start left the check boxes {unticked} unticked")
        run.generate()
        run.close()
        expected = linux_page(page_writer,
                              settings_text(output_name, "NEWTAB_CHECK=1\nFAVICON_CHECK=1"))
        if b'TARGET="_blank"' not in expected or PICTURE.encode() not in expected:
            raise AssertionError(f"the Linux page has not the options on:\n{expected!r}")
        check_page(output / "desk.htm", expected)


if __name__ == "__main__":
    run_test(main)
