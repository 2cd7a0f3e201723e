"""Vector-like drawing with signed distance fields.

Every shape is a signed distance field over the picture's pixel grid, measured in design units
(negative inside). Coverage is taken from the distance at the pixel's own scale, so edges are
smooth at any size without supersampling, and outlines, rounding and soft shadows are plain
offsets of the same field.
"""

import math

import numpy as np
from PIL import Image, ImageFilter

# The shared palette (sRGB).
CREAM = "#F8ECD1"
PEACH = "#F6B38E"
CORAL = "#EE6F57"
BUTTER = "#F9D56E"
MINT = "#9ED9B6"
SKY = "#8CCBEA"
LAVENDER = "#B9A6E3"
COCOA = "#6B4A3A"
INK = "#2F2A3A"
PINE = "#3E8E63"
BERRY = "#C8324B"
GOLD = "#E9B949"
WHITE = "#FFFDF8"  # a warm white: never pure white


def rgb(color):
    """A colour as floats 0-1: '#RRGGBB', or a tuple of floats or bytes."""
    if isinstance(color, str):
        c = color.lstrip("#")
        return np.array([int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], dtype=np.float32)
    c = np.asarray(color, dtype=np.float32)
    return c / 255.0 if c.max() > 1.0 else c


def mix(a, b, t):
    return rgb(a) * (1 - t) + rgb(b) * t


def shade(color, amount):
    """Darker (amount > 0) or lighter (amount < 0), keeping the hue warm."""
    c = rgb(color)
    if amount >= 0:
        return c * (1 - amount) + rgb("#3A2530") * amount * 0.35
    return c + (1 - c) * (-amount)


class Pic:
    """An RGBA picture of w x h pixels, drawn in design units (`units` across the width)."""

    def __init__(self, w, h, units=100.0):
        self.w, self.h = w, h
        self.s = w / units  # pixels per unit
        ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
        self.X = (xs + 0.5) / self.s
        self.Y = (ys + 0.5) / self.s
        self.uw, self.uh = w / self.s, h / self.s
        self.rgb = np.zeros((h, w, 3), np.float32)  # premultiplied
        self.a = np.zeros((h, w), np.float32)

    # -- coverage and compositing ------------------------------------------------------------
    def cov(self, d, soft=0.0):
        """Coverage of a field; `soft` widens the edge (in units) for a blurred look."""
        width = 1.0 / self.s + soft
        return np.clip(0.5 - d / width, 0.0, 1.0)

    def paint(self, d, color, alpha=1.0, soft=0.0):
        """Paints a field's inside in a colour (or an h x w x 3 colour array)."""
        self.paint_cov(self.cov(d, soft) * alpha, color)

    def paint_cov(self, cov, color):
        c = rgb(color) if not isinstance(color, np.ndarray) or color.ndim == 1 else color
        cov = cov.astype(np.float32)
        self.rgb = self.rgb * (1 - cov[..., None]) + c * cov[..., None]
        self.a = self.a * (1 - cov) + cov

    def outlined(self, d, fill, line=INK, width=3.0):
        """A shape with an outline of `width` units around it."""
        self.paint(d - width, line)
        self.paint(d, fill)

    def shadow(self, d, dx=0.0, dy=2.0, blur=3.0, alpha=0.25, color="#3A2530"):
        cov = self.cov(d)
        img = Image.fromarray((cov * 255).astype(np.uint8), "L")
        img = img.transform(img.size, Image.AFFINE,
                            (1, 0, -dx * self.s, 0, 1, -dy * self.s), Image.BILINEAR)
        img = img.filter(ImageFilter.GaussianBlur(blur * self.s))
        self.paint_cov(np.asarray(img, np.float32) / 255.0 * alpha, color)

    def inside(self, d, fn):
        """Runs fn() and keeps what it painted only inside the field (a clip)."""
        keep_rgb, keep_a = self.rgb.copy(), self.a.copy()
        fn()
        c = self.cov(d)[..., None]
        self.rgb = keep_rgb * (1 - c) + self.rgb * c
        self.a = keep_a * (1 - c[..., 0]) + self.a * c[..., 0]

    def image(self):
        a = np.clip(self.a, 0, 1)
        safe = np.where(a > 1e-6, a, 1.0)[..., None]
        color = np.clip(self.rgb / safe, 0, 1)
        out = np.dstack([color, a[..., None]])
        return Image.fromarray((out * 255 + 0.5).astype(np.uint8), "RGBA")

    def save(self, path):
        save_png(self.image(), path)

    # -- gradients ---------------------------------------------------------------------------
    def vgrad(self, y0, y1, c0, c1):
        t = np.clip((self.Y - y0) / max(y1 - y0, 1e-6), 0, 1)[..., None]
        return rgb(c0) * (1 - t) + rgb(c1) * t

    def rgrad(self, cx, cy, r, c0, c1):
        t = np.clip(np.hypot(self.X - cx, self.Y - cy) / r, 0, 1)[..., None]
        return rgb(c0) * (1 - t) + rgb(c1) * t

    # -- shapes (signed distance in units) -----------------------------------------------------
    def circle(self, cx, cy, r):
        return np.hypot(self.X - cx, self.Y - cy) - r

    def ellipse(self, cx, cy, rx, ry, angle=0.0):
        x, y = self._rot(cx, cy, angle)
        k0 = np.hypot(x / rx, y / ry)
        k1 = np.maximum(np.hypot(x / (rx * rx), y / (ry * ry)), 1e-6)
        return k0 * (k0 - 1.0) / k1

    def box(self, cx, cy, hw, hh, r=0.0, angle=0.0):
        """A box of half sizes hw x hh with corner radius r."""
        x, y = self._rot(cx, cy, angle)
        qx = np.abs(x) - hw + r
        qy = np.abs(y) - hh + r
        return (np.hypot(np.maximum(qx, 0), np.maximum(qy, 0)) +
                np.minimum(np.maximum(qx, qy), 0) - r)

    def rect(self, x0, y0, x1, y1, r=0.0):
        return self.box((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, r)

    def segment(self, x0, y0, x1, y1, r):
        """A capsule: the segment thickened by r."""
        px, py = self.X - x0, self.Y - y0
        dx, dy = x1 - x0, y1 - y0
        h = np.clip((px * dx + py * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
        return np.hypot(px - dx * h, py - dy * h) - r

    def path(self, points, r):
        """A thick polyline with round joins and ends."""
        d = None
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            s = self.segment(x0, y0, x1, y1, r)
            d = s if d is None else np.minimum(d, s)
        return d

    def arc(self, cx, cy, radius, a0, a1, r, steps=24):
        pts = [(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                cy + radius * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
               for i in range(steps + 1)]
        return self.path(pts, r)

    def polygon(self, points, round_by=0.0):
        """A closed polygon, its corners rounded by shrinking and growing by `round_by`."""
        pts = np.asarray(points, np.float32)
        d = np.full(self.X.shape, np.inf, np.float32)
        inside = np.zeros(self.X.shape, bool)
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            px, py = self.X - ax, self.Y - ay
            h = np.clip((px * ex + py * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
            d = np.minimum(d, np.hypot(px - ex * h, py - ey * h))
            cond = ((ay > self.Y) != (by > self.Y)) & (
                self.X < (bx - ax) * (self.Y - ay) / np.where(by - ay == 0, 1e-9, by - ay) + ax)
            inside ^= cond
        return np.where(inside, -d, d) - round_by

    def star(self, cx, cy, r_out, r_in, n=5, angle=-90.0, round_by=0.0):
        """A star; `round_by` rounds its tips and inner corners by that radius."""
        pts = []
        for i in range(2 * n):
            rr = (r_out - round_by) if i % 2 == 0 else max(r_in - 0.5 * round_by, 0.1)
            a = math.radians(angle + 180.0 * i / n)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.polygon(pts) - round_by

    def heart(self, cx, cy, size):
        """A heart about 2*size wide, its centre at (cx, cy)."""
        s = size
        lobes = np.minimum(self.circle(cx - 0.5 * s, cy - 0.25 * s, 0.55 * s),
                           self.circle(cx + 0.5 * s, cy - 0.25 * s, 0.55 * s))
        tip = self.polygon([(cx - 1.02 * s, cy - 0.05 * s), (cx + 1.02 * s, cy - 0.05 * s),
                            (cx, cy + 0.95 * s)])
        return np.minimum(lobes, tip)

    def _rot(self, cx, cy, angle):
        x, y = self.X - cx, self.Y - cy
        if angle:
            a = math.radians(angle)
            c, s = math.cos(a), math.sin(a)
            x, y = x * c + y * s, -x * s + y * c
        return x, y


def union(*ds):
    out = ds[0]
    for d in ds[1:]:
        out = np.minimum(out, d)
    return out


def subtract(a, b):
    return np.maximum(a, -b)


def intersect(a, b):
    return np.maximum(a, b)


def smooth_union(a, b, k):
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0, 1)
    return b * (1 - h) + a * h - k * h * (1 - h)


def save_png(image, path):
    """Writes a PNG with the best zlib level and no time stamp, so reruns give the same bytes."""
    import os
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, "PNG", optimize=True)
