#!/usr/bin/python3
"""Plays a whole two-player game of Flipstakes from the keyboard alone and
follows it as a screen reader does, through AT-SPI.

The program must already run on the display and the session bus this script
sees (DISPLAY, DBUS_SESSION_BUS_ADDRESS), with its accessibility switched on.
Keys go to the program through xdotool, never the pointer; everything the
script knows of the game it reads from the accessibility tree and its events:
the title, ＳＴＡＲＴ, registering Aoi (ID 0) and Ken (ID 1) and seating them,
then the whole game. Before each card it walks the focus to the card it
wants with the arrow keys, predicting every step by the table's rule (the
nearest card that way in the same row or column while it holds one, else in
the closest row or column that does), and checks the program took it. After each card it checks the
cell's name gives the card's face, that the program said so with a
name-change event, and that the card total is the sum of the faces.

It plays the memory game as a blind player would: turns that go bust show
where their cards lie (they go back face down), and as soon as the cards it
knows to lie face down hold a 21, the next turn turns exactly those, which
brings up the bonus panel. After that 21 it stops with S as soon as the
total is 12 or more: such a turn can never go bust (a card turned at 11 or
less reaches at most 22, and only with an Ace, which then counts 1), so
every turn takes its cards off the table and the game ends. Message boxes
are answered with Return and the bonus panel is closed with Return. At the
end it checks that the 52 cards each had a face of their own, the last-card
and result messages against the scores, both player files, and leaves the
program through ＥＸＩＴ (Escape, then Return on はい).

The game is read in the language it shows: Japanese, its own, or English
with --language en (the program then runs under an English locale); every
text the script expects is the same text in that language.

Usage: screen_reader_player.py [--language ja|en] PROGRAM_FOLDER
Exit status 0 when every check passed; otherwise the first failure is
printed and the status is 1.
"""

import itertools
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class Failure(Exception):
    pass


# What the game shows and says, in each language it speaks.
WORDS = {
    "ja": {
        "press a key": "キーを押すとメニューへ進みます",
        "menu": ("ＳＴＡＲＴ", "ＲＥＣＯＲＤ", "ＯＰＴＩＯＮ", "ＥＸＩＴ"),
        "previous": "前のID",
        "free": "ID {id} 登録データなし ０勝　０負　０分 最高得点 0。登録されていないので決定できません",
        "select": "決定",
        "selection": "プレイヤーセレクト",
        "registration": "プレイヤー登録",
        "name": "名前",
        "write name": "名前を書いてください",
        "shown": "ID {id} {name} 0勝　0負　0分 最高得点 0",
        "cell": r"^([1-7])行([1-8])列 (.+)$",
        "cell spoken": "{row}行{column}列 {face}",
        "face": r"^(?P<suit>スペード|ハート|ダイヤ|クラブ)の(?P<rank>A|[2-9]|10|J|Q|K)$",
        "ranks": {"A": 11, "J": 10, "Q": 10, "K": 10},
        "back": "裏",
        "empty": "なし",
        "value": r"(-?\d+)点?$",
        "total": r"^カードの合計 -?\d+$",
        "seat": r"^プレイヤー([１２]) ",
        "seat numbers": "１２",
        "score": r"^(Aoi|Ken) -?\d+点$",
        "to move": "プレイヤー１ Aoi 手番",
        "waiting": "プレイヤー２ Ken",
        "panel": "役と得点",
        "panel text": r"^.+\n\d+ 役( \S+)? \d+ 点\n\d+ 枚 枚数ボーナス \d+ 点\n合計 \d+ 点$",
        "last card": "最後の一枚をとったので３０ポイント入ります。",
        "results": ("プレイヤー１の勝ちです", "プレイヤー２の勝ちです", "引き分けです"),
        "bust": "21を超えてしまいました",
        "twenty-one": "おめでとう！２１になりました。",
        "quit": "終了します。よろしいですか？",
    },
    "en": {
        "press a key": "Press a key to go on to the menu",
        "menu": ("START", "RECORD", "OPTION", "EXIT"),
        "previous": "Previous ID",
        "free": "ID {id} No player yet 0 won  0 lost  0 drawn best score 0. Not registered, so Seat is not available",
        "select": "Seat",
        "selection": "Player selection",
        "registration": "Player registration",
        "name": "Name",
        "write name": "Type your name",
        "shown": "ID {id} {name} 0 won  0 lost  0 drawn best score 0",
        "cell": r"^Row ([1-7]) column ([1-8]), (.+)$",
        "cell spoken": "Row {row} column {column}, {face}",
        "face": r"^(?P<rank>Ace|[2-9]|10|Jack|Queen|King) of (?P<suit>spades|hearts|diamonds|clubs)$",
        "ranks": {"Ace": 11, "Jack": 10, "Queen": 10, "King": 10},
        "back": "face down",
        "empty": "empty",
        "value": r"(-?\d+)( points)?$",
        "total": r"^Card total -?\d+$",
        "seat": r"^Player ([12]) ",
        "seat numbers": "12",
        "score": r"^(Aoi|Ken) -?\d+ points$",
        "to move": "Player 1 Aoi, to move",
        "waiting": "Player 2 Ken",
        "panel": "Hands and points",
        "panel text": r"^.+\n\d+ han( \S+)? \d+ pts\n\d+ cards Card bonus \d+ pts\nTotal \d+ pts$",
        "last card": "You took the last card: 30 points.",
        "results": ("Player 1 wins", "Player 2 wins", "It's a draw"),
        "bust": "Over 21: a bust",
        "twenty-one": "Congratulations! Exactly 21.",
        "quit": "Quit Flipstakes. Are you sure?",
    },
}
W = WORDS["ja"]


def check(condition, what):
    if not condition:
        raise Failure(what)


# ---------------------------------------------------------------------------
# Keys

def press(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


# ---------------------------------------------------------------------------
# The accessibility tree

def states(obj):
    try:
        return {s.value_nick for s in obj.get_state_set().get_states()}
    except GLib.Error:
        return set()


def children(obj):
    try:
        count = obj.get_child_count()
    except GLib.Error:
        return []
    out = []
    for i in range(count):
        try:
            child = obj.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            out.append(child)
    return out


def descendants(obj):
    for child in children(obj):
        yield child
        yield from descendants(child)


def name(obj):
    try:
        return obj.get_name() or ""
    except GLib.Error:
        return ""


def description(obj):
    try:
        return obj.get_description() or ""
    except GLib.Error:
        return ""


def role(obj):
    try:
        return obj.get_role_name()
    except GLib.Error:
        return ""


class Reader:
    """The program as a screen reader sees it, and the events it sent."""

    def __init__(self):
        self.events = []  # (type, role, name) in the order they came
        self.focused = None
        self._listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:property-change:accessible-name", "object:state-changed:focused"):
            self._listener.register(kind)
        self.app = None

    def _on_event(self, event):
        source = event.source
        self.events.append((event.type, role(source), name(source)))
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            self.focused = source

    def pump(self, seconds=0.0):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait(self, what, predicate, seconds=10.0):
        end = time.monotonic() + seconds
        while True:
            self.pump()
            result = predicate()
            if result:
                return result
            if time.monotonic() >= end:
                raise Failure(f"waited {seconds:.0f} s for {what}")
            time.sleep(0.03)

    def find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if name(app) == "flipstakes":
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    def windows(self):
        """The program's windows on screen."""
        if self.app is None:
            self.app = self.find_app()
        if self.app is None:
            return []
        return [w for w in children(self.app) if "showing" in states(w)]

    def window(self, window_role, window_name=None):
        for w in self.windows():
            if role(w) == window_role and (window_name is None or name(w) == window_name):
                return w
        return None

    def program_gone(self):
        return self.find_app() is None


def find(root, wanted_role, wanted_name=None, wanted_description=None):
    for obj in descendants(root):
        if role(obj) != wanted_role:
            continue
        if wanted_name is not None and name(obj) != wanted_name:
            continue
        if wanted_description is not None and description(obj) != wanted_description:
            continue
        return obj
    return None


def value(label):
    """The number a panel label's name ends with: "カードの合計 20" or "Aoi 94点"."""
    return int(re.search(W["value"], name(label)).group(1))


def focused_in(root):
    for obj in descendants(root):
        if "focused" in states(obj) and role(obj) != "panel":
            return obj
    return None


# ---------------------------------------------------------------------------
# The table

CELL = re.compile(W["cell"])
FACE = re.compile(W["face"])


def set_language(code):
    global W, CELL, FACE
    W = WORDS[code]
    CELL = re.compile(W["cell"])
    FACE = re.compile(W["face"])

ARROWS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}


class Cell:
    def __init__(self, obj, row, column, content):
        self.obj, self.row, self.column, self.content = obj, row, column, content

    @property
    def place(self):
        return (self.row, self.column)

    @property
    def face_down(self):
        return self.content == W["back"]

    @property
    def holds_card(self):
        return self.content != W["empty"]


def read_table(game):
    cells = {}
    for obj in descendants(game):
        if role(obj) != "push button":
            continue
        match = CELL.match(name(obj))
        if match:
            cell = Cell(obj, int(match.group(1)) - 1, int(match.group(2)) - 1, match.group(3))
            cells[cell.place] = cell
    check(len(cells) == 52, f"the table shows {len(cells)} cells, not 52")
    return cells


def nearest_that_way(cells, start, arrow):
    """Where the arrow takes the focus from the place start (row, column),
    or None when no card lies that way: the table's own rule. Left and Right
    keep to the row while it holds a card that way, else go to the closest
    row that holds one (the upper of two equally close rows), to its card
    nearest along; Up and Down likewise by columns (the left of two)."""
    dx, dy = ARROWS[arrow]
    best, best_key = None, None
    for place in sorted(cells):
        cell = cells[place]
        if place == start or not cell.holds_card:
            continue
        row, column = place
        along = (column - start[1]) * dx + (row - start[0]) * dy
        if along <= 0:
            continue
        if dx:
            key = (abs(row - start[0]), row, along)
        else:
            key = (abs(column - start[1]), column, along)
        if best_key is None or key < best_key:
            best, best_key = place, key
    return best


def arrow_path(cells, start, goal):
    """The shortest run of arrow keys from start to a place that goal
    accepts, each step with the place it leads to; None when none can be
    reached."""
    if goal(start):
        return []
    frontier, seen = [(start, [])], {start}
    while frontier:
        place, keys = frontier.pop(0)
        for arrow in ARROWS:
            to = nearest_that_way(cells, place, arrow)
            if to is None or to in seen:
                continue
            if goal(to):
                return keys + [(arrow, to)]
            seen.add(to)
            frontier.append((to, keys + [(arrow, to)]))
    return None


def card_value(face):
    rank = FACE.match(face).group("rank")
    return W["ranks"].get(rank) or int(rank)


def twenty_one_among(known):
    """Some of the known face-down cards (place -> face) whose values, the
    Aces at 11, come to exactly 21, so that no card before the last can pass
    21; or None."""
    places = sorted(known)
    for size in range(2, 6):
        for chosen in itertools.combinations(places, size):
            if sum(card_value(known[p]) for p in chosen) == 21:
                return list(chosen)
    return None


def card_total(faces):
    values = [card_value(f) for f in faces]
    total = sum(values)
    if total > 21 and 11 in values:
        aces = values.count(11)
        total = sum(values) - 10 * aces
        if total + 10 <= 21:
            total += 10
    return total


# ---------------------------------------------------------------------------
# The game

class Player:
    def __init__(self, program_folder):
        self.folder = program_folder
        self.reader = Reader()
        self.messages = []  # every message box, in order
        self.bonus_panels = []
        self.faces = []  # every card turned, in order
        self.game = None
        self.menu = None
        self.final_scores = None

    def log(self, text):
        print(text, flush=True)

    # -- message boxes and the bonus panel ---------------------------------

    def answer_popups(self, quiet=0.4):
        """Answers message boxes (Return on OK) and bonus panels (Return)
        until none has come up for a while."""
        r = self.reader
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < quiet:
            r.pump(0.03)
            box = r.window("alert")
            if box is not None:
                texts = [name(o) for o in descendants(box) if role(o) == "label" and name(o)]
                check(len(texts) == 1, f"a message box with the texts {texts}")
                self.messages.append(texts[0])
                self.log(f"  message: {texts[0]}")
                if texts[0] == W["last card"]:
                    # The scores as the panel shows them with the last-card award.
                    labels = self.panel(self.game)
                    self.final_scores = [value(labels[f"score{n}"]) for n in (1, 2)]
                r.wait("the message box's OK to have the focus",
                       lambda: find(box, "push button", "OK") and "focused" in states(find(box, "push button", "OK")))
                press("Return")
                r.wait("the message box to close", lambda: "showing" not in states(box))
                quiet_since = time.monotonic()
                continue
            panel = r.window("dialog", W["panel"])
            if panel is not None:
                text = description(panel)
                self.bonus_panels.append(text)
                self.log("  bonus panel: " + text.replace("\n", " / "))
                check(re.match(W["panel text"], text),
                      f"the bonus panel reads {text!r}")
                r.wait("the bonus panel to take the keys", lambda: "active" in states(panel))
                press("Return")
                r.wait("the bonus panel to close", lambda: "showing" not in states(panel))
                quiet_since = time.monotonic()

    # -- the start ----------------------------------------------------------

    def title_to_menu(self):
        r = self.reader
        title = r.wait("the title", lambda: r.window("filler", "Flipstakes"))
        check(description(title) == W["press a key"], f"the title says {description(title)!r}")
        r.wait("the title to take the keys", lambda: "active" in states(title))
        press("Return")
        start_entry = W["menu"][0]
        menu = r.wait("the main menu", lambda: (w := r.window("filler", "Flipstakes")) and find(w, "push button", start_entry) and w)
        for entry in W["menu"]:
            check(find(menu, "push button", entry) is not None, f"the menu has no button {entry}")
        start = find(menu, "push button", start_entry)
        r.wait("ＳＴＡＲＴ to have the focus", lambda: "focused" in states(start))
        self.menu = menu
        return menu

    def register(self, select, player, player_id):
        r = self.reader
        back = find(select, "push button", W["previous"])
        free = W["free"].format(id=player_id)
        r.wait(f"ID {player_id} free", lambda: description(back) == free)
        check("sensitive" not in states(find(select, "push button", W["select"])), "決定 enabled on a free ID")
        press("Return")  # 登録, as 決定 is disabled
        joinup = r.wait("the registration", lambda: r.window("dialog", W["registration"]))
        box = r.wait("the name box with the focus",
                     lambda: (b := find(joinup, "text", W["name"])) and "focused" in states(b) and b)
        check(description(box) == W["write name"], f"the name box says {description(box)!r}")
        type_text(player)
        r.wait(f"{player} typed over 名前", lambda: box.get_text(0, -1) == player)
        press("Return")
        r.wait("the registration to close", lambda: "showing" not in states(joinup))
        shown = W["shown"].format(id=player_id, name=player)
        r.wait(f"{player} shown", lambda: description(back) == shown)

    def seat_two_players(self):
        r = self.reader
        press("Return")  # ＳＴＡＲＴ, focused, nothing bold
        select = r.wait("the player selection", lambda: r.window("dialog", W["selection"]))
        self.register(select, "Aoi", 0)
        press("Return")  # 決定
        r.wait("決定 disabled for the seated player",
               lambda: "sensitive" not in states(find(select, "push button", W["select"])))
        press("Right")
        self.register(select, "Ken", 1)
        press("Return")  # 決定: the game starts
        self.game = r.wait("the game window", lambda: r.window("frame", "Flipstakes"))
        return self.game

    # -- the game -----------------------------------------------------------

    def panel(self, game):
        """The panel's labels, found by their names, which say what each is
        and what it shows: "カードの合計 20", "プレイヤー１ Aoi 手番", "Aoi 94点"."""
        labels = {}
        for obj in descendants(game):
            if role(obj) != "label":
                continue
            text = name(obj)
            if re.match(W["total"], text):
                labels["total"] = obj
            elif match := re.match(W["seat"], text):
                labels[f"player{W['seat numbers'].index(match.group(1)) + 1}"] = obj
            elif match := re.match(W["score"], text):
                labels[f"score{('Aoi', 'Ken').index(match.group(1)) + 1}"] = obj
        check(len(labels) == 5, f"the panel's labels are {sorted(labels)}")
        return labels

    def focused_cell(self, game, cells):
        obj = self.reader.wait("a card with the focus", lambda: focused_in(game))
        match = CELL.match(name(obj))
        check(match, f"the focus is on {role(obj)} {name(obj)!r}, not on a card")
        return cells[(int(match.group(1)) - 1, int(match.group(2)) - 1)]

    def walk_to(self, game, cells, goal):
        """Moves the focus with the arrows to a cell that goal accepts,
        checking every step lands where the table's rule says; returns the
        cell, or None when no such cell can be reached."""
        r = self.reader
        here = self.focused_cell(game, cells)
        path = arrow_path(cells, here.place, goal)
        if path is None:
            return None
        for arrow, expected in path:
            press(arrow)
            target = cells[expected].obj
            r.wait(f"{arrow} to take the focus from {here.place} to {expected}",
                   lambda: "focused" in states(target), seconds=5)
            here = cells[expected]
        return here

    def turn(self, game, cell):
        """Turns the focused card with Return: its name must give its face,
        with a name-change event, and it keeps the focus."""
        r = self.reader
        events_before = len(r.events)
        press("Return")
        face = r.wait(f"the card at {cell.place} to turn",
                      lambda: (m := CELL.match(name(cell.obj))) and FACE.match(m.group(3)) and m.group(3))
        spoken = W["cell spoken"].format(row=cell.row + 1, column=cell.column + 1, face=face)
        r.wait(f"a name-change event for {spoken}",
               lambda: ("object:property-change:accessible-name", "push button", spoken) in r.events[events_before:],
               seconds=10)
        check("focused" in states(cell.obj) or r.window("alert") is not None,
              f"the turned card {spoken} lost the focus")
        self.faces.append(face)
        self.log(f"turned {spoken}")
        return face

    def play(self, game):
        """Plays the game to its end. First the memory game proper: a turn
        that goes bust shows where its cards lie, and once the cards known
        to lie face down hold a 21, the next turn turns exactly those.
        After that one 21, every turn stops at 12 or more."""
        r = self.reader
        labels = self.panel(game)
        check(name(labels["player1"]) == W["to move"], "Aoi is not the player to move at the start")
        check(name(labels["player2"]) == W["waiting"], "Ken's name label is not there")
        known = {}  # place -> face of the cards seen and laid back face down
        made_21 = False
        busts = 0
        turned = []  # this turn's cards: (place, face)
        plan = None  # the places of a planned 21
        while r.window("frame", "Flipstakes") is not None:
            cells = read_table(game)
            for place in [p for p in known if not cells[p].face_down]:
                del known[place]  # taken off the table
            total = value(labels["total"])
            faces = [face for _, face in turned]
            check(total == (card_total(faces) if faces else 0), f"the card total reads {total}, the faces {faces}")
            if not turned and not made_21:
                plan = twenty_one_among(known)
                if plan:
                    self.log(f"a 21 lies at {plan}: {' '.join(known[p] for p in plan)}")
            cell = None
            if plan:
                cell = self.walk_to(game, cells, lambda p: p == plan[0])
                check(cell is not None, f"the planned card at {plan[0]} cannot be reached")
                plan = plan[1:]
            elif not made_21:
                # Learning: unknown cards first, until the turn goes bust.
                cell = self.walk_to(game, cells, lambda p: cells[p].face_down and p not in known) \
                    or self.walk_to(game, cells, lambda p: cells[p].face_down)
            elif not turned or total < 12:
                cell = self.walk_to(game, cells, lambda p: cells[p].face_down)
            if cell is None:
                check(turned, "no face-down card can be reached at the start of a turn")
                self.log(f"stop at {total} with {' '.join(faces)}")
                press("s")
                self.answer_popups()
                turned = []
                continue
            face = self.turn(game, cell)
            turned.append((cell.place, face))
            faces.append(face)
            total = card_total(faces)
            if total > 21:
                self.answer_popups()
                # A screen reader reads the bust with 21 in one kind of digit.
                check(self.messages[-1] == W["bust"], f"a bust at {total} said {self.messages[-1:]}")
                busts += 1
                known.update(dict(turned))
                turned = []
            elif total == 21:
                self.answer_popups()  # おめでとう, the bonus panel and perhaps the end
                check(W["twenty-one"] in self.messages, "a 21 without its message")
                check(self.bonus_panels, "a 21 without its bonus panel")
                made_21 = True
                plan = None
                turned = []
        check(made_21, "the game ended before a 21")
        self.log(f"{busts} busts, then a 21")

    # -- the end -------------------------------------------------------------

    def check_end(self):
        check(len(self.faces) >= 52, f"{len(self.faces)} cards turned, fewer than the table's 52")
        check(len(set(self.faces)) == 52, "the 52 cards of the deck do not all have names of their own")
        self.log(f"{len(self.faces)} cards turned, the 52 faces each named; {len(self.bonus_panels)} bonus panels")
        last = self.messages[-2:]
        check(last[0] == W["last card"], f"the last messages are {last}")
        check(last[1] in W["results"], f"the result reads {last[1]}")
        return last[1]

    def leave(self):
        r = self.reader
        menu = r.wait("the main menu again", lambda: (w := r.window("filler", "Flipstakes")) and "active" in states(w) and w)
        press("Escape")
        box = r.wait("the ＥＸＩＴ question", lambda: r.window("alert"))
        texts = [name(o) for o in descendants(box) if role(o) == "label" and name(o)]
        check(texts == [W["quit"]], f"the ＥＸＩＴ question reads {texts}")
        r.wait("はい to have the focus", lambda: focused_in(box) is not None)
        press("Return")
        r.wait("the program to end", r.program_gone, seconds=10)


def read_player_file(folder, player_id):
    with open(os.path.join(folder, f"Flipstakes{player_id}.tsd"), "rb") as f:
        data = f.read()
    check(data.endswith(b"\r\n") and data.count(b"\r\n") == 1, f"player file {player_id} is not one CR LF line")
    fields = data[:-2].decode("ascii").split(",")
    check(len(fields) == 31, f"player file {player_id} has {len(fields)} fields")
    return fields[0].strip('"'), [int(f) for f in fields[1:]]


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[0] == "--language" and arguments[1] in WORDS:
        set_language(arguments[1])
        arguments = arguments[2:]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    folder = arguments[0]
    player = Player(folder)
    try:
        player.title_to_menu()
        game = player.seat_two_players()
        player.log("the game window is up")
        player.play(game)
        result = player.check_end()
        winner = dict(zip(W["results"], (0, 1, None)))[result]
        scores = player.final_scores
        check(scores is not None, "the scores were not read at the last card")
        check(winner is None and scores[0] == scores[1] or winner is not None
              and scores[winner] > scores[1 - winner], f"{result} with the scores {scores}")
        player.log(f"result: {result}, scores {scores[0]} : {scores[1]}")

        for seat, (expected_name, player_id) in enumerate((("Aoi", 0), ("Ken", 1))):
            got_name, numbers = read_player_file(folder, player_id)
            check(got_name == expected_name, f"player file {player_id} holds the name {got_name}")
            wins = 1 if winner == seat else 0
            losses = 1 if winner == 1 - seat else 0
            draws = 1 if winner is None else 0
            score = scores[seat]
            expected = [player_id, 0, 1, wins, losses, draws, 0, max(score, 0), 0, score, 0, score]
            check(numbers[:12] == expected, f"player file {player_id} begins {numbers[:12]}, expected {expected}")
            check(all(n >= 0 for n in numbers[12:21]), f"player file {player_id}: two-player hands {numbers[12:21]}")
            check(numbers[21:] == [0] * 9, f"player file {player_id}: one-player hands {numbers[21:]}")
            player.log(f"player file {player_id}: {expected_name} " + ",".join(map(str, numbers)))
        player.leave()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"  after {len(player.faces)} cards; last messages {player.messages[-3:]}", file=sys.stderr)
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
