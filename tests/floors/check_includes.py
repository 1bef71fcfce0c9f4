#!/usr/bin/python3
"""Checks that every #include of the game's code reaches only down the
floors, as cmake/Floors.cmake lays them out, and prints file:line for each
one that does not. The plain floors include no Qt header at all.

Usage: check_includes.py SOURCE_FOLDER
Exit status 0 when every include keeps to the table, 1 otherwise.
"""

import os
import re
import sys

FOLDERS = ("platform", "rules", "games", "players", "shell")

# What each floor may include, besides the named headers below.
MAY_INCLUDE = {
    "platform": {"platform"},
    "platform_qt": {"platform", "platform_qt"},
    "rules": {"platform", "rules"},
    "games": {"platform", "rules", "games"},
    "core": {"platform", "rules", "games", "core"},
    "windows": {"platform", "platform_qt", "rules", "games", "core", "windows"},
    "run": {"platform", "platform_qt", "rules", "games", "core", "windows", "run"},
}
# The two value headers that GameState holds, open to the rules and the games.
VALUE_HEADERS = {"players/PlayerRecord.h", "shell/GameSettings.h"}
PLAIN = {"platform", "rules", "games", "core"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def floor_of(path):
    """The floor of a file given relative to the source folder, or None."""
    if path == "main.cpp":
        return "run"
    folder, _, name = path.partition("/")
    if folder not in FOLDERS or "/" in name:
        return None
    if folder == "platform":
        return "platform_qt" if name.startswith("Qt") else "platform"
    if name.startswith("frm"):
        return "windows"
    if folder == "shell" and name.startswith("QtProgram."):
        return "run"
    if folder in ("players", "shell"):
        return "core"
    return folder


def may_include(source_floor, header):
    if source_floor in ("rules", "games") and header in VALUE_HEADERS:
        return True
    target = floor_of(header)
    return target is not None and target in MAY_INCLUDE[source_floor]


def check(root):
    broken = []
    files = ["main.cpp"] + [
        f"{folder}/{name}"
        for folder in FOLDERS
        for name in sorted(os.listdir(os.path.join(root, folder)))
        if name.endswith((".h", ".cpp"))
    ]
    for path in files:
        source_floor = floor_of(path)
        with open(os.path.join(root, path), encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, header = match.groups()
                where = f"{path}:{number}"
                if quote == "<":
                    if source_floor in PLAIN and header.startswith("Q"):
                        broken.append(f"{where}: the {source_floor} floor is plain C++ and includes <{header}>")
                    continue
                if "/" not in header:
                    header = f"{os.path.dirname(path)}/{header}"
                if not os.path.exists(os.path.join(root, header)):
                    broken.append(f"{where}: \"{header}\" is not a header of the game")
                elif not may_include(source_floor, header):
                    broken.append(f"{where}: the {source_floor} floor includes \"{header}\" "
                                  f"of the {floor_of(header) or 'unknown'} floor")
    return files, broken


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files, broken = check(sys.argv[1])
    for line in broken:
        print(line)
    print(f"{len(files)} files, {len(broken)} includes up the floors")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
