#!/usr/bin/python3
"""A blind player seats the computer by keys with Orca and hears it play.

The program runs on the display in DISPLAY, with Orca speaking on the same
desktop (tests/support/orca_session.sh) into WORK/speech-times.log. Every key
goes through xdotool; the pointer is never moved.

The round: the title and ＳＴＡＲＴ; in the selection, Aoi at ID 0 (a player
file laid there beforehand), Left to each level of the computer, each heard
with its name and record, the strongest seated as Player1, the other levels
heard as refused for the second seat, Aoi seated as Player2; then, with the
keys untouched, the computer's own turn: each card it turns heard as
"COM（つよい）が 3行4列 ハートの5 をめくりました。" followed by the new total,
its stop heard as "COM（つよい）がやめました。" before the stop's message,
which waits for the player's Return. While the computer plays, the table
takes no key: a Right then makes Orca say no cell. When the turn passes to
Aoi she stops at once, and the computer plays again, until it has been heard
stopping. Then 戻る → タイトルに戻る and ＥＸＩＴ.

Usage: orca_computer_player.py WORK
Exit status 0 when every check passed; otherwise the first failure is printed
with what Orca said, and the status is 1.
"""

import os
import re
import subprocess
import sys
import time

WAIT_SECONDS = 10.0
QUIET_SECONDS = 0.35
ENTRY = re.compile(r"^(\d+\.\d+) (SPEECH OUTPUT: '(.*)'(?: \{.*\})?|SPEECH STOP)$", re.S)

NAME = "COM（つよい）"
CARD = re.compile(r"^COM（つよい）が (\d)行(\d)列 (スペード|ハート|ダイヤ|クラブ)の(A|[2-9]|10|J|Q|K) をめくりました。$")
TOTAL = re.compile(r"^合計 (\d+)$")
STOPPED = "COM（つよい）がやめました。"


class Failure(Exception):
    pass


class Player:
    def __init__(self, work):
        self.path = os.path.join(work, "speech-times.log")
        self.errors = os.path.join(work, "orca-errors.log")
        self.entries = []
        self.cursor = 0

    def read(self):
        with open(self.path, encoding="utf-8") as log:
            raw = log.read()
        entries = []
        for record in re.split(r"\n(?=\d+\.\d+ SPEECH )", raw.rstrip("\n")):
            match = ENTRY.match(record)
            if match and match.group(3) is not None:
                entries.append((float(match.group(1)), match.group(3)))
        self.entries = entries
        with open(self.errors, encoding="utf-8") as log:
            errors = log.read()
        if errors:
            raise Failure(f"Orca failed on the program's events:\n{errors}")

    def said_since(self, since):
        return [text for _, text in self.entries[since:]]

    @staticmethod
    def send(key):
        if key.startswith("alt+"):
            subprocess.run(["xdotool", "keydown", "alt"], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "key", key[4:]], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)

    @staticmethod
    def find(expected, texts):
        """Whether the patterns match lines of `texts` in order."""
        at = 0
        for pattern in expected:
            regex = re.compile(pattern)
            while at < len(texts) and not regex.search(texts[at]):
                at += 1
            if at == len(texts):
                return False
            at += 1
        return True

    def hear(self, what, expected, since, wait=WAIT_SECONDS):
        deadline = time.time() + wait
        while True:
            self.read()
            said = self.said_since(since)
            if self.find(expected, said):
                break
            if time.time() > deadline:
                heard = " | ".join(repr(text) for text in said) or "nothing"
                raise Failure(f"{what}: Orca said {heard}; wanted, in order: {expected}")
            time.sleep(0.03)
        count, quiet = len(self.entries), time.time()
        while time.time() - quiet < QUIET_SECONDS:
            time.sleep(0.05)
            self.read()
            if len(self.entries) != count:
                count, quiet = len(self.entries), time.time()
        said = self.said_since(since)
        print(f"{what}: " + " | ".join(repr(text) for text in said), flush=True)
        return said

    def press(self, key, *expected, wait=WAIT_SECONDS):
        self.read()
        since = len(self.entries)
        self.send(key)
        return self.hear(key, expected, since, wait)

    # -- the round ------------------------------------------------------------

    def menu_and_selection(self):
        self.read()
        self.hear("the title", [r"^Flipstakes\.$", r"^キーを押すとメニューへ進みます"], 0, wait=30)
        self.press("Return", r"^ＳＴＡＲＴ push button")
        self.press("Down", r"^ＳＴＡＲＴ 二人用のゲームを始める$")
        self.press("Return", r"^プレイヤーセレクト dialog", r"^ID 0 Aoi 0勝　0負　0分 最高得点 0",
                   r"^プレイヤー１を選んでください$")
        # Left from ID 0: one entry for each level, shown like a player.
        for id, level in (("-1", "よわい"), ("-2", "ふつう"), ("-3", "つよい")):
            self.press("Left", rf"^ID {id} COM（{level}） 0勝　0負　0分 最高得点 0$")
        self.press("Return", rf"^プレイヤー１は {NAME} に決まりました。プレイヤー２を選んでください$")
        self.press("Right", r"^ID -2 COM（ふつう） 0勝　0負　0分 最高得点 0。コンピューターどうしは対戦できないので決定できません$")
        self.press("Right", r"^ID -1 COM（よわい） .*コンピューターどうしは対戦できないので決定できません$")
        self.press("Right", r"^ID 0 Aoi 0勝　0負　0分 最高得点 0$")
        self.read()
        since = len(self.entries)
        self.send("Return")
        return since

    def next_line(self, deadline):
        """The next line Orca said after the cursor, waiting for it."""
        while True:
            self.read()
            if self.cursor < len(self.entries):
                self.cursor += 1
                return self.entries[self.cursor - 1][1]
            if time.time() > deadline:
                raise Failure(f"Orca said nothing more; the last lines: {self.said_since(max(0, self.cursor - 8))}")
            time.sleep(0.03)

    def until(self, pattern, deadline):
        """Reads on to the line that matches; the lines passed over."""
        passed = []
        while True:
            text = self.next_line(deadline)
            if re.search(pattern, text):
                return passed + [text]
            passed.append(text)

    def computer_turns(self, since):
        """Follows the game from entry `since` until the computer has been
        heard stopping: each of its cards with the new total right after,
        its messages and bonus panels closed with Return, Aoi's turns
        stopped at once."""
        self.hear("the game opens", [r"^Flipstakes frame", rf"^プレイヤー１ {NAME}、プレイヤー２ Aoi。{NAME}の番です。"],
                  since)
        self.cursor = since
        cards = 0
        stops = 0
        tried_key = False
        deadline = time.time() + 90
        while stops == 0 or cards < 2:
            text = self.next_line(deadline)
            if CARD.search(text):
                total = self.next_line(deadline)
                if not TOTAL.search(total):
                    raise Failure(f"after {text!r} Orca said {total!r}, not the total")
                cards += 1
                print(f"heard: {text} {total}", flush=True)
                if not tried_key:
                    # The table takes no key while the computer plays: a
                    # Right moves no focus, so Orca names no cell.
                    tried_key = True
                    self.read()
                    mark = len(self.entries)
                    self.send("Right")
                    time.sleep(0.4)
                    self.read()
                    cells = [t for t in self.said_since(mark) if re.search(r"^\d行\d列 \S+ push button", t)]
                    if cells:
                        raise Failure(f"a Right during the computer's turn moved the focus: {cells}")
            elif text == STOPPED:
                stops += 1
                said = self.until(r"^OK push button", deadline)
                print(f"heard: {text} " + " | ".join(said), flush=True)
                if not any(re.search(r"なので(相手に)?\d+ポイントが入ります。|最後の一枚", t) for t in said):
                    raise Failure(f"no stop message after {text!r}: {said}")
                self.send("Return")
            elif text.startswith("alert Flipstakes"):
                # A bust or a 21 of the computer's, or the game's end: the
                # player closes the message.
                said = self.until(r"^OK push button", deadline)
                print("message: " + " | ".join(said), flush=True)
                self.send("Return")
            elif re.search(r"合計 \d+ 点", text):
                print(f"bonus panel: {text}", flush=True)
                self.send("Return")
            elif re.search(r"^Aoiの番です。", text):
                # Aoi stops at once: the computer gains 21 and plays on.
                self.send("s")
        print(f"the computer was heard turning {cards} cards and stopping", flush=True)
        # Its stop message closed: the table again.
        self.until(r"の番です。", deadline)

    def leave(self):
        self.press("alt+b", r"^タイトルに戻る")
        self.press("Return", r"^alert Flipstakes", r"^結果を保存せずに戻ります。よろしいですか？", r"^はい\(Y\) push button")
        self.press("Return", r"^Flipstakes\.$", r"push button")
        self.press("Escape", r"^alert Flipstakes", r"^終了します。よろしいですか？", r"^はい\(Y\) push button")
        self.send("Return")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    player = Player(sys.argv[1])
    try:
        since = player.menu_and_selection()
        player.computer_turns(since)
        player.leave()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
