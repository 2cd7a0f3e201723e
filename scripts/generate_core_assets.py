#!/usr/bin/env python3
"""Writes the game core's pictures (PNG), interface sounds (WAV) and room scenes below assets/.

Pictures are drawn from simple shapes so that they are small and easy to tell apart; sounds are
short sine tones with a soft envelope. Run from anywhere; the files are committed.
"""
import json
import math
import os
import struct
import wave
import zlib

import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_file import write_rgba_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def write_png(path, width, height, pixel):
    rows = (b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    write_rgba_png(path, width, height, rows)


def solid(color):
    return lambda x, y: color


def rounded(width, height, radius, fill, border=None, border_width=3):
    def pixel(x, y):
        cx = min(max(x, radius), width - 1 - radius)
        cy = min(max(y, radius), height - 1 - radius)
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return (0, 0, 0, 0)
        if border and d > radius - border_width:
            return border
        if border and (x < border_width or y < border_width or x >= width - border_width
                       or y >= height - border_width):
            return border
        return fill
    return pixel


def disc(size, fill, mark=None):
    r = size / 2 - 1

    def pixel(x, y):
        dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = math.hypot(dx, dy)
        if d > r:
            return (0, 0, 0, 0)
        if mark and mark(dx / r, dy / r):
            return (255, 255, 255, 255)
        return fill
    return pixel


def bell(size, swing):
    def pixel(x, y):
        u = (x - size / 2) / (size / 2)
        v = (y - size * 0.15) / (size * 0.75)
        u -= swing * v * 0.4
        if 0 <= v <= 1 and abs(u) <= 0.35 + 0.55 * v * v:
            return (250, 200, 40, 255)
        if 1 < v <= 1.12 and abs(u) < 0.15:
            return (200, 140, 20, 255)
        return (0, 0, 0, 0)
    return pixel


def write_wav(path, seconds, tones, volume=0.4):
    rate = 22050
    frames = int(rate * seconds)
    samples = bytearray()
    for i in range(frames):
        t = i / rate
        envelope = min(1.0, t / 0.01) * max(0.0, 1 - t / seconds)
        value = 0.0
        for start, freq in tones:
            if t >= start:
                value += math.sin(2 * math.pi * freq * (t - start))
        value = value / max(1, len(tones)) * envelope * volume
        samples.extend(struct.pack("<h", int(value * 32767)))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(samples))


def main():
    hud = os.path.join(ROOT, "textures", "hud")
    write_png(os.path.join(hud, "progress_bg.png"), 320, 48,
              rounded(320, 48, 20, (60, 40, 90, 220), (255, 255, 255, 255)))
    write_png(os.path.join(hud, "progress_bar.png"), 300, 32, rounded(300, 32, 14, (120, 220, 90, 255)))
    for i, swing in enumerate((0.0, 0.6, 0.0, -0.6)):
        write_png(os.path.join(hud, "bell_%d.png" % i), 96, 96, bell(96, swing))
    needs = {
        "food": (230, 120, 50, 255),
        "fun": (80, 160, 240, 255),
        "clean": (90, 210, 220, 255),
        "love": (235, 80, 130, 255),
    }
    for name, color in needs.items():
        write_png(os.path.join(hud, "need_%s.png" % name), 64, 64,
                  disc(64, color, lambda u, v: abs(u) < 0.15 and -0.6 < v < 0.25 or
                       math.hypot(u, v - 0.5) < 0.15))
        write_png(os.path.join(hud, "ok_%s.png" % name), 64, 64,
                  disc(64, color, lambda u, v: abs(v - (0.25 - abs(u + 0.15)) * 1.0) < 0.12
                       and -0.55 < u < 0.6))
    buttons = {
        "btn_help": (90, 120, 230, 255),
        "btn_map": (70, 180, 90, 255),
        "btn_deco": (230, 170, 40, 255),
        "btn_interaction": (200, 90, 200, 255),
        "btn_close": (220, 70, 60, 255),
    }
    for name, color in buttons.items():
        write_png(os.path.join(hud, name + ".png"), 96, 96,
                  rounded(96, 96, 30, color, (255, 255, 255, 255), 5))
    write_png(os.path.join(hud, "star.png"), 64, 64,
              lambda x, y: (255, 220, 60, 255)
              if math.hypot(x - 32, y - 32) < 18 + 10 * math.cos(5 * math.atan2(y - 32, x - 32))
              else (0, 0, 0, 0))
    frame_color = (240, 200, 120, 255)
    corner = rounded(48, 48, 16, frame_color)
    for i in range(8):
        size = (48, 48) if i % 2 == 0 else ((16, 48) if i in (1, 5) else (48, 16))
        write_png(os.path.join(hud, "deco_frame_%d.png" % i), size[0], size[1],
                  corner if i % 2 == 0 else solid(frame_color))

    write_png(os.path.join(ROOT, "textures", "map", "map_bg.png"), 64, 64, solid((255, 255, 255, 255)))
    write_png(os.path.join(ROOT, "textures", "map", "map_rooms.png"), 256, 192,
              lambda x, y: (120 + (x // 64) * 30, 170 - (y // 64) * 25, 120 + (x + y) % 64, 255))
    # One button picture per room on the map, in the room's colour.
    for name, colour, _ in ROOMS:
        fill = tuple(int(c * 255) for c in colour) + (255,)
        write_png(os.path.join(ROOT, "textures", "map", "room_%s.png" % name), 160, 120,
                  rounded(160, 120, 24, fill, (255, 255, 255, 255), 6))
    overlay = os.path.join(ROOT, "textures", "overlay")
    write_png(os.path.join(overlay, "fade.png"), 16, 16, solid((0, 0, 0, 255)))
    write_png(os.path.join(overlay, "start_cover.png"), 128, 128,
              lambda x, y: (250, 235, 200, 255) if math.hypot(x - 64, y - 64) > 30
              else (160, 110, 60, 255))
    write_png(os.path.join(overlay, "help_bg.png"), 16, 16, solid((255, 255, 255, 255)))

    audio = os.path.join(ROOT, "audio", "ui")
    write_wav(os.path.join(audio, "button.wav"), 0.08, [(0, 880)])
    write_wav(os.path.join(audio, "switch.wav"), 0.3, [(0, 523.25), (0.1, 659.25), (0.2, 783.99)])
    write_wav(os.path.join(audio, "bell.wav"), 0.5, [(0, 1318.5), (0, 1975.5)])
    write_wav(os.path.join(audio, "xp.wav"), 0.15, [(0, 987.77), (0.07, 1318.5)])
    write_wav(os.path.join(audio, "need.wav"), 0.25, [(0, 220), (0.12, 196)])
    write_scenes()


# The rooms in build order: scene 0 is the bedroom, where the game starts. Each names the places
# its minigames use: "DogPosition..." where the puppy stands, "CameraPosition..." where the
# camera looks from.
ROOMS = [
    ("sleep", (0.55, 0.6, 0.85), ["Sleep"]),
    ("room", (0.95, 0.85, 0.65), ["Std", "Stroke", "Dress"]),
    ("bath", (0.7, 0.9, 0.95), ["Wash"]),
    ("garden", (0.45, 0.75, 0.4), ["Garden"]),
    ("disco", (0.35, 0.2, 0.5), ["Disco"]),
    ("trampoline", (0.6, 0.85, 0.95), ["Trampolin"]),
    ("dogselection", (0.95, 0.9, 0.8), ["DogSelection"]),
]


def shape(name, kind, material, position, scale):
    return {"name": name, "transform": {"position": position, "scale": scale},
            "components": [{"type": "MeshRenderer", "shape": kind, "material": material}]}


def room_scene(name, colour, minigames):
    wall = "%s_wall" % name
    floor = "%s_floor" % name
    objects = [
        {"template": "templates/core/logic_loader.json"},
        {"name": "materials", "components": [{"type": "MaterialList", "materials": [
            {"name": wall, "color": list(colour) + [1]},
            {"name": floor, "color": [c * 0.7 for c in colour] + [1]},
        ]}]},
        {"name": "MainCamera", "tag": "MainCamera",
         "transform": {"position": [0, 1.6, -5], "rotation": [12, 0, 0]},
         "components": [{"type": "Camera"}, {"type": "AudioListener"}]},
        shape("floor", "Cube", floor, [0, -0.05, 0], [8, 0.1, 8]),
        shape("back_wall", "Cube", wall, [0, 2, 4], [8, 4, 0.1]),
        shape("left_wall", "Cube", wall, [-4, 2, 0], [0.1, 4, 8]),
        shape("right_wall", "Cube", wall, [4, 2, 0], [0.1, 4, 8]),
    ]
    for i, game in enumerate(minigames):
        x = -1.5 + 1.5 * i
        objects.append({"name": "DogPosition" + game, "transform": {"position": [x, 0, 0.5]}})
        objects.append({"name": "CameraPosition" + game,
                        "transform": {"position": [x, 1.6, -4.5], "rotation": [12, 0, 0]}})
    if name == "room":
        objects.append(shape("PictureScreenshot", "Quad", wall, [2.5, 1.8, 3.9], [1.2, 0.9, 1]))
    if name == "dogselection":
        objects.append({"name": "DogSelectionScreen", "tag": "DogSelection",
                        "components": [{"type": "MainMenuController"}]})
    return {"name": name, "objects": objects}


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def write_scenes():
    scenes = os.path.join(ROOT, "scenes")
    for name, colour, minigames in ROOMS:
        write_json(os.path.join(scenes, name + ".scene.json"), room_scene(name, colour, minigames))
    # The engine's sample scene stays loadable behind the game's rooms.
    write_json(os.path.join(scenes, "build.json"), {"scenes": [r[0] for r in ROOMS] + ["sample"]})


if __name__ == "__main__":
    main()
