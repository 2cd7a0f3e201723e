"""The disco: a dance floor of glowing tiles in the palette's colours, a deep lavender room with
neon stars and a big music note, a DJ booth, two plump speakers, spotlights on a truss and the
mirror ball.

Each floor tile is its own node ("disco_tile_R_C", row from the front, column from the left)
with a material per colour ("disco_tile_coral", ...), so that the game can light them in turn.
"""
import math

from furniture import discoball, garland, glow, lamp, pal, shell, star_outline, heart_outline
from kit import Part, empty, material
import layout

ROOM = layout.ROOMS["disco"]
TILE_COLOURS = ("coral", "butter", "mint", "sky", "lavender")


def build():
    root = empty("disco")
    shell(pal("disco_dark", 0.5), pal("disco_wall", 0.9), glow("light_strip", "lavender", 0.8),
          parent=root)
    floor_tiles(root)
    back_wall(root)
    dj_booth(root, (0.0, 2.55, 0.0))
    for side in (-1, 1):
        speaker(root, "speaker_%s" % ("left" if side < 0 else "right"), (side * 2.25, 2.45, 0.0))
    truss(root)
    d = ROOM["deco"]
    discoball("discoball", d["discoball"]["blender"], "discoball_std", parent=root,
              radius=0.26, hang=3.0 - d["discoball"]["blender"][2] - 0.26)
    lamp("lamp", d["lamp"]["blender"], "lamp_std", parent=root)
    a, b = d["garland"]["ends"]
    garland("garland", a, b, 0.25, "garland_std", parent=root)
    return root


def floor_tiles(root):
    size, gap = 0.6, 0.05
    cols, rows = 10, 8
    for c in TILE_COLOURS:
        material("disco_tile_" + c, c, rough=0.3, emit=c, emit_strength=0.7)
    for row in range(rows):
        for col in range(cols):
            x = (col - (cols - 1) / 2) * size
            y = -1.5 + row * size
            colour = TILE_COLOURS[(col + 2 * row) % len(TILE_COLOURS)]
            p = Part("disco_tile_%d_%d" % (row, col), (x, y, 0.0), root)
            p.box((x, y, 0.02), (size - gap, size - gap, 0.04), "disco_tile_" + colour,
                  bevel=0.015, segments=2)
            p.build()


def back_wall(root):
    p = Part("wall_lights", (0.0, 2.98, 1.6), root)
    note = glow("neon_butter", "butter", 1.0)
    # a big music note: two heads, two stems and a beam
    for x, z in ((-0.45, 1.75), (0.25, 1.6)):
        p.sphere((x, 2.95, z), 0.15, note, scale=(1.25, 0.3, 0.9), rot=(0, -20, 0))
        p.box((x + 0.16, 2.95, z + 0.38), (0.05, 0.04, 0.75), note, bevel=0.02)
    p.box((-0.03, 2.95, 2.2), (0.76, 0.04, 0.12), note, bevel=0.03, rot=(0, 11, 0))
    for x, z, s, c in ((-2.3, 2.2, 0.2, "neon_coral"), (-1.6, 1.75, 0.12, "neon_mint"),
                       (1.55, 2.1, 0.16, "neon_sky"), (2.4, 1.7, 0.12, "neon_coral"),
                       (-2.6, 1.3, 0.1, "neon_sky"), (1.0, 2.55, 0.1, "neon_mint")):
        glow(c, c[5:], 1.0)
        p.prism(star_outline(s, s * 0.45), 0.03, (x, 2.97, z), c, bevel=0.01)
    glow("neon_coral", "coral", 1.0)
    p.prism(heart_outline(0.32), 0.03, (1.1, 2.97, 1.5), "neon_coral", bevel=0.01)
    p.build()


def dj_booth(root, base):
    x, y, z = base
    p = Part("dj_booth", base, root)
    p.box((x, y, 0.45), (1.5, 0.6, 0.9), pal("lavender_dark"), bevel=0.08)
    for i, c in enumerate(TILE_COLOURS):
        p.box((x - 0.56 + i * 0.28, y - 0.305, 0.45), (0.16, 0.02, 0.5),
              glow("booth_" + c, c, 0.9), bevel=0.02)
    p.box((x, y, 0.92), (1.6, 0.7, 0.06), pal("disco_dark"), bevel=0.025)
    for sx in (-1, 1):
        p.cylinder((x + sx * 0.4, y, 0.97), 0.22, 0.04, pal("ink"), bevel=0.01)
        p.cylinder((x + sx * 0.4, y, 0.995), 0.07, 0.02, pal("coral" if sx < 0 else "sky"),
                   bevel=0.005)
    p.build()


def speaker(root, name, base):
    x, y, z = base
    p = Part(name, base, root)
    p.box((x, y, 0.6), (0.8, 0.6, 1.2), pal("disco_dark"), bevel=0.1)
    for zc, r in ((0.42, 0.27), (0.95, 0.16)):
        p.cylinder((x, y - 0.3, zc), r, 0.05, pal("ink"), rot=(90, 0, 0), bevel=0.015)
        p.torus((x, y - 0.33, zc), r, 0.035, glow("speaker_ring", "coral", 0.6), rot=(90, 0, 0),
                segments=32, ring=8)
        p.sphere((x, y - 0.32, zc), r * 0.35, pal("lavender_dark"), scale=(1, 0.5, 1))
    p.build()


def truss(root):
    p = Part("truss", (0.0, 1.6, 2.75), root)
    metal = pal("metal", 0.3)
    for dz in (0.0, 0.2):
        p.cylinder((0.0, 1.6, 2.7 + dz), 0.03, 6.2, metal, rot=(0, 90, 0), bevel=0.01,
                   segments=10)
    for i in range(16):
        x = -3.0 + i * 0.4
        p.tube([(x, 1.6, 2.7), (x + 0.2, 1.6, 2.9)], 0.015, metal, segments=6)
    p.build()
    for i, (x, c) in enumerate(((-2.0, "coral"), (-0.8, "mint"), (0.8, "sky"), (2.0, "butter"))):
        s = Part("spotlight_%02d" % (i + 1), (x, 1.6, 2.55), root)
        turn = -25 if x < 0 else 25
        s.cylinder((x, 1.6, 2.5), 0.14, 0.32, pal("ink"), rot=(40, turn, 0), bevel=0.04,
                   segments=20)
        s.cylinder((x + math.sin(math.radians(turn)) * 0.12, 1.6 - 0.1, 2.38), 0.11, 0.04,
                   glow("spot_" + c, c, 1.5), rot=(40, turn, 0), bevel=0.01, segments=20)
        s.build()
