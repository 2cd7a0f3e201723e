"""Pictures of particles in the 3D rooms."""

import numpy as np
from PIL import Image

from .paint import WHITE, rgb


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
