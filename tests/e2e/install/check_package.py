#!/usr/bin/python3
"""Builds the Debian package with cpack, checks it with lintian, checks that
its dependencies name the linked libraries and what the program needs without
linking it, unpacks it, checks its icons, and validates its desktop entry and
metainfo.

usage: check_package.py <build folder> <output folder> <metainfo id>
The package is unpacked into <output folder>/root for the installed-program test.
"""

import shutil
import subprocess
import sys
from pathlib import Path

STEP_TIMEOUT = 240
# What the program needs at run time but does not link.
RUN_TIME_PACKAGES = ("qt6-translations-l10n", "qt6-wayland", "fonts-ipafont-gothic", "xdg-utils")
# The icon theme: the pictures in the sizes they are drawn in, the vectors for
# every other size.
ICONS = {"16x16/apps/orlenta.png", "32x32/apps/orlenta.png", "scalable/apps/orlenta.svg"}
# Found by dpkg-shlibdeps in the binary.
LINKED_PACKAGES = ("libc6", "libqt6core6", "libqt6widgets6", "libxcb1")


def run(*command, cwd=None):
    result = subprocess.run(command, cwd=cwd, capture_output=True, text=True,
                            timeout=STEP_TIMEOUT)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed with {result.returncode}:\n"
                             f"{result.stdout}{result.stderr}")
    return result.stdout


def main():
    build, output, app_id = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    run("cpack", "-G", "DEB", "-B", str(output), cwd=build)
    packages = list(output.glob("*.deb"))
    if len(packages) != 1:
        raise AssertionError(f"expected one package, found {packages}")
    package = packages[0]

    run("lintian", "--fail-on", "error,warning", str(package))

    depends = run("dpkg-deb", "--field", str(package), "Depends").strip()
    named = {item.split()[0] for item in depends.split(", ")}
    missing = [name for name in RUN_TIME_PACKAGES + LINKED_PACKAGES if name not in named]
    if missing:
        raise AssertionError(f"Depends: {depends} lacks {missing}")

    root = output / "root"
    run("dpkg-deb", "--extract", str(package), str(root))
    # It fails on errors only; its warnings and hints count here too.
    report = run("desktop-file-validate", root / "usr/share/applications/orlenta.desktop")
    if report.strip():
        raise AssertionError(f"desktop-file-validate: {report}")
    theme = root / "usr/share/icons/hicolor"
    icons = {str(path.relative_to(theme)) for path in theme.rglob("*") if path.is_file()}
    if icons != ICONS:
        raise AssertionError(f"icon theme {sorted(icons)}, expected {sorted(ICONS)}")
    run("appstreamcli", "validate", "--no-net", root / f"usr/share/metainfo/{app_id}.metainfo.xml")

    print(f"{package.name}: {package.stat().st_size} bytes")
    print(f"Depends: {depends}")
    print("ok")


if __name__ == "__main__":
    main()
