"""Pictures of particles in the 3D rooms."""

import numpy as np
from PIL import Image

from .paint import BUTTER, LAVENDER, SKY, WHITE, mix, rgb


def snow_flake(size):
    """A soft round flake: full in its middle, fading smoothly to nothing at the rim, so that
    a few hundred of them blended over the room read as falling snow and not as confetti."""
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float32)
    centre = (size - 1) / 2.0
    r = np.hypot(xs - centre, ys - centre) / (size / 2.0)
    t = np.clip((r - 0.3) / 0.7, 0.0, 1.0)
    alpha = (1.0 - t * t * (3.0 - 2.0 * t)) ** 1.5  # smoothstep fall-off, a little tighter
    alpha[r >= 1.0] = 0.0
    rgba = np.zeros((size, size, 4), dtype=np.float32)
    rgba[..., :3] = rgb(WHITE)
    rgba[..., 3] = alpha
    return Image.fromarray((rgba * 255.0 + 0.5).astype(np.uint8), "RGBA")


def _grid(size):
    """Pixel centres in units of the picture's width, from -0.5 to 0.5 (y down)."""
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float32)
    return (xs + 0.5) / size - 0.5, (ys + 0.5) / size - 0.5


def _picture(color, alpha):
    rgba = np.zeros(alpha.shape + (4,), dtype=np.float32)
    rgba[..., :3] = color
    rgba[..., 3] = np.clip(alpha, 0.0, 1.0)
    return Image.fromarray((rgba * 255.0 + 0.5).astype(np.uint8), "RGBA")


def _edge(distance, size):
    """Coverage from a distance (negative inside, in picture widths), soft over about a pixel."""
    return np.clip(0.5 - distance * size / 1.5, 0.0, 1.0)


def water_drop(size):
    """A falling drop of shower water: round below, pointed above, sky blue with a white gleam,
    so that a stream of them reads as water and not as blue confetti."""
    x, y = _grid(size)
    radius, centre, tip = 0.3, 0.14, -0.46
    taper = radius * np.clip((y - tip) / (centre - tip), 0.0, 1.0) ** 1.4
    distance = np.where(y >= centre, np.hypot(x, y - centre) - radius, np.abs(x) - taper)
    body = _edge(distance, size) * (y > tip)
    depth = np.clip((y - tip) / (centre + radius - tip), 0.0, 1.0)[..., None]
    color = mix(SKY, "#4FA3D9", depth ** 1.5)
    gleam = np.exp(-(((x + 0.1) / 0.07) ** 2 + ((y - 0.08) / 0.11) ** 2))[..., None]
    color = color * (1 - gleam) + rgb(WHITE) * gleam
    return _picture(color, body * 0.92)


def foam_bubble(size):
    """A soap bubble: a clear middle, a white rim tinged with sky and lavender, and a gleam up
    on the left. Heaped on the puppy they make a white foam with bubbles showing in it."""
    x, y = _grid(size)
    r = np.hypot(x, y)
    disc = _edge(r - 0.46, size)
    rim = np.clip((r - 0.3) / 0.16, 0.0, 1.0) ** 2
    alpha = disc * (0.35 + 0.6 * rim)
    angle = (np.arctan2(y, x) / (2 * np.pi) + 0.5)[..., None]
    tint = mix(SKY, LAVENDER, angle)
    color = rgb(WHITE) * (1 - 0.35 * rim[..., None]) + tint * 0.35 * rim[..., None]
    gleam = np.exp(-(((x + 0.16) / 0.08) ** 2 + ((y + 0.16) / 0.06) ** 2))
    color = color * (1 - gleam[..., None]) + rgb(WHITE) * gleam[..., None]
    return _picture(color, np.maximum(alpha, gleam * disc))


def sparkle(size):
    """A four-pointed twinkle with a soft glow: the towel rubs the puppy dry and shiny."""
    x, y = _grid(size)
    ax, ay = np.abs(x) * 2, np.abs(y) * 2
    rays = np.maximum(np.clip(1 - ax, 0, 1) ** 2 * np.exp(-(ay / 0.1) ** 2),
                      np.clip(1 - ay, 0, 1) ** 2 * np.exp(-(ax / 0.1) ** 2))
    glow = np.exp(-(np.hypot(x, y) / 0.14) ** 2)
    alpha = np.maximum(rays, glow * 0.8)
    color = mix(BUTTER, WHITE, np.clip(alpha * 1.4, 0, 1)[..., None])
    return _picture(color, alpha)


def heart(size):
    """A plump pink heart with a soft gleam, for the love a puppy shows and is shown."""
    fine = size * 4
    x, y = _grid(fine)
    hx, hy = x * 2.7, 0.1 - y * 2.7  # y up, centred between the lobes and the tip
    inside = ((hx * hx + hy * hy - 1) ** 3 - hx * hx * hy ** 3 <= 0).astype(np.float32)
    alpha = np.asarray(Image.fromarray((inside * 255).astype(np.uint8)).resize(
        (size, size), Image.LANCZOS), dtype=np.float32) / 255.0
    x, y = _grid(size)
    depth = np.clip(y + 0.5, 0.0, 1.0)[..., None]
    color = mix("#FF8FB1", "#E8456F", depth)
    gleam = np.exp(-(((x + 0.17) / 0.07) ** 2 + ((y + 0.12) / 0.05) ** 2))[..., None]
    color = color * (1 - gleam) + rgb(WHITE) * gleam
    return _picture(color, alpha)


def dirt_clod(size):
    """A crumbly clod of garden soil: a lumpy brown blob, lighter where the sun falls on its top,
    flung up in a shower of them when the puppy digs or rolls in the flower bed."""
    x, y = _grid(size)
    angle = np.arctan2(y, x)
    radius = 0.36 + 0.05 * np.sin(3 * angle + 0.7) + 0.03 * np.sin(5 * angle + 2.1)
    body = _edge(np.hypot(x, y) - radius, size)
    light = np.clip(0.5 - y * 1.6 - x * 0.4, 0.0, 1.0)[..., None]
    color = mix("#6B4226", "#A8774A", light ** 1.3)
    rng = np.random.default_rng(11)  # the same crumbs on every build
    crumbs = np.zeros_like(x)
    for cx, cy, cr in zip(rng.uniform(-0.3, 0.3, 9), rng.uniform(-0.3, 0.3, 9),
                          rng.uniform(0.03, 0.06, 9)):
        crumbs = np.maximum(crumbs, _edge(np.hypot(x - cx, y - cy) - cr, size))
    color = color * (1 - 0.22 * crumbs[..., None])
    return _picture(color, body)
