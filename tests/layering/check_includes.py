#!/usr/bin/python3
"""Fails when a project file includes a header of a library its target does
not link.

usage: check_includes.py <targets.json> <source folder>

targets.json is what tests/layering/includes.cmake writes at configure time:
for each target its type, source folder, sources and link libraries as the
build declares them (a folder may be given relative to the source folder).
Each file belongs to one target: a source to the target
whose folder holds it most nearly, a header to the target of its source of the
same name, else to the target that owns most of its folder's sources. A file
may include what its own target links, directly or through the public links
of what it links; a file of no target (test support, generated headers) is
not checked, and neither is an include that names no file of the tree.
"""

import collections
import json
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# The places a project include is looked up, after the including file's folder.
INCLUDE_ROOTS = ("", "tests")
HEADER_SUFFIXES = (".h",)
SOURCE_SUFFIXES = (".cpp", ".h")


def linked_names(values, targets):
    """The targets a link property names, inside generator expressions too."""
    names = []
    for value in values:
        names.extend(name for name in re.split(r"[<>:,$\s]+", value) if name in targets)
    return names


def allowed_targets(name, targets):
    """name, what it links, and what those pass on through their public links."""
    passed_on = {}

    def interface(target):
        if target not in passed_on:
            passed_on[target] = {target}
            for linked in linked_names(targets[target]["interface"], targets):
                passed_on[target] |= interface(linked)
        return passed_on[target]

    allowed = {name}
    for linked in linked_names(targets[name]["links"], targets):
        allowed |= interface(linked)
    return allowed


def target_folder(target, root):
    return (root / target["folder"]).resolve()


def project_sources(target, root):
    folder = target_folder(target, root)
    files = []
    for source in target["sources"]:
        if "$<" in source:
            continue
        path = Path(source) if Path(source).is_absolute() else folder / source
        path = path.resolve()
        if path.suffix in SOURCE_SUFFIXES and path.is_file() and root in path.parents:
            files.append(path)
    return files


def home_targets(targets, root):
    """Each source file's own target: the one whose folder holds it most nearly."""
    candidates = collections.defaultdict(list)
    for name, target in targets.items():
        for path in project_sources(target, root):
            folder = target_folder(target, root)
            if folder == path.parent or folder in path.parents:
                candidates[path].append((len(folder.parts), name))
    return {path: max(found)[1] for path, found in candidates.items()}


def owners(targets, root):
    """Every project file that belongs to a target, sources and headers."""
    homes = home_targets(targets, root)
    by_folder = collections.defaultdict(collections.Counter)
    for path, name in homes.items():
        by_folder[path.parent][name] += 1
    owned = dict(homes)
    for folder, counts in by_folder.items():
        for header in folder.iterdir():
            if header.suffix not in HEADER_SUFFIXES or header in owned:
                continue
            twin = header.with_suffix(".cpp")
            owned[header] = homes.get(twin, counts.most_common(1)[0][0])
    return owned


def resolve_include(included, including, root):
    for base in [including.parent] + [root / sub for sub in INCLUDE_ROOTS]:
        path = (base / included).resolve()
        if path.is_file() and root in path.parents:
            return path
    return None


def violations(targets, root):
    owned = owners(targets, root)
    allowed = {name: allowed_targets(name, targets) for name in set(owned.values())}
    found = []
    for path, name in sorted(owned.items()):
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            target_path = resolve_include(included, path, root)
            if target_path is None or target_path not in owned:
                continue
            other = owned[target_path]
            if other not in allowed[name]:
                found.append(f"{path.relative_to(root)} ({name}) includes {included} ({other}), "
                             f"which {name} does not link")
    return found


def main():
    targets_file, source_folder = sys.argv[1:3]
    targets = json.loads(Path(targets_file).read_text())
    root = Path(source_folder).resolve()
    found = violations(targets, root)
    for line in found:
        print(line)
    if found:
        return 1
    print(f"every include of {len(targets)} targets is of a library its target links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
