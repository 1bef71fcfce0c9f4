#!/usr/bin/python3
"""Checks that every #include of the game's code reaches only down the
floors, as cmake/floors.txt lays them out, and prints file:line for each
one that does not. The plain floors include no Qt header at all, and every
file of the game's folders belongs to a floor.

Usage: check_includes.py SOURCE_FOLDER
Exit status 0 when every include keeps to the table, 1 otherwise.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Floors:
    """The table of cmake/floors.txt: each floor's kind, folders and the
    floors it reaches, and the headers open to a floor below their own."""

    def __init__(self, root):
        self.kind = {}
        self.folders = {}
        self.reaches = {}
        self.open = {}
        with open(os.path.join(root, "cmake", "floors.txt"), encoding="utf-8") as table:
            for line in table:
                fields = line.split()
                if not fields or line.startswith("#"):
                    continue
                if fields[0] == "open":
                    self.open[fields[1]] = fields[2]
                    continue
                name, kind, folders, reaches = fields
                self.kind[name] = kind
                self.folders[name] = folders.split(",")
                self.reaches[name] = [] if reaches == "-" else reaches.split(",")

    def closure(self, floor):
        """The floor and every floor it reaches, directly or not."""
        found = {floor}
        for below in self.reaches[floor]:
            found |= self.closure(below)
        return found

    def floor_of(self, path):
        """The floor of a file given relative to the source folder, or None."""
        for name, folders in self.folders.items():
            for folder in folders:
                if path == folder or (os.path.dirname(path) == folder and "." not in folder):
                    return name
        return None

    def files(self, root):
        found = []
        for folders in self.folders.values():
            for folder in folders:
                if "." in folder:
                    found.append(folder)
                    continue
                for name in sorted(os.listdir(os.path.join(root, folder))):
                    if name.endswith((".h", ".cpp")):
                        found.append(f"{folder}/{name}")
        return found

    def may_include(self, source_floor, header):
        reached = self.closure(source_floor)
        if header in self.open and self.open[header] in reached:
            return True
        return self.floor_of(header) in reached


def check(root):
    floors = Floors(root)
    broken = []
    files = floors.files(root)
    for path in files:
        source_floor = floors.floor_of(path)
        plain = floors.kind[source_floor] == "plain"
        with open(os.path.join(root, path), encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quote, header = match.groups()
                where = f"{path}:{number}"
                if quote == "<":
                    if plain and header.startswith("Q"):
                        broken.append(f"{where}: the {source_floor} floor is plain C++ and includes <{header}>")
                    continue
                if "/" not in header:
                    header = f"{os.path.dirname(path)}/{header}"
                if not os.path.exists(os.path.join(root, header)):
                    broken.append(f"{where}: \"{header}\" is not a header of the game")
                elif not floors.may_include(source_floor, header):
                    broken.append(f"{where}: the {source_floor} floor includes \"{header}\" "
                                  f"of the {floors.floor_of(header) or 'unknown'} floor")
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
