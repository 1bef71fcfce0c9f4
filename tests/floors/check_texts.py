#!/usr/bin/python3
"""Checks that every word the game shows or speaks comes from its catalogue
of texts: no string literal of the game's code outside texts/ holds a
Japanese character (kana, kanji, full-width forms, the ideographic space),
but the names of the fonts the windows ask for (qt/QtFonts.cpp). And within
the catalogue, each text's context is the one its QT_TRANSLATE_NOOP mark
gives, so that the translation found at run time is the one lupdate read.

Prints file:line for each literal out of place and each context that
disagrees.

Usage: check_texts.py SOURCE_FOLDER
Exit status 0 when all is well, 1 otherwise.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes import Floors  # noqa: E402

# The font families the windows name, as the fonts call themselves.
FONT_NAMES = {"qt/QtFonts.cpp"}

JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
ENTRY = re.compile(r'CatalogueText\s+\w+\{\s*"([^"]+)",\s*QT_TRANSLATE_NOOP\(\s*"([^"]+)"')


def code_of(line, in_comment):
    """The line without its comments; whether a block comment runs on."""
    out = []
    i = 0
    while i < len(line):
        if in_comment:
            end = line.find("*/", i)
            if end < 0:
                return "".join(out), True
            i = end + 2
            in_comment = False
            continue
        if line.startswith("//", i):
            break
        if line.startswith("/*", i):
            in_comment = True
            i += 2
            continue
        if line[i] == '"':
            match = STRING.match(line, i)
            if match:
                out.append(match.group(0))
                i = match.end()
                continue
        out.append(line[i])
        i += 1
    return "".join(out), in_comment


def check(root):
    floors = Floors(root)
    broken = []
    files = floors.files(root)
    for path in files:
        catalogue = path.startswith("texts/")
        with open(os.path.join(root, path), encoding="utf-8") as lines:
            in_comment = False
            for number, line in enumerate(lines, 1):
                code, in_comment = code_of(line, in_comment)
                where = f"{path}:{number}"
                if catalogue:
                    for context, marked in ENTRY.findall(code):
                        if context != marked:
                            broken.append(f"{where}: the context \"{context}\" is marked as \"{marked}\"")
                    continue
                if path in FONT_NAMES:
                    continue
                for literal in STRING.findall(code):
                    if JAPANESE.search(literal):
                        broken.append(f"{where}: a word of the game outside the catalogue: {literal}")
    return files, broken


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    files, broken = check(sys.argv[1])
    for line in broken:
        print(line)
    print(f"{len(files)} files, {len(broken)} texts out of place")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
