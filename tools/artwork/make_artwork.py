#!/usr/bin/python3
"""Draws every picture and the card sound of Flipstakes.

Run from anywhere with Debian's Python and Pillow (package python3-pil):

    /usr/bin/python3 tools/artwork/make_artwork.py [--contact-sheet sheet.png]

It rewrites, under the top folder of the repository:

  card/standard/   the standard set: faces card1..52, backs ura0..6, set files
  card/            the faces the one-player game reads (the standard faces)
  card/washi/      the washi set: faces card1..52, backs ura0..2, set file
  sound/card.wav   the card-turn sound
  assets/          pictures built into the program: title frames, credits,
                   stop picture, sun-and-island picture, window icon,
                   launcher icons

Every GIF is drawn twice, at its own size and at twice that size
("name@2x.gif"), so that high-density screens get sharp pictures rather than
enlarged ones. Shapes are drawn on a canvas several times larger and averaged
down; text is set at the final size so that the font's hinting keeps small
letters crisp. Everything is deterministic: running the script again gives
the same files.

The fonts come from Debian font packages (see FONTS below) and are checked
before anything is drawn. With --contact-sheet PATH the script also writes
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
    from PIL import Image, ImageChops, ImageDraw, ImageFont
except ImportError:
    sys.exit("make_artwork.py needs Pillow: apt-get install python3-pil, "
             "and run the script with /usr/bin/python3")

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# --------------------------------------------------------------------------
# Fonts: name -> (file, Debian package)

FONTS = {
    "sans-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                  "fonts-dejavu-core"),
    "sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"),
    "sans-wide-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                       "fonts-dejavu-core"),
    "serif-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                   "fonts-dejavu-core"),
    "gothic": ("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
               "fonts-ipaexfont-gothic"),
    "brush": ("/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf",
              "fonts-kouzan-mouhitsu"),
    "pop": ("/usr/share/fonts/truetype/reggae/ReggaeOne-Regular.ttf", "fonts-reggae"),
    "round": ("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
              "fonts-motoya-l-maruberi"),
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
    return img.convert("RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                                       dither=Image.Dither.NONE)


def save_gif(img, path, colours=256):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    to_palette(img, colours).save(path, format="GIF", optimize=False)


def save_gif_pair(path, draw, colours=256):
    """draw(scale) gives the picture at scale 1 and 2; writes path and its
    '@2x' twin."""
    save_gif(draw(1), path, colours)
    stem, ext = os.path.splitext(path)
    save_gif(draw(2), stem + "@2x" + ext, colours)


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

    r = 0.235
    club = [("circle", 0.0, -0.25, r), ("circle", -0.245, 0.06, r),
            ("circle", 0.245, 0.06, r),
            ("poly", [(-0.14, -0.05), (0.14, -0.05), (0.12, 0.16), (-0.12, 0.16)]),
            ("poly", [(-0.05, 0.1), (0.05, 0.1), (0.09, 0.36), (0.22, 0.5),
                      (-0.22, 0.5), (-0.09, 0.36)])]
    shapes["club"] = club
    return shapes


SUIT_SHAPES = _suit_shapes()
# deck order: suits 1 and 4 black, suits 2 and 3 red
SUITS = {1: "spade", 2: "heart", 3: "diamond", 4: "club"}


def draw_suit(cv, suit, cx, cy, size, fill, flip=False):
    """Draws a suit symbol `size` units high centred on (cx, cy) on a Canvas;
    flip turns it upside down."""
    sgn = -1 if flip else 1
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


def rank_mask(rank, style, scale):
    """The rank in the corner as an 'L' mask, with the ink's top left at (0, 0).

    "10" has a plain bar for its one so that it fits the narrow corner."""
    fnt = font(style["rank_font"], style["rank_size"] * scale)
    if rank == 10:
        zero = text_mask((40 * scale, 40 * scale), "0", fnt, 0, 0)
        zb = zero.getbbox()
        h = zb[3] - zb[1]
        bar_w = style["ten_bar"] * scale
        gap = scale
        m = Image.new("L", (bar_w + gap + zb[2], h), 0)
        d = ImageDraw.Draw(m)
        d.rectangle([0, 0, bar_w - 1, h - 1], fill=255)
        m.paste(zero.crop((0, zb[1], zb[2], zb[3])), (bar_w + gap, 0))
        return m
    text = RANK_TEXT.get(rank, str(rank))
    m = text_mask((40 * scale, 40 * scale), text, fnt, 0, 0)
    return m.crop(m.getbbox())


def add_corner_index(img, suit, rank, colour, style, scale):
    """Rank and small suit in the top left corner and, turned round, in the
    bottom right one."""
    s = scale
    w, h = img.size
    rm = rank_mask(rank, style, s)
    col_w = style["index_w"] * s           # width of the index column
    x0 = style["index_x"] * s
    y0 = style["index_y"] * s
    pip = style["index_pip"]
    pm = suit_mask(SUITS[suit], pip * s, (col_w, round(pip * 1.2 * s)))
    tile = Image.new("L", (col_w, y0 + rm.height + style["index_gap"] * s + pm.height), 0)
    rx = max(0, (col_w - rm.width) // 2)
    tile.paste(rm, (rx, y0))
    tile.paste(pm, (0, y0 + rm.height + style["index_gap"] * s))
    paint(img, colour, tile, (x0, 0))
    turned = tile.rotate(180)
    paint(img, colour, turned, (w - x0 - col_w, h - tile.height))


# --------------------------------------------------------------------------
# The standard set

STD = {
    "paper": (255, 255, 252),
    "edge": (70, 70, 78),
    "red": (208, 24, 36),
    "black": (22, 22, 28),
    "rank_font": "sans-bold",
    "rank_size": 12,
    "ten_bar": 2,
    "index_x": 1,
    "index_y": 2,
    "index_w": 10,
    "index_gap": 2,
    "index_pip": 6,
    "pip": 7.4,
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
                fw * 0.06, (250, 250, 250) if not suit_colour == style["black"] else (250, 250, 250))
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
    card_outline(cv, st["edge"], st["paper"])
    if rank == 1:
        draw_suit(cv, SUITS[suit], CARD_W / 2, CARD_H / 2, 21, colour)
        if suit == 1:
            # the ace of spades wears a thin ring
            cv.ring(CARD_W / 2, CARD_H / 2, 14.2, 0.7, colour)
    elif rank <= 10:
        draw_pips(cv, suit, rank, colour, st["pip"], 6.0, 9.5, 50.5)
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
