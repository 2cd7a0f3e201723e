#!/usr/bin/python3
"""Makes the pictures of the parents' corner: its round button (a padlock with a heart) and the
"see you tomorrow" picture shown over the bedroom when the day's play time is used up (the moon
over the sleeping puppy, a dashed arrow to the sun rising behind a hill; no text).

    /usr/bin/python3 art/parents/make_parents_pictures.py [--out ASSETS_DIR]

Writes assets/textures/parents/. Uses the drawing library of art/pictures (numpy, Pillow)."""

import argparse
import math
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "art", "pictures"))

from lib import scenes, ui  # noqa: E402
from lib import symbols as sym  # noqa: E402
from lib.paint import BUTTER, CORAL, INK, WHITE, Pic, rgb, save_png, shade, subtract, union  # noqa: E402

BUTTON_SIZE = 192
BUTTON_COLOR = "#7FB7D9"


def padlock(p, cx, cy, k):
    """A padlock whose keyhole is a heart: what stands between a child and the settings."""
    ring = subtract(p.circle(cx, cy - 8 * k, 14 * k), p.circle(cx, cy - 8 * k, 8 * k))
    shackle = union(subtract(ring, p.rect(0, cy - 8 * k, 100, 100)),
                    p.rect(cx - 14 * k, cy - 8 * k, cx - 8 * k, cy, 0),
                    p.rect(cx + 8 * k, cy - 8 * k, cx + 14 * k, cy, 0))
    body = p.rect(cx - 17 * k, cy - 5 * k, cx + 17 * k, cy + 21 * k, 5 * k)
    p.outlined(shackle, "#E8EDF2", INK, 2.2 * k)
    p.outlined(body, BUTTER, INK, 2.5 * k)
    p.paint(p.rect(cx - 13 * k, cy - 2 * k, cx + 13 * k, cy + 1 * k, 1.5 * k), shade(BUTTER, -0.35), 0.6)
    sym.heart(p, cx, cy + 9 * k, 0.42 * k, CORAL, INK, 1.6 * k)


def corner_button():
    return ui.round_button(BUTTON_SIZE, BUTTON_COLOR, padlock)


def sun(p, cx, cy, r):
    rays = None
    for i in range(10):
        a = i * 36.0
        x = cx + math.cos(math.radians(a)) * r * 1.55
        y = cy + math.sin(math.radians(a)) * r * 1.55
        ray = p.segment(cx + (x - cx) * 0.72, cy + (y - cy) * 0.72, x, y, r * 0.12)
        rays = ray if rays is None else union(rays, ray)
    p.outlined(rays, "#FFD45C", INK, 0.5)
    p.outlined(p.circle(cx, cy, r), "#FFC23D", INK, 0.7)
    for k in (-1, 1):
        p.paint(p.arc(cx + k * r * 0.38, cy - r * 0.05, r * 0.16, 200, 340, r * 0.05), INK)
    p.paint(p.arc(cx, cy + r * 0.15, r * 0.35, 20, 160, r * 0.06), INK)


def see_you_tomorrow():
    w, h = 1024, 576
    p = Pic(w, h)
    uh = p.uh
    card = p.rect(2, 2, 98, uh - 2, 7)
    p.shadow(card, 0, 0.8, 1.2, 0.35)
    p.paint(card - 1.2, WHITE)
    # The night on the left turns into the morning on the right.
    t = np.clip((p.X - 30) / 50, 0, 1)[..., None]
    p.paint(card, rgb("#3E3C78") * (1 - t) + rgb("#F9C99B") * t)
    # Stars over the puppy.
    for x, y, r in ((10, 10, 1.6), (24, 7, 1.1), (36, 14, 1.3), (8, 30, 1.0), (30, 26, 0.9),
                    (44, 8, 0.8)):
        p.paint(p.star(x, y, r, r * 0.45, 5, round_by=0.25), BUTTER)
    sym.moon(p, 20, 17, 0.36, BUTTER, INK, 0.7)
    # The basket and the puppy asleep in it.
    p.outlined(p.ellipse(27, 45, 20, 7.5), "#C9824F", INK, 0.8)
    p.paint(p.ellipse(27, 42.5, 16.5, 4.5), "#F7A8C4")
    scenes.sleeping_puppy(p, 28, 38, 0.66)
    # The hill and the sun of the next morning.
    p.inside(card, lambda: p.paint(p.ellipse(82, uh + 8, 30, 20), "#8CCB7E"))
    p.inside(card, lambda: sun(p, 82, 30, 7.5))
    p.inside(card, lambda: p.paint(p.ellipse(82, uh + 10, 32, 19), "#6DB26A"))
    scenes.dashed_arrow(p, scenes.curve((42, 20), (56, 2), (68, 18)), 0.9, WHITE, head=3.2)
    return p.image()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"), help="the assets folder")
    args = parser.parse_args()
    out = os.path.join(args.out, "textures", "parents")
    save_png(corner_button(), os.path.join(out, "corner_button.png"))
    save_png(see_you_tomorrow(), os.path.join(out, "see_you_tomorrow.png"))
    print(f"made 2 pictures below {out}")


if __name__ == "__main__":
    main()
