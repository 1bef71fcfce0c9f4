#!/usr/bin/python3
"""Draws every picture and the card sound of Flipstakes.

Run from anywhere with Debian's Python, Pillow and fontTools (packages
python3-pil and python3-fonttools):

    /usr/bin/python3 tools/artwork/make_artwork.py [--contact-sheet sheet.png]

It rewrites, under the top folder of the repository:

  card/standard/   the standard set: faces card1..52, backs ura0..6, set files
  card/            the faces the one-player game reads (the standard faces)
  card/washi/      the washi set: faces card1..52, backs ura0..2, set file
  sound/card.wav   the card-turn sound
  assets/          pictures built into the program: title frames, credits,
                   stop picture, sun-and-island picture, window icon
  assets/en/       the pictures that carry words (credits, stop picture)
                   drawn again in English, which the English windows show
  assets/desktop/  the launcher icons: flipstakes-16.png .. flipstakes-256.png
                   (16, 22, 24, 32, 48, 64, 128 and 256 pixels; a spade below
                   32, where the name cannot be read) and flipstakes.svg, the
                   256-pixel drawing with its letters as outlines

Every GIF is drawn twice, at its own size and at twice that size
("name@2x.gif"), so that high-density screens get sharp pictures rather than
enlarged ones. Shapes are drawn on a canvas several times larger and averaged
down; text is set at the final size so that the font's hinting keeps small
letters crisp (only the ten in the card corners, too narrow for any font at
the single size, is drawn there pixel by pixel). Everything is
deterministic: running the script again gives the same files.

The fonts come from Debian font packages (see FONTS below) and are checked
before anything is drawn. So is the corner index of every ten, which has two
digits where the other ranks have one: if, at any size, in either set or
corner, it comes within a pixel of the card's border or of a pip, the script
stops and writes nothing. With --contact-sheet PATH the script also writes
one PNG showing every face and back of both sets, for looking the decks over.
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
except ImportError:
    sys.exit("make_artwork.py needs Pillow: apt-get install python3-pil, "
             "and run the script with /usr/bin/python3")

try:
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("make_artwork.py needs fontTools for the outlines of the letters in the "
             "scalable icon: apt-get install python3-fonttools, and run the script with "
             "/usr/bin/python3")

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# --------------------------------------------------------------------------
# Fonts: name -> (file, Debian package)

FONTS = {
    "sans-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                  "fonts-dejavu-extra"),
    "sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"),
    "serif-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                   "fonts-dejavu-core"),
    "gothic": ("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
               "fonts-ipaexfont-gothic"),
    "brush": ("/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf",
              "fonts-kouzan-mouhitsu"),
    "pop": ("/usr/share/fonts/truetype/reggae/ReggaeOne-Regular.ttf", "fonts-reggae"),
}


def check_fonts():
    missing = [(path, package) for path, package in FONTS.values()
               if not os.path.isfile(path)]
    if missing:
        lines = "\n".join(f"  {path}  (Debian package {package})"
                          for path, package in missing)
        packages = " ".join(sorted({package for _, package in missing}))
        sys.exit(f"make_artwork.py: these fonts are missing:\n{lines}\n"
                 f"Install them with: apt-get install {packages}")


_font_cache = {}


def font(name, size):
    key = (name, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(FONTS[name][0], size)
    return _font_cache[key]


# --------------------------------------------------------------------------
# Drawing helpers

SS = 4  # supersampling of shapes


class Canvas:
    """An RGB picture of w x h units drawn at `scale` pixels per unit.

    Shapes go onto a canvas SS times finer and are averaged down by result();
    coordinates are in units with pixel edges at whole numbers, so a unit
    rectangle from 0 to 1 covers exactly one pixel at scale 1.
    """

    def __init__(self, w, h, scale, background=(255, 255, 255)):
        self.w, self.h, self.scale = w, h, scale
        self.k = scale * SS
        self.img = Image.new("RGB", (round(w * self.k), round(h * self.k)), background)
        self.draw = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return (x * self.k, y * self.k)

    def box(self, x0, y0, x1, y1):
        return [x0 * self.k, y0 * self.k, x1 * self.k - 1, y1 * self.k - 1]

    def rect(self, x0, y0, x1, y1, fill):
        self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill)

    def rounded(self, x0, y0, x1, y1, r, fill):
        self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * self.k, fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill):
        self.draw.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=fill)

    def circle(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def ring(self, cx, cy, r, width, fill):
        self.draw.ellipse(self.box(cx - r, cy - r, cx + r, cy + r), outline=fill,
                          width=max(1, round(width * self.k)))

    def polygon(self, points, fill):
        self.draw.polygon([self.p(x, y) for x, y in points], fill=fill)

    def line(self, points, width, fill):
        pts = [self.p(x, y) for x, y in points]
        w = max(1, round(width * self.k))
        self.draw.line(pts, fill=fill, width=w, joint="curve")
        # round the ends
        for x, y in (pts[0], pts[-1]):
            r = w / 2
            self.draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def paste(self, other, mask):
        """Puts another canvas of the same size on this one where mask (an
        'L' image of the fine size) is white."""
        self.img.paste(other.img, (0, 0), mask)

    def mask(self):
        """A blank 'L' canvas of the same fine size, with its drawer."""
        m = Image.new("L", self.img.size, 0)
        return m, ImageDraw.Draw(m)

    def result(self):
        return self.img.resize((round(self.w * self.scale), round(self.h * self.scale)),
                               Image.Resampling.BOX)


def ink_box(text, fnt, stroke=0):
    """The bounding box of the ink of text drawn at (0, 0)."""
    l, t, r, b = fnt.getbbox(text, stroke_width=stroke)
    m = Image.new("L", (r - l + 8 + 4 * stroke, b - t + 8 + 4 * stroke), 0)
    ImageDraw.Draw(m).text((4 - l, 4 - t), text, font=fnt, fill=255, stroke_width=stroke)
    bx = m.getbbox()
    if bx is None:
        return (0, 0, 0, 0)
    return (bx[0] - 4 + l, bx[1] - 4 + t, bx[2] - 4 + l, bx[3] - 4 + t)


def text_mask(size, text, fnt, x, y, anchor="lt", stroke=0):
    """An 'L' mask of `size` with the ink of text placed by its ink box:
    anchor 'lt' puts the ink's top left at (x, y), 'mt' its top centre,
    'mm' its centre."""
    m = Image.new("L", size, 0)
    draw_text(m, text, fnt, x, y, 255, anchor, stroke)
    return m


def draw_text(img, text, fnt, x, y, fill, anchor="lt", stroke=0):
    l, t, r, b = ink_box(text, fnt, stroke)
    if anchor[0] == "m":
        x -= (r - l) / 2
    elif anchor[0] == "r":
        x -= (r - l)
    if anchor[1] == "m":
        y -= (b - t) / 2
    elif anchor[1] == "b":
        y -= (b - t)
    ImageDraw.Draw(img).text((round(x) - l, round(y) - t), text, font=fnt, fill=fill,
                             stroke_width=stroke, stroke_fill=fill)


def paint(img, colour, mask, at=(0, 0)):
    """Paints colour onto img through an 'L' mask placed at `at`."""
    img.paste(colour, (at[0], at[1], at[0] + mask.width, at[1] + mask.height), mask)


def to_palette(img, colours=256):
    """Adaptive palette without dithering, so that edges stay clean."""
    q = img.convert("RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                    dither=Image.Dither.NONE)
    # keep only the colours in use, so that the file's colour table is no
    # larger than it needs to be
    used = max(q.getdata()) + 1
    q.putpalette(q.getpalette()[:3 * used])
    return q


def save_gif(img, path, colours=256):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    to_palette(img, colours).save(path, format="GIF")


# every GIF is drawn at its own size and at twice that size
SCALES = (1, 2)


def save_gif_pair(path, draw, colours=256):
    """draw(scale) gives the picture at each of SCALES; writes path and its
    '@2x' twin."""
    stem, ext = os.path.splitext(path)
    for scale in SCALES:
        save_gif(draw(scale), path if scale == 1 else f"{stem}@{scale}x{ext}", colours)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


# --------------------------------------------------------------------------
# Suit symbols. Each is a list of primitives in a frame where the symbol is
# 1 high and centred on (0, 0); y grows downwards.

def _heart_outline(n=120):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x, y))
    return pts


def _normalise(pts, width_stretch=1.0):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    h = max(ys) - min(ys)
    return [((x - cx) / h * width_stretch, (y - cy) / h) for x, y in pts]


def _suit_shapes():
    heart = _normalise(_heart_outline(), 1.04)
    # fuller lobes read better at small sizes
    shapes = {}
    shapes["heart"] = [("poly", heart)]

    diamond = []
    dw = 0.42
    for (ax, ay), (bx, by) in [((0, -0.5), (dw, 0)), ((dw, 0), (0, 0.5)),
                               ((0, 0.5), (-dw, 0)), ((-dw, 0), (0, -0.5))]:
        for i in range(16):
            t = i / 16
            x, y = ax + (bx - ax) * t, ay + (by - ay) * t
            bow = 0.03 * math.sin(math.pi * t)  # slightly hollow sides
            x -= bow * (1 if x > 0 else -1 if x < 0 else 0)
            y -= bow * (1 if y > 0 else -1 if y < 0 else 0)
            diamond.append((x, y))
    shapes["diamond"] = [("poly", diamond)]

    # spade: an upside-down heart on a flared stem
    body = [(x * 0.98, -y * 0.80 - 0.09) for x, y in heart]
    stem = [(-0.05, 0.18), (0.05, 0.18), (0.09, 0.38), (0.22, 0.5), (-0.22, 0.5),
            (-0.09, 0.38)]
    shapes["spade"] = [("poly", body), ("poly", stem)]

    r = 0.228
    club = [("circle", 0.0, -0.272, r), ("circle", -0.272, 0.05, r),
            ("circle", 0.272, 0.05, r),
            ("poly", [(-0.1, -0.08), (0.1, -0.08), (0.1, 0.12), (-0.1, 0.12)]),
            ("poly", [(-0.05, 0.1), (0.05, 0.1), (0.09, 0.36), (0.22, 0.5),
                      (-0.22, 0.5), (-0.09, 0.36)])]
    shapes["club"] = club
    return shapes


SUIT_SHAPES = _suit_shapes()
# deck order: suits 1 and 4 black, suits 2 and 3 red
SUITS = {1: "spade", 2: "heart", 3: "diamond", 4: "club"}


# the diamond is narrow and the heart broad: even out how large they look
SUIT_SCALE = {"spade": 1.0, "heart": 0.95, "diamond": 1.08, "club": 1.0}


def draw_suit(cv, suit, cx, cy, size, fill, flip=False):
    """Draws a suit symbol about `size` units high centred on (cx, cy) on a
    Canvas; flip turns it upside down."""
    sgn = -1 if flip else 1
    size *= SUIT_SCALE[suit]
    for prim in SUIT_SHAPES[suit]:
        if prim[0] == "poly":
            cv.polygon([(cx + sgn * x * size, cy + sgn * y * size) for x, y in prim[1]], fill)
        else:
            _, x, y, r = prim
            cv.circle(cx + sgn * x * size, cy + sgn * y * size, r * size, fill)


def suit_mask(suit, size_px, box, flip=False):
    """An 'L' mask of box (w, h) pixels with the symbol size_px high in its
    middle, drawn finely and averaged down."""
    w, h = box
    cv = Canvas(w, h, 1, background=(0, 0, 0))
    draw_suit(cv, suit, w / 2, h / 2, size_px, (255, 255, 255), flip)
    return cv.result().convert("L")


# --------------------------------------------------------------------------
# Card faces: layout shared by both sets

CARD_W, CARD_H = 41, 60

# pip centres, as (column, row): columns -1, 0, 1; rows 0 (top) .. 1 (bottom)
PIP_LAYOUTS = {
    2: [(0, 0), (0, 1)],
    3: [(0, 0), (0, 0.5), (0, 1)],
    4: [(-1, 0), (1, 0), (-1, 1), (1, 1)],
    5: [(-1, 0), (1, 0), (0, 0.5), (-1, 1), (1, 1)],
    6: [(-1, 0), (1, 0), (-1, 0.5), (1, 0.5), (-1, 1), (1, 1)],
    7: [(-1, 0), (1, 0), (0, 0.25), (-1, 0.5), (1, 0.5), (-1, 1), (1, 1)],
    8: [(-1, 0), (1, 0), (0, 0.25), (-1, 0.5), (1, 0.5), (0, 0.75), (-1, 1), (1, 1)],
    9: [(-1, 0), (1, 0), (-1, 1 / 3), (1, 1 / 3), (0, 0.5), (-1, 2 / 3), (1, 2 / 3),
        (-1, 1), (1, 1)],
    10: [(-1, 0), (1, 0), (0, 1 / 6), (-1, 1 / 3), (1, 1 / 3), (-1, 2 / 3), (1, 2 / 3),
         (0, 5 / 6), (-1, 1), (1, 1)],
}

RANK_TEXT = {1: "A", 11: "J", 12: "Q", 13: "K"}


def suit_and_rank(index):
    return (index - 1) // 13 + 1, (index - 1) % 13 + 1


def is_red(suit):
    return suit in (2, 3)


def card_outline(cv, edge, paper, radius=2.6):
    """The card's edge: a one-unit frame with rounded inner corners."""
    cv.rect(0, 0, CARD_W, CARD_H, edge)
    cv.rounded(1, 1, CARD_W - 1, CARD_H - 1, radius, paper)


def draw_pips(cv, suit, rank, colour, size, col_dx, top, bottom):
    cx = CARD_W / 2
    for col, row in PIP_LAYOUTS[rank]:
        y = top + (bottom - top) * row
        # pips below the middle stand upside down, as on a real card
        flip = y > CARD_H / 2 + 0.01
        draw_suit(cv, SUITS[suit], cx + col * col_dx, y, size, colour, flip)


def draw_face_pips(cv, suit, rank, colour, style):
    draw_pips(cv, suit, rank, colour, style["pip"], style["pip_dx"], style["pip_top"],
              style["pip_bottom"])


# The ten's two digits must fit where the other ranks have one: the index
# column stands between the card's edge and the first column of pips, and at
# the single size only the pixels x = 2 to 8 keep a clear pixel from both (and
# on the top row, from the rounded corner, only x = 4 to 8). No font hints
# two digits into seven pixels, so there the ten is drawn pixel by pixel: a
# one with a two-pixel stem whose top is cut like a flag, starting a row
# below the zero so that it keeps off the rounded corner, and a narrow zero
# with one-pixel sides. Its top and bottom are those of the other ranks'
# digits. check_ten_index makes sure it keeps clear.
TEN_SINGLE = (
    "....##.",
    ".#.#..#",
    "##.#..#",
    "##.#..#",
    "##.#..#",
    "##.#..#",
    "##.#..#",
    "##.#..#",
    "##..##.",
)


def ten_mask(style, scale):
    """The ten for the corner as an 'L' mask as high as the font's zero, with
    the ink's top left at (0, 0).

    At the single size it is TEN_SINGLE. Larger, the one is a bar (1.5 units
    wide, its top left corner cut away like a flag) and the zero is the
    font's own, drawn eight times larger and averaged down to 5 units wide."""
    s = scale
    zero = text_mask((40 * s, 40 * s), "0", font(style["rank_font"], style["rank_size"] * s),
                     0, 0)
    zb = zero.getbbox()
    h = zb[3] - zb[1]
    if s == 1:
        m = Image.new("L", (max(len(row) for row in TEN_SINGLE), h), 0)
        for y, row in enumerate(TEN_SINGLE):
            for x, c in enumerate(row):
                if c == "#":
                    m.putpixel((x, y), 255)
        return m
    bar_w, cut, gap, zero_w = round(1.5 * s), s, s, 5 * s
    big = text_mask((320 * s, 320 * s), "0",
                    font(style["rank_font"], style["rank_size"] * s * 8), 0, 0)
    narrow = big.crop(big.getbbox()).resize((zero_w, h), Image.Resampling.BOX)
    m = Image.new("L", (bar_w + gap + zero_w, h), 0)
    d = ImageDraw.Draw(m)
    d.rectangle([0, 0, bar_w - 1, h - 1], fill=255)
    for y in range(cut):
        d.rectangle([0, y, cut - 1 - y, y], fill=0)
    m.paste(narrow, (bar_w + gap, 0))
    return m


def rank_mask(rank, style, scale):
    """The rank in the corner as an 'L' mask, with the ink's top left at (0, 0)."""
    if rank == 10:
        return ten_mask(style, scale)
    fnt = font(style["rank_font"], style["rank_size"] * scale)
    text = RANK_TEXT.get(rank, str(rank))
    m = text_mask((40 * scale, 40 * scale), text, fnt, 0, 0)
    return m.crop(m.getbbox())


def corner_index(suit, rank, style, scale, parts=("rank", "suit")):
    """The index as 'L' tiles with where their top left goes on the card:
    the rank above the small suit for the top left corner and the same turned
    round for the bottom right one. `parts` leaves out the rank or the suit."""
    s = scale
    rm = rank_mask(rank, style, s)
    col_w = style["index_w"] * s           # width of the index column
    x0 = style["index_x"] * s
    y0 = style["index_y"] * s
    pip = style["index_pip"]
    pm = suit_mask(SUITS[suit], pip * s, (col_w, round(pip * 1.2 * s)))
    tile = Image.new("L", (col_w, y0 + rm.height + style["index_gap"] * s + pm.height), 0)
    rx = max(0, (col_w - rm.width) // 2)
    if "rank" in parts:
        tile.paste(rm, (rx, y0))
    if "suit" in parts:
        tile.paste(pm, (0, y0 + rm.height + style["index_gap"] * s))
    w, h = CARD_W * s, CARD_H * s
    return [(tile, (x0, 0)), (tile.rotate(180), (w - x0 - col_w, h - tile.height))]


def add_corner_index(img, suit, rank, colour, style, scale):
    """Rank and small suit in the top left corner and, turned round, in the
    bottom right one."""
    for tile, at in corner_index(suit, rank, style, scale):
        paint(img, colour, tile, at)


# --------------------------------------------------------------------------
# The standard set

STD = {
    "paper": (255, 255, 252),
    "edge": (70, 70, 78),
    "red": (208, 24, 36),
    "black": (22, 22, 28),
    "rank_font": "sans-bold",
    "rank_size": 12,
    "index_x": 1,
    "index_y": 2,
    "index_w": 10,
    "index_gap": 2,
    "index_pip": 6,
    "pip": 7.4,
    "pip_dx": 6.0,
    "pip_top": 9.5,
    "pip_bottom": 50.5,
    "corner_radius": 2.6,
    "gold": (226, 168, 30),
    "skin": (250, 218, 184),
}


def court_palette(red, style):
    if red:
        return {"robe": style["red"], "trim": style["gold"], "dark": (120, 14, 22),
                "second": (40, 74, 160)}
    return {"robe": (34, 52, 110), "trim": style["gold"], "dark": (14, 20, 44),
            "second": (24, 24, 30)}


def draw_court_half(cv, rank, pal, style, fx, fy, fw, hh, suit, suit_colour):
    """One half of a court figure in the frame whose top left is (fx, fy),
    fw wide and hh high (the half); the other half is this one turned round."""
    gold = style["gold"]
    skin = style["skin"]
    hair = (96, 58, 30)
    cx = fx + fw / 2
    X = lambda u: fx + u * fw       # noqa: E731  (0..1 across the frame)
    Y = lambda v: fy + v * hh       # noqa: E731  (0..1 down the half)

    # shoulders and robe
    cv.polygon([(X(0.02), Y(1.0)), (X(0.06), Y(0.78)), (X(0.24), Y(0.66)),
                (X(0.76), Y(0.66)), (X(0.94), Y(0.78)), (X(0.98), Y(1.0))], pal["robe"])
    # a band of trim down the front and across the shoulders
    cv.polygon([(X(0.40), Y(0.66)), (X(0.60), Y(0.66)), (X(0.56), Y(1.0)),
                (X(0.44), Y(1.0))], pal["trim"])
    cv.polygon([(X(0.06), Y(0.86)), (X(0.24), Y(0.72)), (X(0.24), Y(0.80)),
                (X(0.06), Y(0.94))], pal["trim"])
    cv.polygon([(X(0.94), Y(0.86)), (X(0.76), Y(0.72)), (X(0.76), Y(0.80)),
                (X(0.94), Y(0.94))], pal["trim"])

    head_y = Y(0.43)
    hrx, hry = fw * 0.19, hh * 0.16

    if rank == 12:
        # long hair behind the head
        cv.ellipse(cx, head_y + hh * 0.06, hrx * 1.55, hry * 1.5, (150, 84, 30))
        cv.rect(cx - hrx * 1.55, head_y + hh * 0.06, cx + hrx * 1.55, Y(0.74), (150, 84, 30))
    # neck
    cv.rect(cx - hrx * 0.45, head_y, cx + hrx * 0.45, Y(0.70), skin)
    if rank == 13:
        # ermine collar
        cv.ellipse(cx, Y(0.69), fw * 0.30, hh * 0.07, (250, 250, 250))
        for u in (-0.16, 0.0, 0.16):
            cv.circle(cx + u * fw, Y(0.69), fw * 0.025, (20, 20, 20))
    elif rank == 12:
        cv.polygon([(cx - fw * 0.2, Y(0.66)), (cx + fw * 0.2, Y(0.66)), (cx, Y(0.84))],
                   skin)
        cv.polygon([(cx - fw * 0.2, Y(0.66)), (cx - fw * 0.15, Y(0.66)), (cx, Y(0.86)),
                    (cx + fw * 0.15, Y(0.66)), (cx + fw * 0.2, Y(0.66)), (cx, Y(0.92))],
                   pal["trim"])
    else:
        cv.ellipse(cx, Y(0.68), fw * 0.24, hh * 0.05, pal["second"])
    # face
    cv.ellipse(cx, head_y, hrx, hry, skin)
    eye_y = head_y - hry * 0.05
    for sx in (-1, 1):
        cv.circle(cx + sx * hrx * 0.42, eye_y, fw * 0.032, (30, 24, 24))
    cv.ellipse(cx, head_y + hry * 0.55, hrx * 0.32, hry * 0.1, (196, 60, 60))

    if rank == 13:
        # beard and moustache
        cv.polygon([(cx - hrx * 0.95, head_y + hry * 0.1), (cx + hrx * 0.95, head_y + hry * 0.1),
                    (cx + hrx * 0.7, head_y + hry * 1.2), (cx, head_y + hry * 1.75),
                    (cx - hrx * 0.7, head_y + hry * 1.2)], hair)
        cv.ellipse(cx, head_y + hry * 0.55, hrx * 0.35, hry * 0.12, (196, 60, 60))
        # hair at the sides
        cv.rect(cx - hrx * 1.05, head_y - hry * 0.5, cx - hrx * 0.8, head_y + hry * 0.3, hair)
        cv.rect(cx + hrx * 0.8, head_y - hry * 0.5, cx + hrx * 1.05, head_y + hry * 0.3, hair)
        # crown with three points and a jewel
        cb = head_y - hry * 0.75
        ct = Y(0.05)
        cv.polygon([(cx - hrx * 1.15, cb), (cx - hrx * 1.25, ct), (cx - hrx * 0.55, cb - (cb - ct) * 0.45),
                    (cx, ct - hh * 0.02), (cx + hrx * 0.55, cb - (cb - ct) * 0.45),
                    (cx + hrx * 1.25, ct), (cx + hrx * 1.15, cb)], gold)
        cv.circle(cx, cb - (cb - ct) * 0.3, fw * 0.05, (200, 20, 40))
        for sx in (-1.25, 0, 1.25):
            cv.circle(cx + sx * hrx, ct - (hh * 0.02 if sx == 0 else 0), fw * 0.04, gold)
        # sceptre
        sx = X(0.85)
        cv.line([(sx, Y(0.16)), (sx, Y(0.78))], fw * 0.07, gold)
        cv.circle(sx, Y(0.13), fw * 0.075, gold)
    elif rank == 12:
        # hair over the brow and a tiara
        cv.ellipse(cx, head_y - hry * 0.7, hrx * 1.08, hry * 0.55, (150, 84, 30))
        cv.polygon([(cx - hrx * 0.9, head_y - hry * 0.95), (cx + hrx * 0.9, head_y - hry * 0.95),
                    (cx + hrx * 0.6, head_y - hry * 1.35), (cx, head_y - hry * 1.85),
                    (cx - hrx * 0.6, head_y - hry * 1.35)], gold)
        cv.circle(cx, head_y - hry * 1.3, fw * 0.045, (200, 20, 40))
        # a flower
        fxc, fyc = X(0.16), Y(0.30)
        cv.line([(fxc, fyc), (X(0.22), Y(0.74))], fw * 0.045, (40, 130, 60))
        for a in range(5):
            ang = a * 2 * math.pi / 5
            cv.circle(fxc + math.cos(ang) * fw * 0.06, fyc + math.sin(ang) * fw * 0.06,
                      fw * 0.06, (228, 64, 96))
        cv.circle(fxc, fyc, fw * 0.04, gold)
    else:
        # the jack's cap with a feather
        cv.rect(cx - hrx * 1.02, head_y - hry * 0.45, cx - hrx * 0.78, head_y + hry * 0.5, hair)
        cv.rect(cx + hrx * 0.78, head_y - hry * 0.45, cx + hrx * 1.02, head_y + hry * 0.5, hair)
        cap = pal["robe"]
        cv.polygon([(cx - hrx * 1.25, head_y - hry * 0.35), (cx + hrx * 1.3, head_y - hry * 0.35),
                    (cx + hrx * 1.2, head_y - hry * 1.2), (cx + hrx * 0.2, head_y - hry * 1.75),
                    (cx - hrx * 1.1, head_y - hry * 1.3)], cap)
        cv.rect(cx - hrx * 1.25, head_y - hry * 0.62, cx + hrx * 1.3, head_y - hry * 0.32,
                pal["trim"])
        cv.line([(cx + hrx * 0.9, head_y - hry * 1.1), (X(0.9), Y(0.08)), (X(0.96), Y(0.03))],
                fw * 0.06, (250, 250, 250))
        cv.line([(cx + hrx * 0.95, head_y - hry * 1.05), (X(0.88), Y(0.12))], fw * 0.03,
                (200, 200, 200))
        # a halberd
        hx = X(0.13)
        cv.line([(hx, Y(0.12)), (hx, Y(0.8))], fw * 0.05, (120, 80, 40))
        cv.polygon([(hx, Y(0.04)), (hx + fw * 0.08, Y(0.16)), (hx, Y(0.2)),
                    (hx - fw * 0.08, Y(0.16))], (170, 175, 185))

    # the suit beside the head
    side = X(0.14) if rank != 11 else X(0.84)
    if rank == 12:
        side = X(0.84)
    draw_suit(cv, SUITS[suit], side, Y(0.10 if rank != 11 else 0.5) if rank != 12 else Y(0.14),
              hh * 0.2, suit_colour)


def standard_face(index, scale):
    st = STD
    suit, rank = suit_and_rank(index)
    colour = st["red"] if is_red(suit) else st["black"]
    cv = Canvas(CARD_W, CARD_H, scale)
    card_outline(cv, st["edge"], st["paper"], st["corner_radius"])
    if rank == 1:
        draw_suit(cv, SUITS[suit], CARD_W / 2, CARD_H / 2, 21, colour)
        if suit == 1:
            # the ace of spades wears a thin ring
            cv.ring(CARD_W / 2, CARD_H / 2, 14.2, 0.7, colour)
    elif rank <= 10:
        draw_face_pips(cv, suit, rank, colour, st)
    else:
        fx, fy, fw, fh = 11, 4, 19, 52
        cv.rect(fx, fy, fx + fw, fy + fh, colour)
        cv.rect(fx + 0.5, fy + 0.5, fx + fw - 0.5, fy + fh - 0.5, (255, 246, 222))
        half = Canvas(CARD_W, CARD_H, scale, background=(255, 246, 222))
        pal = court_palette(is_red(suit), st)
        draw_court_half(half, rank, pal, st, fx + 0.5, fy + 0.5, fw - 1, fh / 2 - 0.5,
                        suit, colour)
        # the lower half is the upper one turned round
        k = cv.k
        x0, y0 = round((fx + 0.5) * k), round((fy + 0.5) * k)
        x1, ym = round((fx + fw - 0.5) * k), round((fy + fh / 2) * k)
        top = half.img.crop((x0, y0, x1, ym))
        cv.img.paste(top, (x0, y0))
        cv.img.paste(top.rotate(180), (x0, ym))
        cv.rect(fx + 0.5, fy + fh / 2 - 0.25, fx + fw - 0.5, fy + fh / 2 + 0.25, colour)
    img = cv.result()
    add_corner_index(img, suit, rank, colour, st, scale)
    return img


# --------------------------------------------------------------------------
# The washi set: faces on Japanese paper, sumi ink and vermilion, hanging
# scrolls with brush characters for the court cards

WASHI = {
    "paper": (243, 235, 214),
    "edge": (96, 74, 54),
    "red": (204, 52, 30),
    "black": (30, 28, 34),
    "rank_font": "pop",
    "rank_size": 11,
    "index_x": 1,
    "index_y": 2,
    "index_w": 10,
    "index_gap": 2,
    "index_pip": 6,
    "pip": 7.4,
    "pip_dx": 6.0,
    "pip_top": 9.5,
    "pip_bottom": 50.5,
    "corner_radius": 2,
    "gold": (196, 150, 60),
}

COURT_KANJI = {11: "侍", 12: "妃", 13: "王"}


def washi_paper(cv, seed, base, edge=None, inset=1):
    """Cream paper with a few long fibres, the same for the same seed."""
    rnd = random.Random(seed)
    w, h = cv.w, cv.h
    for _ in range(26):
        x, y = rnd.uniform(inset, w - inset), rnd.uniform(inset, h - inset)
        ang = rnd.uniform(0, math.pi)
        length = rnd.uniform(3, 9)
        pts = []
        for i in range(6):
            t = i / 5
            bend = math.sin(t * math.pi) * rnd.uniform(-1.2, 1.2)
            pts.append((x + math.cos(ang) * length * t - math.sin(ang) * bend,
                        y + math.sin(ang) * length * t + math.cos(ang) * bend))
        tone = mix(base, (255, 252, 240) if rnd.random() < 0.6 else (214, 200, 170),
                   rnd.uniform(0.5, 0.9))
        cv.line(pts, rnd.uniform(0.25, 0.45), tone)
    if edge:
        # keep the card's edge clean where fibres ran over it
        cv.rect(0, 0, w, inset, edge)
        cv.rect(0, h - inset, w, h, edge)
        cv.rect(0, 0, inset, h, edge)
        cv.rect(w - inset, 0, w, h, edge)


def enso(cv, cx, cy, r, width, colour, start=-60):
    """A brush circle: thick where the brush lands, thinning to a dry tail,
    with a small gap."""
    outer, inner = [], []
    n = 90
    for i in range(n + 1):
        t = i / n
        ang = math.radians(start + t * 330)
        wdt = width * (0.55 + 0.65 * math.sin(math.pi * min(1, t * 1.2)) ** 0.6) * (1 - 0.55 * t ** 3)
        rr = r * (1 + 0.03 * math.sin(t * 7))
        outer.append((cx + math.cos(ang) * (rr + wdt / 2), cy + math.sin(ang) * (rr + wdt / 2)))
        inner.append((cx + math.cos(ang) * (rr - wdt / 2), cy + math.sin(ang) * (rr - wdt / 2)))
    cv.polygon(outer + inner[::-1], colour)
    a0 = math.radians(start)
    cv.circle(cx + math.cos(a0) * r, cy + math.sin(a0) * r, width * 0.34, colour)


def brush_mask(text, height, max_width, weight=0.035):
    """Brush-written text as an 'L' mask at most height x max_width pixels,
    written large with a little extra ink and averaged down."""
    size = 240
    fnt = font("brush", size)
    m = text_mask((size * (len(text) + 1), size * 2), text, fnt, size // 4, size // 4, "lt",
                  round(size * weight))
    m = m.crop(m.getbbox())
    k = min(height / m.height, max_width / m.width)
    return m.resize((max(1, round(m.width * k)), max(1, round(m.height * k))),
                    Image.Resampling.BOX)


def washi_face(index, scale):
    st = WASHI
    suit, rank = suit_and_rank(index)
    colour = st["red"] if is_red(suit) else st["black"]
    cv = Canvas(CARD_W, CARD_H, scale)
    card_outline(cv, st["edge"], st["paper"], st["corner_radius"])
    washi_paper(cv, 1000 + index, st["paper"], st["edge"])
    post = []
    if rank == 1:
        enso(cv, CARD_W / 2, CARD_H / 2, 12.5, 2.6, st["black"], start=-70 + suit * 25)
        draw_suit(cv, SUITS[suit], CARD_W / 2, CARD_H / 2, 14, colour)
    elif rank <= 10:
        draw_face_pips(cv, suit, rank, colour, st)
    else:
        # a hanging scroll: mounting, paper, rods at both ends
        fx, fy, fw, fh = 11.5, 3.5, 18, 53
        mount = (150, 54, 38) if is_red(suit) else (46, 56, 80)
        cv.rect(fx, fy + 1.5, fx + fw, fy + fh - 1.5, mount)
        cv.rect(fx + 0.5, fy + 1.5, fx + fw - 0.5, fy + fh - 1.5, mix(mount, (255, 255, 255), 0.12))
        # brocade: a quiet pattern of dots on the mounting
        for yy in range(int(fy + 3), int(fy + fh - 2), 3):
            for xx in (fx + 1.4, fx + fw - 1.4):
                cv.circle(xx, yy + 0.5, 0.35, mix(mount, st["gold"], 0.6))
        cv.rect(fx + 2.5, fy + 4.5, fx + fw - 2.5, fy + fh - 4.5, (250, 244, 228))
        rod = (92, 58, 34)
        for yy in (fy + 0.4, fy + fh - 2.4):
            cv.rounded(fx - 1.2, yy, fx + fw + 1.2, yy + 2, 0.9, rod)
            cv.circle(fx - 1.2, yy + 1, 1.1, st["gold"])
            cv.circle(fx + fw + 1.2, yy + 1, 1.1, st["gold"])
        # the suit at the head of the scroll, the seal at its foot
        draw_suit(cv, SUITS[suit], CARD_W / 2, fy + 9, 5.5, colour)
        cv.rect(CARD_W / 2 - 2.3, fy + fh - 11, CARD_W / 2 + 2.3, fy + fh - 6.4, (206, 40, 36))
        post.append(("kanji", COURT_KANJI[rank], CARD_W / 2, fy + 27.5, colour))
        post.append(("seal", CARD_W / 2, fy + fh - 8.7))
    img = cv.result()
    for item in post:
        if item[0] == "kanji":
            _, ch, x, y, col = item
            m = brush_mask(ch, 16 * scale, 12 * scale)
            paint(img, col, m, (round(x * scale - m.width / 2), round(y * scale - m.height / 2)))
        else:
            _, x, y = item
            draw_text(img, RANK_TEXT[rank], font("serif-bold", 4 * scale + 1),
                      x * scale, y * scale, (250, 236, 220), "mm")
    add_corner_index(img, suit, rank, colour, st, scale)
    return img


# --------------------------------------------------------------------------
# The ten's index must stand clear

def check_ten_index():
    """Stops the script unless, on every ten of both sets at every size, the
    corner index (the rank and the small suit, in both corners) lies inside
    the card with at least one clear pixel, sides and corners counted, between
    it and the card's border and between it and the pips.

    The border and the pips are drawn by the faces' own calls (card_outline,
    draw_face_pips) in white on black and averaged down as the faces are; any
    pixel they reach at all counts, and so does any pixel the index reaches.
    The index tiles and their places come from corner_index, which paints the
    faces."""
    def reached(mask):
        return mask.point(lambda v: 255 if v else 0)

    def drawn(scale, draw):
        cv = Canvas(CARD_W, CARD_H, scale, background=(0, 0, 0))
        draw(cv)
        return reached(cv.result().convert("L"))

    white, black = (255, 255, 255), (0, 0, 0)
    problems = []
    for set_name, style in (("standard", STD), ("washi", WASHI)):
        for scale in SCALES:
            w, h = CARD_W * scale, CARD_H * scale
            border = drawn(scale, lambda cv: card_outline(cv, white, black,
                                                          style["corner_radius"]))
            for suit in SUITS:
                pips = drawn(scale, lambda cv: draw_face_pips(cv, suit, 10, white, style))
                for part in ("rank", "suit"):
                    placed = corner_index(suit, 10, style, scale, parts=(part,))
                    for (tile, (x, y)), corner in zip(placed, ("top left", "bottom right")):
                        where = (f"{set_name} ten of {SUITS[suit]}s at {scale}x, "
                                 f"{corner} corner: the {part}")
                        ink = tile.getbbox()
                        if ink is None:
                            problems.append(f"{where} is missing")
                            continue
                        if (x + ink[0] < 0 or y + ink[1] < 0 or x + ink[2] > w
                                or y + ink[3] > h):
                            problems.append(f"{where} reaches outside the card")
                            continue
                        card = Image.new("L", (w, h), 0)
                        card.paste(reached(tile), (x, y))
                        for name, other in (("border", border), ("pips", pips)):
                            near = other.filter(ImageFilter.MaxFilter(3))
                            touch = ImageChops.multiply(card, near).getbbox()
                            if touch:
                                problems.append(f"{where} touches the {name} in the "
                                                f"pixels {touch[:2]} to "
                                                f"{(touch[2] - 1, touch[3] - 1)}")
    if problems:
        sys.exit("make_artwork.py: the tens' corner index does not stand clear; "
                 "nothing was written:\n  " + "\n  ".join(problems))


# --------------------------------------------------------------------------
# Card backs

def back_frame(cv, edge, margin_colour, inner_colour, margin=2.5, radius=2.6):
    """Edge, a plain margin and the field the pattern goes on; returns the
    field's box and a mask of it (fine size) for clipping patterns."""
    card_outline(cv, edge, margin_colour, radius)
    x0, y0, x1, y1 = 1 + margin, 1 + margin, CARD_W - 1 - margin, CARD_H - 1 - margin
    cv.rounded(x0, y0, x1, y1, 1.2, inner_colour)
    m, d = cv.mask()
    d.rounded_rectangle(cv.box(x0, y0, x1, y1), radius=1.2 * cv.k, fill=255)
    return (x0, y0, x1, y1), m


def pattern_layer(cv, colour):
    return Canvas(cv.w, cv.h, cv.scale, background=colour)


def back_lattice(scale):
    """Navy with a white trellis: the everyday back."""
    cv = Canvas(CARD_W, CARD_H, scale)
    navy = (30, 62, 142)
    (x0, y0, x1, y1), m = back_frame(cv, (60, 64, 80), (255, 255, 255), navy)
    p = pattern_layer(cv, navy)
    step = 5.0
    for i in range(-20, 30):
        a = i * step
        p.line([(a, 0), (a + 60, 60)], 0.6, (210, 224, 250))
        p.line([(a, 60), (a + 60, 0)], 0.6, (210, 224, 250))
    for i in range(-20, 30):
        for j in range(0, 30):
            cx = i * step + (j % 2) * step / 2
            cy = j * step / 2
            p.circle(cx + step / 2, cy, 0.55, (120, 160, 230))
    cv.paste(p, m)
    return cv.result()


def star_points(cx, cy, r_out, r_in, n, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def back_crimson(scale):
    """Crimson and gold with a medallion: the default back."""
    cv = Canvas(CARD_W, CARD_H, scale)
    crimson = (146, 18, 34)
    gold = (232, 184, 72)
    light_gold = (250, 222, 140)
    (x0, y0, x1, y1), m = back_frame(cv, (70, 30, 30), (255, 252, 246), crimson, margin=2)
    p = pattern_layer(cv, crimson)
    # a fine diamond lattice in a deeper red, with gold points at the crossings
    step = 4.0
    for i in range(-20, 30):
        a = i * step
        p.line([(a, 0), (a + 60 * 0.7, 60)], 0.45, (112, 10, 24))
        p.line([(a, 60), (a + 60 * 0.7, 0)], 0.45, (112, 10, 24))
    for i in range(-5, 20):
        for j in range(0, 40):
            cx = i * step + (j % 2) * step / 2
            cy = j * step / 0.7 / 2
            p.circle(cx, cy, 0.45, (196, 120, 60))
    cv.paste(p, m)
    # a double gold frame
    for inset, width in ((1.3, 0.8), (3.0, 0.4)):
        a0, b0, a1, b1 = x0 + inset, y0 + inset, x1 - inset, y1 - inset
        for seg in ([(a0, b0), (a1, b0)], [(a1, b0), (a1, b1)], [(a1, b1), (a0, b1)],
                    [(a0, b1), (a0, b0)]):
            cv.line(seg, width, gold)
    # corner ornaments
    for cx, cy in ((x0 + 3.0, y0 + 3.0), (x1 - 3.0, y0 + 3.0), (x0 + 3.0, y1 - 3.0),
                   (x1 - 3.0, y1 - 3.0)):
        cv.polygon(star_points(cx, cy, 2.3, 0.8, 4, rot=-90), gold)
    # the medallion: a gold-rimmed oval with an eight-pointed star
    mx, my = CARD_W / 2, CARD_H / 2
    cv.ellipse(mx, my, 11.2, 14.2, gold)
    cv.ellipse(mx, my, 10.2, 13.2, (110, 10, 26))
    cv.ellipse(mx, my, 9.0, 12.0, crimson)
    cv.polygon(star_points(mx, my, 9.5, 3.6, 8, rot=-90), gold)
    cv.polygon(star_points(mx, my, 6.0, 2.4, 8, rot=-67.5), light_gold)
    cv.circle(mx, my, 2.4, crimson)
    cv.circle(mx, my, 1.3, gold)
    for a in range(4):
        ang = math.radians(a * 90 - 90)
        cv.circle(mx + math.cos(ang) * 12.6 * (1 if a % 2 == 0 else 0.82),
                  my + math.sin(ang) * 13.6 * (1 if a % 2 == 0 else 0.82), 1.0, light_gold)
    return cv.result()


def back_argyle(scale):
    """Green argyle."""
    cv = Canvas(CARD_W, CARD_H, scale)
    green = (24, 112, 64)
    (x0, y0, x1, y1), m = back_frame(cv, (40, 70, 50), (255, 255, 255), green)
    p = pattern_layer(cv, green)
    dw, dh = 9.0, 13.0
    ox, oy = CARD_W / 2, CARD_H / 2
    for i in range(-4, 5):
        for j in range(-4, 5):
            cx, cy = ox + i * dw, oy + j * dh
            if (i + j) % 2 == 0:
                p.polygon([(cx, cy - dh / 2), (cx + dw / 2, cy), (cx, cy + dh / 2),
                           (cx - dw / 2, cy)], (12, 80, 44))
            else:
                p.polygon([(cx, cy - dh / 2), (cx + dw / 2, cy), (cx, cy + dh / 2),
                           (cx - dw / 2, cy)], (52, 150, 92))
    for i in range(-10, 10):
        p.line([(ox + i * dw, oy), (ox + i * dw + dw * 10, oy + dh * 10)], 0.4, (236, 226, 150))
        p.line([(ox + i * dw, oy), (ox + i * dw - dw * 10, oy - dh * 10)], 0.4, (236, 226, 150))
        p.line([(ox + i * dw, oy), (ox + i * dw - dw * 10, oy + dh * 10)], 0.4, (236, 226, 150))
        p.line([(ox + i * dw, oy), (ox + i * dw + dw * 10, oy - dh * 10)], 0.4, (236, 226, 150))
    cv.paste(p, m)
    return cv.result()


def back_kikko(scale):
    """Teal tortoise-shell hexagons."""
    cv = Canvas(CARD_W, CARD_H, scale)
    teal = (18, 110, 118)
    (x0, y0, x1, y1), m = back_frame(cv, (30, 70, 74), (255, 255, 255), teal)
    p = pattern_layer(cv, teal)
    r = 4.2
    dx, dy = r * 1.5, r * math.sqrt(3)
    for i in range(-2, 10):
        for j in range(-2, 14):
            cx = i * dx + 1
            cy = j * dy + (i % 2) * dy / 2
            hexa = [(cx + math.cos(math.radians(60 * a)) * r, cy + math.sin(math.radians(60 * a)) * r)
                    for a in range(7)]
            p.line(hexa, 0.55, (190, 236, 226))
            inner = [(cx + math.cos(math.radians(60 * a)) * r * 0.55,
                      cy + math.sin(math.radians(60 * a)) * r * 0.55) for a in range(6)]
            p.polygon(inner, (36, 146, 150))
    cv.paste(p, m)
    return cv.result()


def back_sunburst(scale):
    """Rays of a rising sun in orange and red."""
    cv = Canvas(CARD_W, CARD_H, scale)
    (x0, y0, x1, y1), m = back_frame(cv, (110, 50, 20), (255, 255, 255), (226, 96, 24))
    p = pattern_layer(cv, (226, 96, 24))
    cx, cy = CARD_W / 2, CARD_H / 2
    for a in range(24):
        a0 = math.radians(a * 15)
        a1 = math.radians(a * 15 + 7.5)
        if a % 2 == 0:
            p.polygon([(cx, cy), (cx + math.cos(a0) * 60, cy + math.sin(a0) * 60),
                       (cx + math.cos(a1) * 60, cy + math.sin(a1) * 60)], (246, 150, 40))
    p.circle(cx, cy, 8.5, (255, 236, 140))
    p.circle(cx, cy, 7.0, (236, 52, 30))
    cv.paste(p, m)
    return cv.result()


def back_gingham(scale):
    """Purple gingham."""
    cv = Canvas(CARD_W, CARD_H, scale)
    base = (236, 226, 246)
    (x0, y0, x1, y1), m = back_frame(cv, (70, 50, 90), (255, 255, 255), base)
    p = pattern_layer(cv, base)
    step = 4
    for i in range(0, 20):
        x = 1 + i * step
        p.rect(x, 0, x + step / 2, 60, (168, 132, 206))
    for j in range(0, 20):
        y = 1 + j * step
        p.rect(0, y, 41, y + step / 2, (168, 132, 206))
    for i in range(0, 20):
        for j in range(0, 20):
            x, y = 1 + i * step, 1 + j * step
            p.rect(x, y, x + step / 2, y + step / 2, (96, 58, 140))
    cv.paste(p, m)
    return cv.result()


def back_night(scale):
    """Night sky with a crescent moon and stars."""
    cv = Canvas(CARD_W, CARD_H, scale)
    night = (18, 26, 66)
    (x0, y0, x1, y1), m = back_frame(cv, (30, 34, 60), (255, 255, 255), night)
    p = pattern_layer(cv, night)
    # a gentle glow towards the bottom
    for i in range(12):
        t = i / 11
        p.rect(0, 38 + t * 22, 41, 60, mix(night, (44, 60, 120), 0.1 + 0.05 * i))
    rnd = random.Random(7)
    for _ in range(36):
        x, y = rnd.uniform(3, 38), rnd.uniform(3, 57)
        r = rnd.choice((0.35, 0.45, 0.55))
        p.circle(x, y, r, (250, 246, 210))
    for x, y in ((12, 45), (30, 13), (31, 48)):
        p.polygon(star_points(x, y, 2.2, 0.6, 4), (255, 240, 170))
    p.circle(20.5, 27, 8.2, (250, 226, 120))
    p.circle(24.0, 24.5, 7.4, night)
    cv.paste(p, m)
    return cv.result()


def asanoha(p, colour, side, width, offset=(0, 0)):
    """Hemp-leaf pattern: a triangle lattice with every triangle's centre
    joined to its corners."""
    h = side * math.sqrt(3) / 2
    ox, oy = offset
    for j in range(-2, int(70 / h) + 2):
        for i in range(-3, int(50 / side) + 3):
            x = ox + i * side + (j % 2) * side / 2
            y = oy + j * h
            up = [(x, y), (x + side, y), (x + side / 2, y + h)]
            down = [(x + side / 2, y + h), (x + side * 1.5, y + h), (x + side, y)]
            for tri in (up, down):
                c = (sum(t[0] for t in tri) / 3, sum(t[1] for t in tri) / 3)
                p.line([tri[0], tri[1], tri[2], tri[0]], width, colour)
                for v in tri:
                    p.line([c, v], width * 0.8, colour)


def back_washi_asanoha(scale):
    cv = Canvas(CARD_W, CARD_H, scale)
    indigo = (34, 50, 96)
    (x0, y0, x1, y1), m = back_frame(cv, (96, 74, 54), (243, 235, 214), indigo, radius=2)
    p = pattern_layer(cv, indigo)
    asanoha(p, (196, 208, 232), 11.0, 0.5, offset=(-1.5, 2))
    cv.paste(p, m)
    return cv.result()


def back_washi_seigaiha(scale):
    cv = Canvas(CARD_W, CARD_H, scale)
    shu = (196, 58, 36)
    (x0, y0, x1, y1), m = back_frame(cv, (96, 74, 54), (243, 235, 214), shu, radius=2)
    p = pattern_layer(cv, shu)
    # overlapping fans of rings, each row in front of the one above it
    r = 7.0
    cream = (250, 236, 214)
    for j in range(0, 20):
        cy = j * r / 2
        for i in range(-2, 6):
            cx = 0.5 + i * 2 * r + (j % 2) * r
            for k, col in enumerate((cream, shu, cream, shu, cream)):
                p.circle(cx, cy, r * (1 - k * 0.21), col)
    cv.paste(p, m)
    return cv.result()


def back_washi_sumi(scale):
    cv = Canvas(CARD_W, CARD_H, scale)
    sumi = (32, 30, 34)
    (x0, y0, x1, y1), m = back_frame(cv, (96, 74, 54), (243, 235, 214), sumi, radius=2)
    p = pattern_layer(cv, sumi)
    # faint streaks like ink on paper
    rnd = random.Random(11)
    for _ in range(18):
        y = rnd.uniform(0, 60)
        p.line([(0, y), (41, y + rnd.uniform(-3, 3))], rnd.uniform(0.4, 1.2),
               mix(sumi, (70, 66, 72), rnd.uniform(0.3, 0.8)))
    enso(p, CARD_W / 2, CARD_H / 2 - 1, 11, 2.4, (214, 176, 86), start=-100)
    p.rect(27.5, 43, 32.5, 48, (200, 40, 34))
    p.rect(28.5, 44, 31.5, 47, (230, 90, 80))
    p.rect(29.25, 44.75, 30.75, 46.25, (200, 40, 34))
    cv.paste(p, m)
    return cv.result()


STANDARD_BACKS = [back_lattice, back_crimson, back_argyle, back_kikko, back_sunburst,
                  back_gingham, back_night]
WASHI_BACKS = [back_washi_asanoha, back_washi_seigaiha, back_washi_sumi]


# --------------------------------------------------------------------------
# The maker's name in brush letters

MAKER = "Quillorne"


def brush_name_mask(height):
    """The maker's name in brush letters as an 'L' mask whose ink is `height`
    pixels high (from the top of the Q to the bottom of its tail)."""
    size = 200
    fnt = font("brush", size)
    stroke = round(size * 0.014)
    # full-width letters are the ones the font draws with a brush; set them
    # on one baseline, each after the ink of the one before
    line = Image.new("L", (size * len(MAKER), size * 2), 0)
    d = ImageDraw.Draw(line)
    x = 0
    gap = size * 0.05
    for ch in MAKER:
        wide = chr(ord(ch) + 0xFEE0)
        il, it, ir, ib = ink_box(wide, fnt, stroke)
        d.text((x - il, size // 2), wide, font=fnt, fill=255, stroke_width=stroke,
               stroke_fill=255)
        x += (ir - il) + gap
    line = line.crop(line.getbbox())
    w = round(line.width * height / line.height)
    return line.resize((w, height), Image.Resampling.LANCZOS)


# --------------------------------------------------------------------------
# Title frames: the name turns into view about a vertical axis

TITLE_W, TITLE_H = 380, 88
TITLE_FRAMES = 28


def title_frame(n, scale):
    img = Image.new("RGB", (TITLE_W * scale, TITLE_H * scale), (255, 255, 255))
    if n == 0:
        return img
    name = brush_name_mask(66 * scale)
    if name.width > 356 * scale:
        name = name.resize((356 * scale, name.height * 356 * scale // name.width),
                           Image.Resampling.LANCZOS)
    # frame 1 shows the name nearly edge-on, frame 27 face-on
    angle = math.radians(90.0 * (TITLE_FRAMES - 1 - n) / (TITLE_FRAMES - 1.5))
    w = max(2 * scale, round(name.width * math.cos(angle)))
    squeezed = name.resize((w, name.height), Image.Resampling.LANCZOS)
    x = (img.width - w) // 2
    y = (img.height - name.height) // 2
    paint(img, (0, 0, 0), squeezed, (x, y))
    return img


# --------------------------------------------------------------------------
# The sun-and-island picture

ISLAND_W, ISLAND_H = 120, 40


def island(scale, w=ISLAND_W, h=ISLAND_H):
    cv = Canvas(w, h, scale, background=(196, 232, 252))
    # sky, lighter towards the horizon
    for i in range(10):
        cv.rect(0, i * 2.4, w, 24, mix((150, 208, 246), (228, 246, 255), i / 9))
    # the sun with a soft glow
    cv.circle(26, 14, 11, (255, 236, 190))
    cv.circle(26, 14, 9.5, (255, 214, 120))
    cv.circle(26, 14, 8, (250, 104, 40))
    # the island: sand and a palm tree
    cv.ellipse(92, 25.5, 17, 4.6, (232, 200, 120))
    cv.ellipse(92, 26.5, 17, 3.0, (206, 170, 92))
    trunk = [(95, 24), (94.2, 19), (92.6, 14), (90.5, 10)]
    cv.line(trunk, 1.8, (124, 84, 44))
    for i in range(3):
        a, b = trunk[i], trunk[i + 1]
        cv.line([(a[0] - 0.8, (a[1] + b[1]) / 2), (a[0] + 0.8, (a[1] + b[1]) / 2 - 0.5)], 0.5,
                (92, 60, 30))
    top = (90.5, 10)
    fronds = ((-172, 10, 5), (-140, 8, 3), (-100, 5.5, 1), (-50, 8, 3), (-12, 10.5, 5.5),
              (150, 8, 6), (30, 8, 6))
    for k, (ang, ln, droop) in enumerate(fronds):
        a = math.radians(ang)
        left, right = [], []
        for i in range(13):
            t = i / 12
            x = top[0] + math.cos(a) * ln * t
            y = top[1] + math.sin(a) * ln * t + droop * t * t
            dx = math.cos(a) * ln
            dy = math.sin(a) * ln + 2 * droop * t
            norm = math.hypot(dx, dy) or 1
            nx, ny = -dy / norm, dx / norm
            half = 1.25 * math.sin(math.pi * min(t * 1.15, 1)) ** 0.7 + 0.15
            left.append((x + nx * half, y + ny * half))
            right.append((x - nx * half, y - ny * half))
        cv.polygon(left + right[::-1], (34, 132, 58) if k % 2 else (52, 156, 66))
    cv.circle(91.4, 11.2, 1.1, (110, 70, 30))
    cv.circle(89.5, 11.5, 1.0, (110, 70, 30))
    # the sea with rows of waves
    cv.rect(0, 26, w, h, (36, 110, 200))
    for row, (y, tone) in enumerate(((27.5, (70, 150, 226)), (31.5, (56, 132, 214)),
                                     (35.5, (44, 118, 204)))):
        for i in range(-1, w // 8 + 2):
            x = i * 8 + (row % 2) * 4
            cv.line([(x, y + 1.2), (x + 2, y), (x + 4, y + 1.2)], 0.7, (236, 248, 255))
            cv.line([(x + 4, y + 2.4), (x + 8, y + 2.4)], 0.5, tone)
    # the sun's glints on the water
    for x, y, ln in ((23, 28.3, 6), (25, 32.3, 4), (26.5, 36.3, 2.5)):
        cv.line([(x - ln / 2, y), (x + ln / 2, y)], 0.8, (255, 196, 120))
    return cv.result()


# --------------------------------------------------------------------------
# The stop picture

def yameru(scale, word="やめる"):
    w, h = 81 * scale, 49 * scale
    img = Image.new("RGB", (w, h), (255, 255, 255))
    draw_text(img, word, font("pop", 27 * scale), w / 2, h / 2, (0, 0, 0), "mm")
    return img


# --------------------------------------------------------------------------
# The window icon and the launcher icons: the name on white, in two lines

ICON_NAME = ("Quil", "lorne")
ICON_FONT = "sans-bold"
ICON_RIM = (96, 96, 104)
# The launcher icons come in these sizes, and as SVG. Below ICON_NAME_FROM
# pixels the name cannot be read (its letters fall apart into "Qu il"), so
# the small ones show instead a spade, drawn as on the cards, on the same
# white tile.
LAUNCHER_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICON_NAME_FROM = 32
ICON_SPADE = 0.66  # the spade's height, in the icon's size
# Pillow's rounded corners can differ by a pixel from one corner to the next.
# Below this size, where a pixel shows, the rounded tile is made of its top
# left quarter turned over; the larger icons keep the corners they were first
# drawn with.
ICON_MIRRORED_BELOW = 48


def icon_rim_width(px):
    return max(1, round(px / 32))


def icon_name_block(size):
    """Both lines of the name in size-pixel letters, each centred and set on
    its baseline one line height below the one before, as a mask cropped to
    the ink."""
    f = font(ICON_FONT, size)
    line_h = round(size * 1.0)
    m = Image.new("L", (size * 6, size * 3), 0)
    md = ImageDraw.Draw(m)
    for i, t in enumerate(ICON_NAME):
        b = ink_box(t, f)
        x = round((m.width - (b[2] - b[0])) / 2 - b[0])
        md.text((x, i * line_h), t, font=f, fill=255)
    return m.crop(m.getbbox())


def icon_name_size(px):
    """The largest letter size at which the name fits inside the rim with a
    margin."""
    room = px - 2 * icon_rim_width(px) - max(2, round(px * 0.1))
    size = 4
    while max(icon_name_block(size + 1).size) <= room:
        size += 1
    return size


def icon(px, rounded=False):
    """The icon at px x px pixels: the window icon with square corners, the
    launcher icons with rounded ones."""
    img = Image.new("RGBA", (px, px), (0, 0, 0, 0) if rounded else (255, 255, 255, 255))
    d = ImageDraw.Draw(img)
    border = icon_rim_width(px)
    radius = px * 0.16 if rounded else 0
    if rounded:
        d.rounded_rectangle([0, 0, px - 1, px - 1], radius=radius, fill=ICON_RIM + (255,))
        d.rounded_rectangle([border, border, px - 1 - border, px - 1 - border],
                            radius=max(0, radius - border), fill=(255, 255, 255, 255))
        if px < ICON_MIRRORED_BELOW:
            q = img.crop((0, 0, (px + 1) // 2, (px + 1) // 2))
            img.paste(q.transpose(Image.Transpose.FLIP_LEFT_RIGHT), (px - q.width, 0))
            q = img.crop((0, 0, px, q.height))
            img.paste(q.transpose(Image.Transpose.FLIP_TOP_BOTTOM), (0, px - q.height))
    else:
        d.rectangle([0, 0, px - 1, px - 1], fill=ICON_RIM + (255,))
        d.rectangle([border, border, px - 1 - border, px - 1 - border], fill=(255, 255, 255, 255))
    if px < ICON_NAME_FROM:
        # centred across; its foot ends on a whole pixel, so that it is not
        # grey (a filled polygon reaches one fine pixel past its edge)
        size = px * ICON_SPADE
        bottom = round(px / 2 + size / 2) - 1 / SS
        cv = Canvas(px, px, 1, background=(0, 0, 0))
        draw_suit(cv, "spade", px / 2, bottom - size / 2, size, (255, 255, 255))
        paint(img, (0, 0, 0, 255), cv.result().convert("L"))
        return img
    m = icon_name_block(icon_name_size(px))
    paint(img, (0, 0, 0, 255), m, ((px - m.width) // 2, (px - m.height) // 2))
    return img


def svg_number(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def icon_svg(px=256):
    """The launcher icon as SVG 1.1 markup: the px-pixel drawing, with the
    rim and the tile as rounded rectangles and the name's letters as
    outlines taken from the font file, at the size and in the places the
    PNG of that size sets them. Nothing outside the file is referred to."""
    n = svg_number
    border = icon_rim_width(px)
    radius = px * 0.16
    size = icon_name_size(px)
    ttf = TTFont(FONTS[ICON_FONT][0])
    glyphs = ttf.getGlyphSet()
    cmap = ttf.getBestCmap()
    upem = ttf["head"].unitsPerEm
    k = size / upem
    # where each letter stands on its line, as Pillow (which sets the PNGs'
    # letters) lays the line out at one pixel per font unit, kerning included
    layout = font(ICON_FONT, upem)
    lines = []
    for i, text in enumerate(ICON_NAME):
        placed = [(cmap[ord(ch)], k * (layout.getlength(text[:j + 1]) - layout.getlength(ch)))
                  for j, ch in enumerate(text)]
        bounds = BoundsPen(glyphs)
        for name, x in placed:
            glyphs[name].draw(TransformPen(bounds, (k, 0, 0, -k, x, i * size)))
        lines.append((i * size, placed, bounds.bounds))
    # each line centred on the same axis, the block of both centred on the tile
    top = min(b[1] for _, _, b in lines)
    bottom = max(b[3] for _, _, b in lines)
    dy = px / 2 - (top + bottom) / 2
    paths = []
    for baseline, placed, (x0, _, x1, _) in lines:
        dx = px / 2 - (x0 + x1) / 2
        pen = SVGPathPen(glyphs, ntos=n)
        for name, x in placed:
            glyphs[name].draw(TransformPen(pen, (k, 0, 0, -k, dx + x, dy + baseline)))
        paths.append(f'  <path fill="#000000" d="{pen.getCommands()}"/>')
    rim = "#%02x%02x%02x" % ICON_RIM
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{px}" height="{px}" '
        f'viewBox="0 0 {px} {px}">',
        f'  <rect width="{px}" height="{px}" rx="{n(radius)}" fill="{rim}"/>',
        f'  <rect x="{border}" y="{border}" width="{px - 2 * border}" height="{px - 2 * border}" '
        f'rx="{n(radius - border)}" fill="#ffffff"/>',
        *paths,
        "</svg>",
        "",
    ])


# --------------------------------------------------------------------------
# The staff roll picture

CREDITS_W, CREDITS_H = 200, 1185
GREEN = (64, 224, 96)
ORANGE = (255, 152, 32)
WHITE = (255, 255, 255)

ROLES = ["プログラム", "グラフィック", "効果音", "企画", "テストプレイヤー"]

# The words of the pictures that carry words, in the languages the game
# speaks besides its own; each picture is drawn again with them into
# assets/<language>/.
TRANSLATED = {
    "en": {
        "stop": "Stop",
        "staff": "Staff",
        "roles": ["Program", "Graphics", "Sound effects", "Planning", "Test player"],
    },
}


def credits(scale, staff="スタッフ", roles=ROLES):
    s = scale
    img = Image.new("RGB", (CREDITS_W * s, CREDITS_H * s), (0, 0, 0))
    cx = 100 * s
    draw_text(img, "Flipstakes", font("pop", 27 * s), cx, 44 * s, GREEN, "mm")
    draw_text(img, staff, font("gothic", 17 * s), cx, 84 * s, GREEN, "mm")
    y = 250
    for role in roles:
        draw_text(img, role, font("gothic", 15 * s), cx, y * s, ORANGE, "mt")
        draw_text(img, MAKER, font("sans", 14 * s), cx, (y + 30) * s, WHITE, "mt")
        y += 140
    # the last screen: the roll stops with these rows in view
    draw_text(img, "Thank you for playing!", font("sans", 12 * s), cx, 1000 * s, WHITE, "mt")
    draw_text(img, "Presented by", font("sans", 12 * s), cx, 1040 * s, WHITE, "mt")
    pic = island(s)
    img.paste(pic, (cx - pic.width // 2, 1062 * s))
    name = brush_name_mask(26 * s)
    paint(img, WHITE, name, (cx - name.width // 2, 1114 * s))
    return img


# --------------------------------------------------------------------------
# The card sound: a soft swish and a small snap as the card lands

class BandPass:
    """A two-pole band-pass filter (constant peak gain) whose centre may move."""

    def __init__(self, rate, q):
        self.rate, self.q = rate, q
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x, centre):
        w = 2 * math.pi * centre / self.rate
        alpha = math.sin(w) / (2 * self.q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * x + b2 * self.x2 - a1 * self.y1 - a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def card_sound(path):
    rate = 44100
    length = 0.11
    n = int(rate * length)
    rnd = random.Random(3)
    swish_filter = BandPass(rate, 0.9)
    snap_filter = BandPass(rate, 1.4)
    snap_at = 0.032
    out = []
    for i in range(n):
        t = i / rate
        noise = rnd.uniform(-1, 1)
        # the swish of the card through the air: band-passed noise rising in
        # pitch, swelling for 28 ms and dying away
        if t < 0.028:
            env = math.sin(0.5 * math.pi * t / 0.028) ** 2
        else:
            env = math.exp(-(t - 0.028) / 0.010)
        swish = swish_filter(noise, 1400 + 2400 * min(t / 0.032, 1.0)) * env
        # the snap as it lands, with a little body under it
        ts = t - snap_at
        snap = knock = 0.0
        if ts >= 0:
            snap = math.exp(-ts / 0.0045)
            knock = math.sin(2 * math.pi * 210 * ts) * math.exp(-ts / 0.012)
        snap = snap_filter(noise * snap, 3000)
        out.append(0.9 * swish + 1.3 * snap + 0.22 * knock)
    # fade in over 2 ms and out over the last 15 ms, so that it starts and
    # ends in silence
    fade_in, fade_out = int(rate * 0.002), int(rate * 0.015)
    for i in range(fade_in):
        out[i] *= math.sin(0.5 * math.pi * i / fade_in) ** 2
    for i in range(fade_out):
        out[n - 1 - i] *= math.sin(0.5 * math.pi * i / fade_out) ** 2
    peak = max(abs(v) for v in out) or 1.0
    gain = 0.5 / peak  # peaks at about -6 dB
    frames = b"".join(struct.pack("<h", round(v * gain * 32767)) for v in out)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


# --------------------------------------------------------------------------
# Card-set files: one line, the number of backs and the title, CR LF

def write_set_file(path, count, title):
    with open(path, "wb") as f:
        f.write(f'{count},"{title}"\r\n'.encode("utf-8"))


CARD_SETS = [
    # folder, face drawer, backs, set files (name, title)
    ("card/standard", standard_face, STANDARD_BACKS,
     [("standard.ura", "スタンダードセット"), ("standard-classic.ura", "クラシックセット")]),
    ("card/washi", washi_face, WASHI_BACKS, [("washi.ura", "和紙セット")]),
]


# --------------------------------------------------------------------------
# Contact sheet

def contact_sheet(path):
    pad = 6
    label_font = font("gothic", 14)
    blocks = []
    for folder, face, backs, files in CARD_SETS:
        for scale in (1, 2):
            cw, ch = CARD_W * scale, CARD_H * scale
            cols = 13
            rows = 5
            block = Image.new("RGB", (cols * (cw + pad) + pad, rows * (ch + pad) + pad + 22),
                              (0, 110, 40))
            draw_text(block, f"{folder}  (x{scale})  {files[0][1]}", label_font, pad, 4,
                      (255, 255, 255))
            for i in range(1, 53):
                r, c = divmod(i - 1, 13)
                block.paste(to_palette(face(i, scale)).convert("RGB"),
                            (pad + c * (cw + pad), 22 + pad + r * (ch + pad)))
            for j, back in enumerate(backs):
                block.paste(to_palette(back(scale)).convert("RGB"),
                            (pad + j * (cw + pad), 22 + pad + 4 * (ch + pad)))
            blocks.append(block)
    width = max(b.width for b in blocks)
    height = sum(b.height for b in blocks)
    sheet = Image.new("RGB", (width, height), (0, 110, 40))
    y = 0
    for b in blocks:
        sheet.paste(b, (0, y))
        y += b.height
    sheet.save(path)


# --------------------------------------------------------------------------

def out(*parts):
    return os.path.join(REPO, *parts)


def make_all():
    check_ten_index()
    for folder, face, backs, files in CARD_SETS:
        for i in range(1, 53):
            save_gif_pair(out(folder, f"card{i}.gif"), lambda s, i=i: face(i, s))
        for j, back in enumerate(backs):
            save_gif_pair(out(folder, f"ura{j}.gif"), back)
        for name, title in files:
            write_set_file(out(folder, name), len(backs), title)
    # the one-player game reads its faces straight from card/
    for i in range(1, 53):
        save_gif_pair(out("card", f"card{i}.gif"), lambda s, i=i: standard_face(i, s))

    for n in range(TITLE_FRAMES):
        save_gif_pair(out("assets", "title", f"frame{n}.gif"), lambda s, n=n: title_frame(n, s))
    save_gif_pair(out("assets", "credits.gif"), credits)
    save_gif_pair(out("assets", "yameru.gif"), yameru)
    for language, words in TRANSLATED.items():
        os.makedirs(out("assets", language), exist_ok=True)
        save_gif_pair(out("assets", language, "credits.gif"),
                      lambda s, w=words: credits(s, w["staff"], w["roles"]))
        save_gif_pair(out("assets", language, "yameru.gif"),
                      lambda s, w=words: yameru(s, w["stop"]))
    save_gif_pair(out("assets", "island.gif"), island)
    save_gif_pair(out("assets", "icon.gif"), lambda s: icon(32 * s).convert("RGB"), colours=16)
    for px in LAUNCHER_SIZES:
        path = out("assets", "desktop", f"flipstakes-{px}.png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        icon(px, rounded=True).save(path, optimize=True)
    with open(out("assets", "desktop", "flipstakes.svg"), "w", encoding="utf-8",
              newline="\n") as f:
        f.write(icon_svg(max(LAUNCHER_SIZES)))

    card_sound(out("sound", "card.wav"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--contact-sheet", metavar="PATH",
                        help="also write a PNG with every face and back of both sets")
    args = parser.parse_args()
    check_fonts()
    make_all()
    if args.contact_sheet:
        contact_sheet(args.contact_sheet)
        print(f"contact sheet: {args.contact_sheet}")


if __name__ == "__main__":
    main()
