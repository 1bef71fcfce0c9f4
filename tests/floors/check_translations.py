#!/usr/bin/python3
"""Checks that every text of the game's catalogue (texts/Catalogue.h) has its
English in translations/flipstakes_en.ts, as the game shows it:

  - the .ts holds exactly the catalogue's texts, by context and source text,
    none missing (a text added without `cmake --build build --target
    update_translations`) and none left over;
  - every translation is finished, not empty, and holds no Japanese
    character (kana, kanji, full-width forms, the ideographic space);
  - it fills in the same %1, %2, ... as its source;
  - a menu entry's access key (&B) stays one access key.

Prints each text that is not so, with its context.

Usage: check_translations.py SOURCE_FOLDER
Exit status 0 when all is well, 1 otherwise.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")
ENTRY = re.compile(r'QT_TRANSLATE_NOOP\(\s*"([^"]+)",\s*"((?:[^"\\]|\\.)*)"\s*\)')
PLACEHOLDER = re.compile(r"%[1-9]")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), literal)


def catalogue_texts(root):
    with open(os.path.join(root, "texts", "Catalogue.h"), encoding="utf-8") as f:
        return {(context, unescape(source)) for context, source in ENTRY.findall(f.read())}


def access_keys(text):
    return len(re.findall(r"&[^&]", text.replace("&&", "")))


def check(root):
    broken = []
    wanted = catalogue_texts(root)
    tree = ElementTree.parse(os.path.join(root, "translations", "flipstakes_en.ts"))
    found = set()
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            text = translation.text or ""
            where = f"{name} \"{source}\""
            found.add((name, source))
            if (name, source) not in wanted:
                broken.append(f"{where}: not in the catalogue")
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not text.strip():
                broken.append(f"{where}: no finished English")
                continue
            if JAPANESE.search(text):
                broken.append(f"{where}: the English \"{text}\" holds Japanese")
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                broken.append(f"{where}: the English \"{text}\" fills in other numbers than its source")
            if access_keys(source) != access_keys(text):
                broken.append(f"{where}: the English \"{text}\" has {access_keys(text)} access keys")
    for context, source in sorted(wanted - found):
        broken.append(f"{context} \"{source}\": not in translations/flipstakes_en.ts")
    return wanted, broken


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    wanted, broken = check(sys.argv[1])
    for line in broken:
        print(line)
    print(f"{len(wanted)} texts, {len(broken)} without their English")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
