#!/usr/bin/python3
"""Makes a card set of large pictures for measuring what pictures cost:
card1.gif to card52.gif and ura0.gif to ura6.gif, each SIZE x SIZE pixels
(5000 by default) of one colour with a few bands, so that each GIF stays
small on disk (about 20 KB), and a set file big.ura naming the seven backs.

    make_big_card_set.py FOLDER [SIZE]
"""
import os
import sys

from PIL import Image, ImageDraw


def picture(path, size, colour):
    image = Image.new("P", (size, size), 0)
    image.putpalette([255, 255, 255] + list(colour) + [0, 0, 0] * 254)
    draw = ImageDraw.Draw(image)
    for top in range(0, size, size // 8):
        draw.rectangle([0, top, size - 1, top + size // 32], fill=1)
    image.save(path, optimize=False)


def main():
    folder = sys.argv[1]
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    os.makedirs(folder, exist_ok=True)
    for n in range(1, 53):
        picture(os.path.join(folder, f"card{n}.gif"), size, (200, (n * 4) % 256, 30))
    for n in range(7):
        picture(os.path.join(folder, f"ura{n}.gif"), size, (20, 40, 100 + n * 20))
    with open(os.path.join(folder, "big.ura"), "wb") as out:
        out.write('7,"大きいセット"\r\n'.encode("utf-8"))


if __name__ == "__main__":
    main()
