#!/usr/bin/python3
"""Hears Flipstakes in English through Orca, key by key.

The program runs on the display in DISPLAY under an English locale, with
Orca speaking on the same desktop (tests/support/orca_session.sh) into
WORK/speech-times.log. Every key goes through xdotool. After each key the
player waits until the lines Orca said since hold what they must, in order
(each a regular expression that a line must match, the words around it
free), and prints all it heard.

The round: the title, START, Aoi and Ken seated (their files lie at IDs 0
and 1), the Ace of spades turned (table position 1, dealt with stride 1)
with its name and the total, the help opened by F1 and read by the arrow
keys, closed by Escape, and the game left through Back > Exit.

Usage: orca_english_player.py WORK
Exit status 0 when every check passed; otherwise the first failure is printed
with what Orca said, and the status is 1.
"""

import os
import re
import subprocess
import sys
import time

WAIT_SECONDS = 12.0
QUIET_SECONDS = 0.4

ENTRY = re.compile(r"^(\d+\.\d+) (SPEECH OUTPUT: '(.*)'(?: \{.*\})?|SPEECH STOP)$", re.S)


class Failure(Exception):
    pass


class Speech:
    """Orca's speech log: the lines said, a line that spans lines of the log
    joined back into one."""

    def __init__(self, work):
        self.path = os.path.join(work, "speech-times.log")
        self.errors = os.path.join(work, "orca-errors.log")
        self.lines = []

    def read(self):
        with open(self.path, encoding="utf-8") as log:
            raw = log.read()
        lines = []
        for record in re.split(r"\n(?=\d+\.\d+ SPEECH )", raw.rstrip("\n")):
            match = ENTRY.match(record)
            if match and match.group(3) is not None:
                lines.append(match.group(3))
        self.lines = lines
        return lines

    def orca_errors(self):
        with open(self.errors, encoding="utf-8") as log:
            return log.read()


def matched_in_order(patterns, lines):
    at = 0
    for pattern in patterns:
        compiled = re.compile(pattern)
        while at < len(lines) and not compiled.search(lines[at]):
            at += 1
        if at == len(lines):
            return False
    return True


class Player:
    def __init__(self, work):
        self.speech = Speech(work)

    def hear(self, what, patterns, since):
        deadline = time.time() + WAIT_SECONDS
        while True:
            said = self.speech.read()[since:]
            if matched_in_order(patterns, said):
                break
            errors = self.speech.orca_errors()
            if errors:
                raise Failure(f"{what}: Orca failed on the program's events:\n{errors}")
            if time.time() > deadline:
                raise Failure(f"{what}: Orca said {said}; wanted, in order: {patterns}")
            time.sleep(0.05)
        # Then whatever else the key makes Orca say.
        count, quiet_since = len(self.speech.read()), time.time()
        while time.time() - quiet_since < QUIET_SECONDS and time.time() < deadline:
            time.sleep(0.05)
            if len(self.speech.read()) != count:
                count, quiet_since = len(self.speech.lines), time.time()
        said = self.speech.lines[since:]
        print(f"{what}: " + " | ".join(repr(line) for line in said), flush=True)
        return said

    def press(self, key, *patterns):
        since = len(self.speech.read())
        if key.startswith("alt+"):
            subprocess.run(["xdotool", "keydown", "alt"], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "key", key[4:]], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        return self.hear(key, patterns, since)

    def round(self):
        self.hear("the title", [r"^Flipstakes\.$", r"^Press a key to go on to the menu"], 0)
        self.press("Return", r"^START push button")
        self.press("Return", r"^Player selection dialog", r"^Previous ID push button",
                   r"^ID 0 Aoi 0 won  0 lost  0 drawn best score 0", r"^Choose Player 1$")
        self.press("Return", r"^Player 1 is Aoi\. Choose Player 2$")
        self.press("Right", r"^ID 1 Ken 0 won  0 lost  0 drawn best score 0")
        self.press("Return", r"^Flipstakes frame\.$", r"^Row 1 column 2, face down push button",
                   r"^Player 1 Aoi, Player 2 Ken\. Aoi's turn\. Aoi 0 points, Ken 0 points$")
        # An English card and the new total.
        self.press("Return", r"^Row 1 column 2, Ace of spades$", r"^Total 11$")
        # The help: its window and its first line, the next lines by Down,
        # then back to the table.
        self.press("F1", r"^How to play dialog", r"^How to play read only text", r"^Seating two players")
        self.press("Down", r"^Click the title \(or press any key\), then START in the main menu")
        self.press("Down", r"^and Player selection opens\.")
        self.press("Escape", r"^Flipstakes frame", r"^Aoi's turn\. Aoi 0 points, Ken 0 points$")
        # Out through Back > Exit, which asks first.
        self.press("alt+b", r"^Back to the title")
        self.press("Down", r"^Exit")
        self.press("Return", r"^alert Flipstakes", r"^This game's result will not be saved\. Are you sure\?",
                   r"^Yes push button")
        subprocess.run(["xdotool", "key", "Return"], check=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        Player(sys.argv[1]).round()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS: Orca said the game in English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
