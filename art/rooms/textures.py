#!/usr/bin/python3
"""Draws the small tileable pictures of the rooms (wood, tiles, grass, snow, sky, wallpapers).

    /usr/bin/python3 textures.py OUT_DIR

Every picture is computed from a fixed seed, so a second run writes the same bytes. The
wallpapers also go to assets/models/deco/ (build.sh copies them); the others are packed into
the room models by Blender.
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from palette import SRGB


def rgb(name):
    return np.array(SRGB[name], dtype=np.float64)


def save(img, out_dir, name):
    """img: float array (h, w, 3) in 0..255, or a PIL image."""
    if isinstance(img, np.ndarray):
        img = Image.fromarray(np.clip(img + 0.5, 0, 255).astype(np.uint8), "RGB")
    img.save(os.path.join(out_dir, name + ".png"), optimize=True)


def tile_noise(rng, size, cells):
    """Smooth value noise that wraps around at the picture's edges."""
    grid = rng.random((cells, cells))
    y, x = np.mgrid[0:size, 0:size] * (cells / size)
    x0, y0 = np.floor(x).astype(int), np.floor(y).astype(int)
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
    x0, y0 = x0 % cells, y0 % cells
    top = grid[y0, x0] * (1 - fx) + grid[y0, x1] * fx
    bottom = grid[y1, x0] * (1 - fx) + grid[y1, x1] * fx
    return top * (1 - fy) + bottom * fy


def fractal(rng, size, octaves=(4, 8, 16, 32)):
    total = np.zeros((size, size))
    weight = 0.0
    for i, cells in enumerate(octaves):
        w = 0.5 ** i
        total += w * tile_noise(rng, size, cells)
        weight += w
    return total / weight


def mix(a, b, t):
    t = t[..., None] if np.ndim(t) else t
    return a * (1 - t) + b * t


def wood_floor(out_dir, name="wood_floor", tint=(1.0, 1.0, 1.0)):
    """Four honey-coloured planks across, with soft grain and rounded dark seams."""
    rng = np.random.default_rng(11)
    size = 256
    light, dark = rgb("honey"), rgb("honey_dark")
    y, x = np.mgrid[0:size, 0:size]
    img = np.zeros((size, size, 3))
    plank_h = size // 4
    for p in range(4):
        rows = slice(p * plank_h, (p + 1) * plank_h)
        shade = 0.9 + 0.2 * rng.random()
        grain = tile_noise(rng, size, 4)[rows] * 0.5 + 0.5 * np.sin(
            (y[rows] * 0.45 + 6 * tile_noise(rng, size, 8)[rows]) * 1.3) ** 2
        base = mix(light, dark, 0.25 + 0.35 * grain) * shade
        # planks are cut at a different place in each row
        cut = int(rng.integers(0, size))
        seam = np.minimum(np.abs(x[rows] - cut), size - np.abs(x[rows] - cut))
        base *= (0.78 + 0.22 * np.clip(seam / 3.0, 0, 1))[..., None]
        edge = np.minimum(y[rows] - p * plank_h, (p + 1) * plank_h - 1 - y[rows])
        base *= (0.72 + 0.28 * np.clip(edge / 3.0, 0, 1))[..., None]
        img[rows] = base
    save(img * np.array(tint), out_dir, name)


def tiles(out_dir, name, colours, count, grout, jitter=0.04, seed=3):
    """Square tiles with soft grout; colours alternate in a checker when two are given."""
    rng = np.random.default_rng(seed)
    size = 256
    y, x = np.mgrid[0:size, 0:size]
    cell = size // count
    ix, iy = x // cell, y // cell
    img = np.zeros((size, size, 3))
    for i in range(count):
        for j in range(count):
            m = (ix == i) & (iy == j)
            c = rgb(colours[(i + j) % len(colours)]) * (1 - jitter + 2 * jitter * rng.random())
            img[m] = c
    fx, fy = x % cell, y % cell
    d = np.minimum(np.minimum(fx, cell - 1 - fx), np.minimum(fy, cell - 1 - fy))
    # a rounded glaze: lighter in the middle, grout at the edges
    glaze = np.clip(d / 5.0, 0, 1)
    img = mix(rgb(grout), img, glaze) * (0.96 + 0.06 * glaze)[..., None]
    save(img, out_dir, name)


def grass(out_dir, name="grass", base=("grass", "grass_dark"), seed=5):
    rng = np.random.default_rng(seed)
    size = 256
    n = fractal(rng, size)
    img = mix(rgb(base[0]), rgb("grass_light"), np.clip(n * 1.2 - 0.35, 0, 1))
    img = mix(rgb(base[1]), img, np.clip(n * 2.5 - 0.2, 0.55, 1))
    pil = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB")
    draw = ImageDraw.Draw(pil)
    # short soft blades, drawn three times shifted so that the picture wraps
    blade_light = tuple(int(v) for v in rgb("grass_light"))
    blade_dark = tuple(int(v) for v in rgb(base[1]))
    for _ in range(260):
        x0, y0 = rng.random() * size, rng.random() * size
        length = 5 + rng.random() * 6
        lean = (rng.random() - 0.5) * 5
        colour = blade_light if rng.random() < 0.5 else blade_dark
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                draw.line([(x0 + dx, y0 + dy), (x0 + dx + lean, y0 + dy - length)], fill=colour,
                          width=2)
    pil = pil.filter(ImageFilter.GaussianBlur(1.0))
    save(pil, out_dir, name)


def snow(out_dir):
    rng = np.random.default_rng(7)
    size = 256
    n = fractal(rng, size, (4, 8, 16))
    img = mix(rgb("snow_shadow"), rgb("snow"), np.clip(n * 1.6 - 0.3, 0, 1))
    sparkle = rng.random((size, size)) > 0.996
    img[sparkle] = rgb("snow") * 1.03
    save(img, out_dir, "snow")


def soil(out_dir):
    rng = np.random.default_rng(9)
    size = 128
    n = fractal(rng, size, (4, 8, 16, 32))
    img = mix(rgb("soil_dark"), rgb("soil"), np.clip(n * 1.5 - 0.25, 0, 1))
    save(img, out_dir, "soil")


def sky(out_dir, name="sky_gradient", colours=("sky_deep", "sky", "sky_haze")):
    """A vertical gradient: warm haze at the horizon, clear sky blue above."""
    h = 256
    t = np.linspace(0, 1, h)[:, None]  # 0 at the top
    top, mid, low = (rgb(c) for c in colours)
    col = np.where(t < 0.6, mix(top, mid, (t / 0.6)[..., 0]),
                   mix(mid, low, ((t - 0.6) / 0.4)[..., 0]))
    img = np.repeat(col[:, None, :], 8, axis=1)
    save(img, out_dir, name)


def night_sky(out_dir):
    h = 256
    t = np.linspace(0, 1, h)[:, None]
    col = mix(rgb("night_deep"), rgb("night"), t[..., 0] ** 0.8)
    img = np.repeat(col[:, None, :], 8, axis=1)
    save(img, out_dir, "night_gradient")


def paw(draw, cx, cy, r, fill):
    """A paw print: a round pad and four toes."""
    draw.ellipse([cx - r, cy - r * 0.75, cx + r, cy + r * 0.95], fill=fill)
    for ox, oy in ((-1.05, -1.15), (-0.38, -1.65), (0.38, -1.65), (1.05, -1.15)):
        tr = r * 0.42
        tx, ty = cx + ox * r, cy + oy * r
        draw.ellipse([tx - tr, ty - tr * 1.15, tx + tr, ty + tr * 1.15], fill=fill)


def supersampled(size, background, painter, factor=4):
    big = Image.new("RGB", (size * factor, size * factor), background)
    painter(ImageDraw.Draw(big), size * factor)
    return big.resize((size, size), Image.LANCZOS)


def col(name):
    return tuple(int(v) for v in SRGB[name])


def wallpapers(out_dir):
    size = 256

    def std(draw, s):
        # cream with rows of small peach paw prints, every other row shifted
        for row in range(4):
            for i in range(4):
                cx = (i + 0.5 + 0.5 * (row % 2)) * s / 4
                cy = (row + 0.5) * s / 4
                for dx in (-s, 0, s):
                    paw(draw, cx + dx, cy, s * 0.028, col("peach_light"))
    save(supersampled(size, col("cream"), std), out_dir, "wallpaper_std")

    def dots(draw, s):
        for row in range(6):
            for i in range(6):
                cx = (i + 0.5 * (row % 2)) * s / 6
                cy = (row + 0.5) * s / 6
                r = s * 0.035
                for dx in (-s, 0, s):
                    draw.ellipse([cx + dx - r, cy - r, cx + dx + r, cy + r], fill=col("cream"))
    save(supersampled(size, col("mint"), dots), out_dir, "wallpaper_dots")

    def stripes(draw, s):
        w = s / 8
        for i in range(8):
            if i % 2 == 0:
                draw.rectangle([i * w, 0, (i + 1) * w, s], fill=col("butter"))
            draw.rectangle([i * w - s * 0.004, 0, i * w + s * 0.004, s], fill=col("peach"))
    save(supersampled(size, col("cream"), stripes), out_dir, "wallpaper_stripes")

    def clouds(draw, s):
        for cx, cy, k in ((0.25, 0.25, 1.0), (0.75, 0.72, 0.85), (0.78, 0.2, 0.6),
                          (0.2, 0.78, 0.7)):
            for ox, oy, r in ((-0.09, 0.02, 0.06), (0.0, -0.02, 0.08), (0.09, 0.02, 0.06),
                              (0.0, 0.04, 0.06)):
                x, y, rr = (cx + ox * k) * s, (cy + oy * k) * s, r * k * s
                for dx in (-s, 0, s):
                    for dy in (-s, 0, s):
                        draw.ellipse([x + dx - rr, y + dy - rr, x + dx + rr, y + dy + rr],
                                     fill=col("cream"))
    save(supersampled(size, col("sky_light"), clouds), out_dir, "wallpaper_clouds")


def picture_placeholder(out_dir):
    """What the picture frame shows before the first photo: a sun over a hill and a big paw."""
    w, h = 256, 215

    def painter(draw, s):
        f = s / 256
        draw.rectangle([0, 0, s, s], fill=col("sky_light"))
        draw.ellipse([-60 * f, 140 * f, 330 * f, 400 * f], fill=col("mint"))
        draw.ellipse([170 * f, 30 * f, 230 * f, 90 * f], fill=col("butter"))
        paw(draw, 105 * f, 130 * f, 30 * f, col("coral"))
    big = Image.new("RGB", (w * 4, w * 4))
    painter(ImageDraw.Draw(big), w * 4)
    img = big.resize((w, w), Image.LANCZOS).crop((0, 0, w, h))
    save(img, out_dir, "picture_placeholder")


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    wood_floor(out_dir)
    wood_floor(out_dir, "wood_floor_night", (0.78, 0.74, 0.95))
    tiles(out_dir, "tiles_bath_wall", ["sky_light"], 4, "cream")
    tiles(out_dir, "tiles_bath_floor", ["cream", "mint_light"], 4, "cream_dark", seed=4)
    tiles(out_dir, "tiles_studio_floor", ["lavender_light", "cream"], 4, "cream_dark", seed=6)
    grass(out_dir)
    snow(out_dir)
    soil(out_dir)
    sky(out_dir)
    sky(out_dir, "sky_winter", ("sky", "sky_light", "cream_light"))
    night_sky(out_dir)
    wallpapers(out_dir)
    picture_placeholder(out_dir)


if __name__ == "__main__":
    main()
