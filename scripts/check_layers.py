#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the layering of the sources and prints every include or link that breaks it.

  scripts/check_layers.py [--root DIR] [--rules layers,links,modal-hook,display-parts]

Rules:
  layers      A folder of src/ includes only its own folder and the folders below it:
                common < time < storage < search < display < editing | exchange | web < app < cli
              editing, exchange and web never include each other. A ui/ folder belongs to the
              folder it is in (display/ui is display).
  links       The same order for the libraries a src/ CMakeLists.txt names (vz_display_ui is display).
  modal-hook  The modal hook (TModalRunner.h, TModalHookScope.h) is included through a search/
              path only inside src/search; every other source (src/, tests/, bench/, fuzz/) takes it
              from where it lives for everyone.
  display-parts  The parts of the display (src/display outside ui/) reach the control through
              their context: only the control and the free functions that take a whole
              timeline (TtlRender, TtlSettingKeys) include TTimeLine.h.

Exits with 0 when every rule holds, 1 when one is broken, 2 on a bad argument.
"""

import argparse
import os
import re
import sys

LAYERS = [["common"], ["time"], ["storage"], ["search"], ["display"], ["editing", "exchange", "web"], ["app"], ["cli"]]
RANK = {folder: rank for rank, level in enumerate(LAYERS) for folder in level}
ORDER = " < ".join(" | ".join(level) for level in LAYERS)

MODAL_HOOK_HEADERS = {"TModalRunner.h", "TModalHookScope.h"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
CODE_FOLDERS = ("src", "tests", "bench", "fuzz")
ALL_RULES = ("layers", "links", "modal-hook", "display-parts")
CONTROL_HEADER = "TTimeLine.h"
CONTROL_USERS = {"TTimeLine", "TtlRender", "TtlSettingKeys"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
LIBRARY = re.compile(r"\bvz_([a-z]+?)(?:_ui)?\b")


def source_files(root, folder):
    top = os.path.join(root, folder)
    for base, dirs, files in os.walk(top):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def includes(path):
    """(line number, include text, quoted) of every #include of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(2).strip(), m.group(1) == '"'


def rel(root, path):
    return os.path.relpath(path, root).replace(os.sep, "/")


def src_folder(root, path):
    """The folder of src/ that holds `path` (None outside src/)."""
    parts = rel(root, path).split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "src" else None


def included_folder(root, path, text, quoted):
    """The folder of src/ an include reaches: a quoted path next to the file first, then src/."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(path), text))
        if os.path.isfile(beside):
            return src_folder(root, beside)
    first = text.split("/")[0]
    if "/" in text and os.path.isdir(os.path.join(root, "src", first)):
        return first
    return None


def may_use(user, used):
    return user == used or RANK[used] < RANK[user]


def unknown_folders(root):
    src = os.path.join(root, "src")
    found = []
    for name in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, name)) and name not in RANK and any(source_files(src, name)):
            found.append(f"src/{name}: a folder in no layer; add it to LAYERS in scripts/check_layers.py ({ORDER})")
    return found


def check_layers(root):
    problems = unknown_folders(root)
    for path in source_files(root, "src"):
        user = src_folder(root, path)
        if user not in RANK:
            continue
        for number, text, quoted in includes(path):
            used = included_folder(root, path, text, quoted)
            if used is None or used not in RANK or may_use(user, used):
                continue
            why = "the two never include each other" if RANK[used] == RANK[user] else f"{used} is above {user}"
            problems.append(f'{rel(root, path)}:{number}: includes "{text}": {user} may not include {used}, {why} ({ORDER})')
    return problems


def check_links(root):
    problems = []
    src = os.path.join(root, "src")
    for base, dirs, files in os.walk(src):
        dirs.sort()
        if "CMakeLists.txt" not in files:
            continue
        path = os.path.join(base, "CMakeLists.txt")
        user = src_folder(root, path)
        if user not in RANK:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                code = line.split("#", 1)[0]
                for m in LIBRARY.finditer(code):
                    used = m.group(1)
                    if used in RANK and not may_use(user, used):
                        problems.append(f"{rel(root, path)}:{number}: links {m.group(0)}: {user} may not use {used}, "
                                        f"which is not below it ({ORDER})")
    return problems


def check_modal_hook(root):
    problems = []
    for folder in CODE_FOLDERS:
        if not os.path.isdir(os.path.join(root, folder)):
            continue
        for path in source_files(root, folder):
            if src_folder(root, path) == "search":
                continue
            for number, text, _ in includes(path):
                parts = text.split("/")
                if parts[-1] in MODAL_HOOK_HEADERS and "search" in parts[:-1]:
                    problems.append(f'{rel(root, path)}:{number}: includes "{text}": the modal hook is not taken '
                                    "from search outside src/search")
    return problems


def check_display_parts(root):
    problems = []
    top = os.path.join(root, "src", "display")
    if not os.path.isdir(top):
        return problems
    for path in source_files(root, os.path.join("src", "display")):
        parts = rel(root, path).split("/")
        if len(parts) != 3 or os.path.splitext(parts[2])[0] in CONTROL_USERS:
            continue
        for number, text, _ in includes(path):
            if text.split("/")[-1] == CONTROL_HEADER:
                problems.append(f'{rel(root, path)}:{number}: includes "{text}": a display part reaches the '
                                "control through its TDisplayContext")
    return problems


CHECKS = {"layers": check_layers, "links": check_links, "modal-hook": check_modal_hook,
          "display-parts": check_display_parts}


def check(root, rules=ALL_RULES):
    problems = []
    for rule in rules:
        problems += CHECKS[rule](root)
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the layering of the sources.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the top folder of the sources (default: the one this script is in)")
    parser.add_argument("--rules", default=",".join(ALL_RULES),
                        help="the rules to check, separated by commas (default: %(default)s)")
    args = parser.parse_args(argv)
    rules = [r for r in args.rules.split(",") if r]
    wrong = [r for r in rules if r not in CHECKS]
    if wrong or not rules:
        parser.error(f"unknown rule {', '.join(wrong) or '(none given)'}; the rules are {', '.join(ALL_RULES)}")
    root = os.path.abspath(args.root)
    if not os.path.isdir(os.path.join(root, "src")):
        parser.error(f"{root} has no src folder")
    problems = check(root, rules)
    for line in problems:
        print(line)
    if problems:
        print(f"{len(problems)} include(s) or link(s) break the layering ({', '.join(rules)})", file=sys.stderr)
        return 1
    print(f"layering holds ({', '.join(rules)})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
