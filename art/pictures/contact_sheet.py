"""Puts pictures side by side on a neutral ground, for looking at them: contact_sheet.py OUT.png
FILE..."""

import math
import sys

from PIL import Image, ImageDraw


def sheet(files, out, cell=160, columns=8, ground=(90, 96, 110)):
    rows = math.ceil(len(files) / columns)
    img = Image.new("RGB", (columns * cell, rows * (cell + 14)), ground)
    draw = ImageDraw.Draw(img)
    for i, f in enumerate(files):
        pic = Image.open(f).convert("RGBA")
        pic.thumbnail((cell - 12, cell - 12), Image.LANCZOS)
        x, y = (i % columns) * cell, (i // columns) * (cell + 14)
        img.paste(pic, (x + (cell - pic.width) // 2, y + (cell - pic.height) // 2), pic)
        draw.text((x + 4, y + cell - 2), f.rsplit("/", 1)[-1][:24], fill=(230, 230, 230))
    img.save(out)


if __name__ == "__main__":
    sheet(sys.argv[2:], sys.argv[1])
