"""The export of the command line imported by a real browser.

Writes a settings file, exports its links with `orlenta --export-bookmarks`,
starts headless Firefox ESR on a new profile told to import that file at its
start (browser.places.importBookmarksHTML, browser.bookmarks.file), and reads
the bookmarks back from the profile's places.sqlite: the filled rows in row
order, each with its URL and the title its name shows on the page.

Usage: import_in_firefox.py ORLENTA [--timeout SECONDS]
"""

import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

SETTINGS = """[KOBARRA ORLENTA-ADDRESS]\r
URL-1=https://one.example/?a=1&b=2\r
URL-3=https://three.example/\r
URL-4=https://four.example/\r
URL-13=https://thirteen.example/\r
[KOBARRA ORLENTA-NICKNAME]\r
NAME-1=日本語 &amp; 名前\r
NAME-2=名前だけ\r
NAME-3=<B>太字</B> の名前\r
NAME-4=\r
NAME-13=R&D\r
"""

EXPECTED = [
    ("https://one.example/?a=1&b=2", "日本語 & 名前"),
    ("https://three.example/", "太字 の名前"),
    ("https://four.example/", "https://four.example/"),
    ("https://thirteen.example/", "R&D"),
]

# The bookmarks of the menu folder, where an HTML file without folders goes.
QUERY = """SELECT p.url, b.title FROM moz_bookmarks b
           JOIN moz_places p ON b.fk = p.id
           JOIN moz_bookmarks parent ON b.parent = parent.id
           WHERE b.type = 1 AND parent.guid = 'menu________'
           ORDER BY b.position"""


def export(orlenta, work, settings=SETTINGS):
    """Exports the links of the settings, given as text, to a file in work: its path."""
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "orlenta"))
    with open(os.path.join(config, "orlenta", "orlenta.ini"), "w", encoding="utf-8",
              newline="") as settings_file:
        settings_file.write(settings)
    exported = os.path.join(work, "bookmarks.html")
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    env.pop("DISPLAY", None)
    run = subprocess.run([orlenta, "--export-bookmarks", exported], env=env,
                         capture_output=True, timeout=30)
    if run.returncode != 0 or run.stdout != (exported + "\n").encode():
        sys.exit(f"export: status {run.returncode}, out {run.stdout!r}, err {run.stderr!r}")
    return exported


def imported_bookmarks(profile, work):
    """The menu's bookmarks as the running browser has written them so far.

    A copy with its write-ahead log, since the browser holds the database."""
    places = os.path.join(profile, "places.sqlite")
    if not os.path.exists(places):
        return []
    copy = os.path.join(work, "copy.sqlite")
    for suffix in ("", "-wal"):
        if os.path.exists(places + suffix):
            shutil.copyfile(places + suffix, copy + suffix)
    try:
        with sqlite3.connect(copy) as db:
            return db.execute(QUERY).fetchall()
    except sqlite3.DatabaseError:
        return []
    finally:
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(copy + suffix):
                os.remove(copy + suffix)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("orlenta")
    parser.add_argument("--timeout", type=float, default=60)
    args = parser.parse_args()
    firefox = shutil.which("firefox-esr")
    if firefox is None:
        sys.exit("firefox-esr is missing: scripts/install-deps.sh installs it")
    with tempfile.TemporaryDirectory() as work:
        exported = export(os.path.abspath(args.orlenta), work)
        profile = os.path.join(work, "profile")
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            prefs.write('user_pref("browser.places.importBookmarksHTML", true);\n')
            prefs.write(f'user_pref("browser.bookmarks.file", "{exported}");\n')
        env = dict(os.environ, HOME=work, MOZ_HEADLESS="1")
        browser = subprocess.Popen(
            [firefox, "--headless", "--no-remote", "--profile", profile, "about:blank"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = []
        try:
            deadline = time.monotonic() + args.timeout
            # The import lands whole, in one transaction.
            while time.monotonic() < deadline and not found:
                time.sleep(0.5)
                found = imported_bookmarks(profile, work)
        finally:
            browser.terminate()
            try:
                browser.wait(timeout=20)
            except subprocess.TimeoutExpired:
                browser.kill()
                browser.wait()
        if found != EXPECTED:
            sys.exit(f"Firefox imported {found!r}, expected {EXPECTED!r}")
    print("Firefox imported the export's bookmarks in row order")


if __name__ == "__main__":
    main()
