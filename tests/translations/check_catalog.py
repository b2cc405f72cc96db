#!/usr/bin/env python3
"""Every Japanese text in the program's sources has its English in the
catalog, and the catalog holds nothing else: each entry is a text the code
shows, translated, with the same placeholders and no Japanese left.

Usage: check_catalog.py CATALOG SOURCE_ROOT FOLDER..."""

import pathlib
import re
import sys

# Japanese texts that are no interface text, so stay in every language.
KEPT = {
    "製作者サイト": "the first slot's default name: it goes into the settings and the page",
    "ＭＳ 明朝": "a font face, stored in the settings",
    "ＭＳ Ｐゴシック": "a font face",
    "ＭＳ ゴシック": "a font face",
    "ＭＳ Ｐ明朝": "a font face",
}

JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff00-\uffef]")
PLACEHOLDER = re.compile(r"%[1-9]")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'", "0": "\0"}

# A literal (optionally L, u8, u or U), a raw literal, a character literal,
# or a comment; what lies between two literals decides whether they join.
TOKEN = re.compile(
    r'(?P<raw>(?:L|u8|u|U)?R"(?P<delim>[^(\s]*)\((?P<rawtext>.*?)\)(?P=delim)")'
    r'|(?P<string>(?:L|u8|u|U)?"(?P<text>(?:[^"\\\n]|\\.)*)")'
    r"|(?P<char>'(?:[^'\\\n]|\\.)*')"
    r"|(?P<comment>//[^\n]*|/\*.*?\*/)",
    re.S)


def unescape(text):
    out = bytearray()
    at = 0
    while at < len(text):
        c = text[at]
        if c == "\\" and at + 1 < len(text):
            nxt = text[at + 1]
            if nxt == "x":
                digits = re.match(r"[0-9a-fA-F]+", text[at + 2:]).group()
                out.append(int(digits, 16) & 0xFF)
                at += 2 + len(digits)
                continue
            out += ESCAPES.get(nxt, nxt).encode()
            at += 2
            continue
        out += c.encode()
        at += 1
    return bytes(out)


def literals(source):
    """The source's string literals, adjacent ones joined, as text."""
    found = []
    pieces = None
    last_end = 0
    for match in TOKEN.finditer(source):
        if match.group("comment") or match.group("char"):
            continue
        joined = pieces is not None and source[last_end:match.start()].strip() == ""
        if match.group("raw"):
            piece = match.group("rawtext").encode()
        else:
            piece = unescape(match.group("text"))
        if joined:
            pieces += piece
        else:
            if pieces is not None:
                found.append(pieces)
            pieces = piece
        last_end = match.end()
    if pieces is not None:
        found.append(pieces)
    texts = []
    for raw in found:
        try:
            texts.append(raw.decode("utf-8"))
        except UnicodeDecodeError:
            pass  # bytes of a code page, never an interface text
    return texts


def read_catalog(path):
    entries = {}
    key = None
    current = None
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line.startswith("msgid "):
            key, current = "id", {"id": "", "str": ""}
            entries.setdefault("__list__", []).append(current)
        elif line.startswith("msgstr "):
            key = "str"
        elif not line.startswith('"'):
            continue
        if key is not None and '"' in line:
            text = line[line.index('"') + 1:line.rindex('"')]
            current[key] += unescape(text).decode("utf-8")
    return [entry for entry in entries.get("__list__", []) if entry["id"]]


def main():
    catalog_path, root, *folders = sys.argv[1:]
    entries = read_catalog(pathlib.Path(catalog_path))
    problems = []
    catalog = {}
    for entry in entries:
        if entry["id"] in catalog:
            problems.append(f"twice in the catalog: {entry['id']!r}")
        catalog[entry["id"]] = entry["str"]
    shown = set()
    for folder in folders:
        for path in sorted((pathlib.Path(root) / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for text in literals(path.read_text(encoding="utf-8")):
                if not JAPANESE.search(text) or text in KEPT:
                    continue
                shown.add(text)
                if text not in catalog:
                    problems.append(f"{path.relative_to(root)}: no English for {text!r}")
    for japanese, english in catalog.items():
        if japanese not in shown:
            problems.append(f"the catalog translates a text the program no longer has: {japanese!r}")
        if not english.strip():
            problems.append(f"empty English for {japanese!r}")
        if JAPANESE.search(english):
            problems.append(f"Japanese left in the English for {japanese!r}: {english!r}")
        if sorted(PLACEHOLDER.findall(japanese)) != sorted(PLACEHOLDER.findall(english)):
            problems.append(f"placeholders differ: {japanese!r} / {english!r}")
    for problem in problems:
        print(problem)
    print(f"{len(shown)} Japanese texts, {len(catalog)} English entries, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
