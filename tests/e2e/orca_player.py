#!/usr/bin/python3
"""Plays Flipstakes by keys as a blind player does, hearing it through Orca.

The program runs on the display in DISPLAY, with Orca speaking on the same
desktop (tests/support/orca_session.sh) into WORK/speech-times.log. Every key
goes through xdotool; the pointer is never moved. After each key the player
waits for what Orca must say, the facts in order (each a regular expression
that one line of Orca's speech must match, the words around them free), and
checks it came promptly. Everything Orca said is printed, key by key.

The round: the title; the main menu's first Down; the selection with Mio
(ID 0, a player file laid there beforehand), a free ID with its disabled
決定, Aoi registered at ID 1 and seated, Ken registered at ID 2 and seated;
on the table dealt with stride 1 (table position p holds deck card p), a
bust, a stop and a 21 with its bonus panel, the panel's labels by Tab, the
staff roll, タイトルに戻る answered いいえ; then the whole game to its end,
card by card along the rows, with a word at the table's edge, one total for
every card (the Aces recounted where they must be), each 21's bonus panel
heard before any cell, and the end said on the main menu: the winner by
name and both final scores; the record viewer's pages and statistics; the
card-back chooser's drive box, folders, set files and back cells, a back
taken; and ＥＸＩＴ. No line is said twice for one key.

Usage: orca_player.py WORK PROGRAM_FOLDER
Exit status 0 when every check passed; otherwise the first failure is printed
with what Orca said, and the status is 1.
"""

import os
import re
import subprocess
import sys
import time

# How long Orca may take to say what a key must make it say: at once, about
# a second, with some leeway for a busy machine; and for a key that opens or
# closes a window, which the program has to build or the window manager to
# hand over first, longer.
PROMPT_SECONDS = float(os.environ.get("FLIPSTAKES_ORCA_PROMPT_SECONDS", "2.0"))
WINDOW_PROMPT_SECONDS = float(os.environ.get("FLIPSTAKES_ORCA_WINDOW_PROMPT_SECONDS", "5.0"))
# How long the player waits for the lines at most before it fails.
WAIT_SECONDS = 8.0
# Orca has finished with a key once it has said nothing more for this long.
QUIET_SECONDS = 0.35

ENTRY = re.compile(r"^(\d+\.\d+) (SPEECH OUTPUT: '(.*)'(?: \{.*\})?|SPEECH STOP)$", re.S)


class Failure(Exception):
    pass


def quoted(text):
    """A line of Orca's speech as the log shows it, on one line."""
    return "'" + text.replace("\n", " / ") + "'"


def check(condition, what):
    if not condition:
        raise Failure(what)


class Speech:
    """What Orca has said, read from its speech log: (time, text) entries,
    a text that spans lines joined back into one entry."""

    def __init__(self, work):
        self.path = os.path.join(work, "speech-times.log")
        self.errors = os.path.join(work, "orca-errors.log")
        self.entries = []
        self._raw = ""

    def read(self):
        with open(self.path, encoding="utf-8") as log:
            raw = log.read()
        if raw == self._raw:
            return
        self._raw = raw
        entries = []
        for record in re.split(r"\n(?=\d+\.\d+ SPEECH )", raw.rstrip("\n")):
            match = ENTRY.match(record)
            if match and match.group(3) is not None:
                entries.append((float(match.group(1)), match.group(3)))
        self.entries = entries

    def orca_errors(self):
        with open(self.errors, encoding="utf-8") as log:
            return log.read()


class Player:
    def __init__(self, work, folder):
        self.speech = Speech(work)
        self.folder = folder
        self.at = None  # the table cell with the focus, (row, column) from 1
        self.latencies = []

    def log(self, text):
        print(text, flush=True)

    # -- keys and speech ------------------------------------------------------

    @staticmethod
    def send(key):
        """One key through xdotool, the pointer untouched; a chord with Alt
        is pressed as a hand does, Alt first."""
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "80", key[5:]], check=True)
        elif key.startswith("alt+"):
            subprocess.run(["xdotool", "keydown", "alt"], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "key", key[4:]], check=True)
            time.sleep(0.1)
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)

    def hear(self, what, expected, since, pressed, prompt=PROMPT_SECONDS, wait=WAIT_SECONDS):
        """Waits until the lines said since entry `since` hold the patterns
        in order (a pattern may match inside a line, ^ and $ at the ends of
        a line, and several may match in one line), then until Orca is
        quiet; returns the lines said."""
        deadline = time.time() + wait
        while True:
            self.speech.read()
            said = self.speech.entries[since:]
            last = self.find(expected, [text for _, text in said])
            if last is not None:
                break
            errors = self.speech.orca_errors()
            check(not errors, f"{what}: Orca failed on the program's events:\n{errors}")
            if time.time() > deadline:
                heard = " | ".join(quoted(text) for _, text in said) or "nothing"
                raise Failure(f"{what}: Orca said {heard}; wanted, in order: {expected}")
            time.sleep(0.03)
        # Then whatever else the key makes Orca say.
        count, quiet_since = len(self.speech.entries), time.time()
        while time.time() - quiet_since < QUIET_SECONDS and time.time() < deadline:
            time.sleep(0.05)
            self.speech.read()
            if len(self.speech.entries) != count:
                count, quiet_since = len(self.speech.entries), time.time()
        said = self.speech.entries[since:]
        self.log(f"{what}: " + " | ".join(quoted(text) for _, text in said))
        # A line said twice for one key tells the listener nothing new and
        # hides what comes after it.
        lines = [text.rstrip(". ") for _, text in said if len(text.strip()) > 3]
        twice = sorted({line for line in lines if lines.count(line) > 1})
        check(not twice, f"{what}: Orca said {twice} more than once")
        if expected and pressed is not None:
            latency = said[last][0] - pressed
            self.latencies.append((latency, what, prompt))
            check(latency <= prompt, f"{what}: Orca said {said[last][1]!r} {latency:.2f} s after the key")
        errors = self.speech.orca_errors()
        check(not errors, f"{what}: Orca failed on the program's events:\n{errors}")
        return [text for _, text in said]

    @staticmethod
    def find(expected, texts):
        """The index of the line in which the last pattern matched, when all
        match in order; None otherwise."""
        joined = "\n".join(texts)
        ends = []  # where each line ends in joined
        for text in texts:
            ends.append((ends[-1] + 1 if ends else 0) + len(text))
        at, last = 0, -1
        for pattern in expected:
            match = re.compile(pattern, re.M).search(joined, at)
            if not match:
                return None
            at = match.end()
            last = next(i for i, end in enumerate(ends) if match.start() <= end)
        return last

    def press(self, key, *expected, window=False):
        """Presses the key and waits for what Orca must say; `window` for a
        key that opens or closes a window."""
        self.speech.read()
        since = len(self.speech.entries)
        pressed = time.time()
        self.send(key)
        return self.hear(key, expected, since, pressed, WINDOW_PROMPT_SECONDS if window else PROMPT_SECONDS)

    # -- the table ------------------------------------------------------------

    CELL = re.compile(r"^(\d)行(\d)列 (\S+) push button")

    def note_cell(self, said):
        """Keeps the focused cell from what Orca said of it."""
        for text in said:
            match = self.CELL.search(text)
            if match:
                self.at = (int(match.group(1)), int(match.group(2)))

    def walk_to(self, row, column):
        """Moves the focus to the cell with the arrows, one at a time, each
        step going where Orca says it went."""
        for _ in range(16):
            if self.at == (row, column):
                return
            here_row, here_column = self.at
            if row != here_row:
                key = "Down" if row > here_row else "Up"
            else:
                key = "Right" if column > here_column else "Left"
            self.note_cell(self.press(key, r"^\d行\d列 (裏|なし|\S+の\S+) push button"))
        raise Failure(f"the arrows did not reach {row}行{column}列")

    def turn(self, row, column, face, total, *then, key="Return"):
        """Walks to a face-down card and turns it with Return (or Space):
        Orca says the card and the new total."""
        self.walk_to(row, column)
        return self.press(key, rf"^{row}行{column}列 {face}$", rf"^合計 {total}$", *then, window=bool(then))

    # -- the round ------------------------------------------------------------

    def title_and_menu(self):
        self.speech.read()
        # The program starts with the title, which Orca reads as it comes up.
        self.hear("the title", [r"^Flipstakes\.$", r"^キーを押すとメニューへ進みます"], 0, None, wait=30)
        self.press("Return", r"^Flipstakes\.$", r"^ＳＴＡＲＴ push button", window=True)
        # The first Down shows the emphasis on the focused entry: Orca says it.
        self.press("Down", r"^ＳＴＡＲＴ 二人用のゲームを始める$")

    def selection(self):
        self.press("Return", r"^プレイヤーセレクト dialog", r"^前のID push button",
                   r"^ID 0 Mio 3勝　1負　0分 最高得点 160\.?$", r"^プレイヤー１を選んでください$", window=True)
        free = r"^ID 1 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません"
        self.press("Right", free)
        self.press("Left", r"^ID 0 Mio 3勝　1負　0分 最高得点 160$")
        self.press("Right", free)
        # Tab passes over the disabled 決定: the next button says why the
        # shown player cannot be seated.
        self.press("Tab", r"^登録 push button", free)
        self.register("Aoi")
        self.press("Return", r"^プレイヤー１は Aoi に決まりました。プレイヤー２を選んでください$")
        self.press("Right", r"^ID 2 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません")
        self.register("Ken")
        said = self.press("Return", r"^Flipstakes frame\.$", r"^1行2列 裏 push button",
                          r"^プレイヤー１ Aoi、プレイヤー２ Ken。Aoiの番です。Aoi 0点、Ken 0点$", window=True)
        self.note_cell(said)

    def register(self, name):
        # Enter presses 登録 while 決定 is disabled.
        self.press("Return", r"^名前$", r"^selected$", r"^プレイヤー登録 dialog", r"^名前 text",
                   r"^名前を書いてください", window=True)
        self.press("type:" + name, r"^Selection deleted")
        self.press("Return", r"^プレイヤーセレクト dialog", rf"^ID \d {name} 0勝　0負　0分 最高得点 0", window=True)

    def game(self):
        # Aoi: the queens of hearts and clubs, then the three of diamonds: a
        # bust at 23, and Ken gains (23 - 21) x 3 = 6.
        self.turn(2, 2, "ハートのQ", 10)
        self.turn(2, 3, "クラブのQ", 20)
        self.turn(2, 4, "ダイヤの3", 23, r"^alert Flipstakes", r"^21を超えてしまいました", r"^OK push button")
        said = self.press("Return", r"^Flipstakes frame", r"^2行4列 裏 push button", r"^Kenの番です。Aoi 0点、Ken 6点$", window=True)
        self.note_cell(said)
        # Ken: the six of spades, turned with Space, then S stops at 6: Aoi
        # gains 21 - 6 = 15.
        self.turn(2, 5, "スペードの6", 6, key="space")
        said = self.press("s", r"^alert Flipstakes", r"^１５以下なので相手に15ポイントが入ります。",
                          r"^OK push button", window=True)
        said = self.press("Return", r"^Flipstakes frame", r"^\d行\d列 裏 push button",
                          r"^Aoiの番です。Aoi 15点、Ken 6点$", window=True)
        self.note_cell(said)
        # Aoi: the ace of spades and the queen of hearts she saw in her bust:
        # a Blackjack, its message and the bonus panel read whole.
        self.turn(1, 2, "スペードのA", 11)
        self.turn(2, 2, "ハートのQ", 21, r"^alert Flipstakes", r"^おめでとう！２１になりました。", r"^OK push button")
        said = self.bonus_panel(r"ブラックジャック")
        bonus = int(re.search(r"合計 (\d+) 点", " ".join(said)).group(1))
        said = self.press("Return", r"^Flipstakes frame", r"^\d行\d列 裏 push button",
                          rf"^Aoiの番です。Aoi {15 + bonus}点、Ken 6点$", window=True)
        self.note_cell(said)
        # Tab round the panel: each label says what it is and its value.
        self.press("Tab", r"^やめる push button")
        self.press("Tab", r"^カードの合計 0 label")
        self.press("Tab", r"^プレイヤー１ Aoi 手番 label")
        self.press("Tab", rf"^Aoi {15 + bonus}点 label")
        self.press("Tab", r"^プレイヤー２ Ken label")
        self.press("Tab", r"^Ken 6点 label")
        # The staff roll reads the credits as text; closed, the game says the
        # turn again.
        self.press("alt+s", r"^スタッフロール dialog", r"プログラム Quillorne", window=True)
        self.press("Return", r"^Flipstakes frame", rf"^Aoiの番です。Aoi {15 + bonus}点、Ken 6点$", window=True)
        # タイトルに戻る asks first; いいえ goes on with the game.
        self.press("alt+b", r"^タイトルに戻る")
        self.press("Return", r"^alert Flipstakes", r"^結果を保存せずに戻ります。よろしいですか？", r"^はい\(Y\) push button", window=True)
        self.press("Escape", r"^Flipstakes frame", rf"^Aoiの番です。Aoi {15 + bonus}点、Ken 6点$", window=True)
        # Tab comes round from the panel's last label to the table.
        self.note_cell(self.press("Tab", r"^\d行\d列 裏 push button"))
        self.scores = {"Aoi": 15 + bonus, "Ken": 6}
        self.to_move = "Aoi"
        self.play_to_the_end()

    # -- the game to its end -------------------------------------------------

    # Where each table position lies, row by row (0 marks the empty corners),
    # as the game windows lay the table out.
    GRID = [
        [0, 1, 14, 27, 23, 34, 5, 0],
        [41, 25, 51, 29, 6, 45, 52, 28],
        [44, 7, 11, 40, 10, 47, 46, 3],
        [15, 17, 13, 24, 31, 39, 36, 4],
        [48, 21, 26, 19, 49, 35, 38, 12],
        [33, 37, 30, 2, 8, 22, 16, 43],
        [0, 18, 50, 42, 20, 9, 32, 0],
    ]
    SUITS = ["スペード", "ハート", "ダイヤ", "クラブ"]
    RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}
    FULL_WIDTH = str.maketrans("0123456789", "０１２３４５６７８９")

    @classmethod
    def card(cls, position):
        """The card at a table position dealt with stride 1: its name as a
        player says it, and its value."""
        suit, rank = divmod(position - 1, 13)
        rank += 1
        name = cls.SUITS[suit] + "の" + cls.RANKS.get(rank, str(rank))
        return name, 11 if rank == 1 else min(rank, 10)

    @staticmethod
    def total(values):
        """The card total of a turn: every Ace 1, and one of them 11 when the
        total stays at 21 or below (the game counts this way once an Ace
        has been turned and the total passed 21)."""
        counted = sum(values)
        if counted <= 21:
            return counted
        aces = values.count(11)
        others = sum(value for value in values if value != 11)
        recounted = others + aces
        return recounted + 10 if aces and recounted + 10 <= 21 else recounted

    def play_to_the_end(self):
        """Plays every card left on the table, along the rows, the right way
        in even rows and back in odd ones; each turn takes cards until the
        next one would go past 21, then stops."""
        taken = {1, 25, 6}  # the 21's two cards and Ken's stop at 6
        order = []
        for r, row in enumerate(self.GRID):
            cells = [(r + 1, c + 1, p) for c, p in enumerate(row) if p and p not in taken]
            order += cells if r % 2 == 0 else cells[::-1]
        # The table's edge: nothing lies above the top row.
        self.walk_to(order[0][0], order[0][1])
        self.press("Up", r"^その先にカードはありません$")
        turn = []
        left = len(order)
        for row, column, position in order:
            name, value = self.card(position)
            if turn and self.total(turn + [value]) > 21:
                self.stop(self.total(turn), False)
                turn = []
            turn.append(value)
            total = self.total(turn)
            self.walk_to(row, column)
            left -= 1
            if total == 21:
                self.twenty_one(row, column, name, last=left == 0)
                turn = []
            else:
                # One total for the card: the one that counts after it.
                said = self.press("Return", rf"^{row}行{column}列 {name}$", rf"^合計 {total}$")
                totals = [text for text in said if re.match(r"^合計 \d+$", text)]
                check(totals == [f"合計 {total}"], f"{row}行{column}列: the totals said were {totals}")
        if turn:
            self.stop(self.total(turn), True)

    def bonus_panel(self, *hands):
        """Closes the 21's message: the bonus panel is heard, and no cell of
        the table before it."""
        said = self.press("Return", r"役と得点", *hands, r"合計 \d+ 点", window=True)
        panel = next(i for i, text in enumerate(said) if "役と得点" in text)
        cells = [text for text in said[:panel] if re.search(r"\d行\d列", text)]
        check(not cells, f"the table was heard before the bonus panel: {cells}")
        return said

    def twenty_one(self, row, column, name, last):
        self.press("Return", rf"^{row}行{column}列 {name}$", r"^合計 21$", r"^alert Flipstakes",
                   r"^おめでとう！２１になりました。", r"^OK push button", window=True)
        said = self.bonus_panel()
        points = int(re.search(r"合計 (\d+) 点", " ".join(said)).group(1))
        self.scores[self.to_move] += points
        if last:
            self.end_of_game()
        else:
            self.turn_heard(self.press("Return", r"^Flipstakes frame", r"の番です。", window=True))

    def stop(self, total, last):
        """S: the turn's cards leave the table; the stop is scored, or the
        game ends when they were the last."""
        if last:
            self.press("s", r"^alert Flipstakes", r"^最後の一枚をとったので３０ポイント入ります。", window=True)
            self.scores[self.to_move] += 30
            self.end_of_game(after_last_card=True)
            return
        if total <= 15:
            message = f"１５以下なので相手に{21 - total}ポイントが入ります。"
        else:
            message = str(total).translate(self.FULL_WIDTH) + f"なので{total - 16}ポイントが入ります。"
        self.press("s", r"^alert Flipstakes", "^" + re.escape(message), window=True)
        self.turn_heard(self.press("Return", r"^Flipstakes frame", r"の番です。", window=True))

    def turn_heard(self, said):
        """Whose turn it is now and the scores, as Orca said them."""
        self.note_cell(said)
        line = next(text for text in said if "の番です。" in text)
        match = re.search(r"^(\S+)の番です。Aoi (-?\d+)点、Ken (-?\d+)点$", line)
        check(match, f"the turn was said as {line!r}")
        self.to_move = match.group(1)
        self.scores = {"Aoi": int(match.group(2)), "Ken": int(match.group(3))}

    def end_of_game(self, after_last_card=False):
        """The last card's message, the winner's, then the main menu, where
        Orca says the winner by name and both final scores."""
        if not after_last_card:
            self.press("Return", r"^alert Flipstakes", r"^最後の一枚をとったので３０ポイント入ります。", window=True)
            self.scores[self.to_move] += 30
        aoi, ken = self.scores["Aoi"], self.scores["Ken"]
        winner = "プレイヤー１の勝ちです" if aoi > ken else "プレイヤー２の勝ちです" if ken > aoi else "引き分けです"
        self.press("Return", r"^alert Flipstakes", "^" + winner, window=True)
        result = (f"^{'Aoi' if aoi > ken else 'Ken'}の勝ちです。" if aoi != ken else "^引き分けです。") \
            + f"Aoi {aoi}点、Ken {ken}点$"
        self.press("Return", r"^Flipstakes\.$", r"push button", result, window=True)

    def menu_to(self, entry):
        for _ in range(5):
            said = self.press("Down", r"^\S+ (push button|\S+)")
            if any(text.startswith(entry) for text in said):
                return
        raise Failure(f"Down never reached {entry}")

    def record_viewer(self):
        self.menu_to("ＲＥＣＯＲＤ")
        mio = (r"^ID 0 Mio 二人用 4回 3勝　1敗　0分 最高得点 160 平均得点 120 役がついた回数 2 "
               r"ブラックジャック 1 フラッシュ 1")
        self.press("Return", r"^歴戦の記録 dialog", r"^前のID push button", mio, window=True)
        aoi = r"^ID 1 Aoi 二人用 1回 [01]勝　[01]敗　0分 最高得点 \d+ 平均得点 \d+ 役がついた回数 [1-9]\d*"
        self.press("Right", aoi)
        self.press("Left", mio)
        self.press("Tab", r"^次のID push button", mio)
        for statistic in ("ID 0", "プレイヤーネーム Mio", "二人用 4回", "勝敗 3勝　1敗　0分", "最高得点 160",
                          "平均得点 120", "役がついた回数 2", "ブラックジャック 1"):
            self.press("Tab", rf"^{statistic} label")
        # A page turned under a statistic says the new player's statistics.
        self.press("Right", aoi)
        self.press("shift+Tab", r"^役がついた回数 [1-9]\d* label")
        self.press("Escape", r"^Flipstakes\.$", r"^ＲＥＣＯＲＤ push button", window=True)

    def card_back_chooser(self):
        self.menu_to("ＯＰＴＩＯＮ")
        self.press("Return", r"^カードの裏の絵 dialog", r"combo box", r"^ドライブ", window=True)
        program = re.escape(self.folder)
        self.press("Tab", r"^フォルダー", rf"^{program}$")
        self.open_folder("card", program + "/card")
        self.open_folder("standard", program + "/card/standard")
        self.press("Tab", r"^カードセットのファイル")
        titles = {"standard.ura": "スタンダードセット", "standard-classic.ura": "クラシックセット"}
        said = self.press("Down", r"^standard(-classic)?\.ura", r"^(スタンダードセット|クラシックセット)$")
        picked = next(text for text in said if re.match(r"^standard(-classic)?\.ura", text)).rstrip(".")
        title = titles[picked]
        check(title in said, f"{picked} was said with the title {said[-1]!r}")
        self.press("Tab", r"^裏の絵 1 push button")
        self.press("Right", r"^裏の絵 2 push button")
        said = self.press("Down", r"^裏の絵 [3-7] push button")
        cell = re.search(r"裏の絵 (\d) push button", "\n".join(said)).group(1)
        self.press("Return", r"^Flipstakes\.$", r"^ＯＰＴＩＯＮ push button", rf"^{title}の裏の絵 {cell} にしました$", window=True)

    def open_folder(self, name, path):
        for _ in range(12):
            said = self.press("Down", r"^\s*\S+\.$")
            if any(text.strip() == name + "." for text in said):
                self.press("Return", rf"^{path}$", window=True)
                return
        raise Failure(f"Down never reached the folder {name}")

    def leave(self):
        self.press("Escape", r"^alert Flipstakes", r"^終了します。よろしいですか？", r"^はい\(Y\) push button", window=True)
        self.send("Return")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    player = Player(sys.argv[1], sys.argv[2])
    started = time.time()
    try:
        player.title_and_menu()
        player.selection()
        player.game()
        player.record_viewer()
        player.card_back_chooser()
        player.leave()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    latencies = sorted(player.latencies)
    within = [entry for entry in latencies if entry[2] == PROMPT_SECONDS]
    windows = [entry for entry in latencies if entry[2] != PROMPT_SECONDS]
    print(f"PASS: {len(latencies)} keys heard in {time.time() - started:.1f} s. Orca said what a key must make "
          f"it say {latencies[len(latencies) // 2][0]:.2f} s after the key as the median; at most "
          f"{within[-1][0]:.2f} s ({within[-1][1]}) within a window, {windows[-1][0]:.2f} s ({windows[-1][1]}) "
          "for a key that opens or closes one")
    return 0


if __name__ == "__main__":
    sys.exit(main())
