#!/usr/bin/python3
"""The program, the Debian package, its metainfo, changelog and manual page,
and the Windows resource, manifest and installer all name one version: the
one the program prints with --version.

usage: same_version.py <program> <build folder> <source folder>
"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def first(pattern, text, where):
    found = re.search(pattern, text, re.MULTILINE)
    if found is None:
        raise AssertionError(f"{where}: no version found by {pattern!r}")
    return found.group(1)


def configured(template, version):
    """The template as the build configures it with this version."""
    major, minor, patch = version.split(".")
    values = {"PROJECT_VERSION": version, "PROJECT_VERSION_MAJOR": major,
              "PROJECT_VERSION_MINOR": minor, "PROJECT_VERSION_PATCH": patch}
    return re.sub(r"@(PROJECT_VERSION\w*)@", lambda name: values[name.group(1)], template)


def main():
    program, build, source = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    printed = subprocess.run([program, "--version"], capture_output=True, text=True,
                             timeout=30, check=True).stdout
    version = first(r"^Orlenta Version (\d+\.\d+\.\d+)$", printed, "--version")

    packaging = build / "packaging"
    (metainfo,) = packaging.glob("*.metainfo.xml")
    releases = ElementTree.parse(metainfo).getroot().find("releases")
    resource = configured((source / "res/windows/orlenta.rc.in").read_text(), version)
    named = {
        "the package": first(r'^set\(CPACK_PACKAGE_VERSION "([^"]*)"\)',
                             (build / "CPackConfig.cmake").read_text(), "CPackConfig.cmake"),
        "the metainfo's newest release": releases[0].get("version"),
        "the changelog": first(r"^orlenta \(([^)]*)\)",
                               (packaging / "configured/changelog").read_text(), "changelog"),
        "the manual page": first(r'^\.TH .* "Orlenta ([^"]*)"',
                                 (packaging / "configured/orlenta.1").read_text(), "orlenta.1"),
        "the resource's file version": first(r'"FileVersion", "([^"]*)"', resource, "orlenta.rc"),
        "the resource's product version": first(r'"ProductVersion", "([^"]*)"', resource,
                                                "orlenta.rc"),
        "the resource's numbers": first(r"^FILEVERSION (\S+),0$", resource,
                                        "orlenta.rc").replace(",", "."),
        "the manifest": first(r'<assemblyIdentity type="win32" name="Orlenta" version="([^"]*)\.0"',
                              (source / "res/windows/orlenta.exe.manifest").read_text(),
                              "orlenta.exe.manifest"),
        "the installer's name": first(r"orlenta-\$\{(\w+)\}-setup\.exe",
                                      (source / "cmake/windows_packages.cmake").read_text(),
                                      "windows_packages.cmake").replace("PROJECT_VERSION", version),
    }
    wrong = {where: named_version for where, named_version in named.items()
             if named_version != version}
    if wrong:
        raise AssertionError(f"--version says {version}, but {wrong}")
    print(f"{version}: {', '.join(named)}")


if __name__ == "__main__":
    main()
