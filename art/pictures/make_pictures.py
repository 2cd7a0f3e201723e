#!/usr/bin/python3
"""Makes every picture of the screens: buttons, icons, the HUD, the map, the inventory panel, the
minigames' bars and symbols, the help pictures, the logo and the start cover.

    /usr/bin/python3 art/pictures/make_pictures.py [--only PREFIX] [--out ASSETS_DIR]

Writes below assets/textures/ (never below its dog/ folder). Needs numpy, Pillow and the
Comfortaa font (Debian: python3-numpy, python3-pil, fonts-comfortaa)."""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from lib import effects, scenes, ui  # noqa: E402
from lib.icons import ICONS, draw_icon  # noqa: E402
from lib.paint import save_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ITEM_SIZE = 192
BUTTON_SIZE = 192


def jobs():
    """(file below textures/, function making the picture)."""
    out = []
    add = lambda name, fn: out.append((name, fn))  # noqa: E731

    # Item icons: one for every item of the catalogue.
    catalog = json.load(open(os.path.join(ROOT, "assets", "catalog", "items", "catalog.json")))
    ids = []

    def walk(node):
        if isinstance(node, dict):
            if "id" in node and "sprite" in node:
                ids.append(node["id"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)
    walk(catalog)
    missing = [i for i in ids if i not in ICONS]
    if missing:
        sys.exit("no icon drawn for the catalogue items: " + ", ".join(missing))
    for item in ids:
        add(f"items/{item}.png", lambda item=item: draw_icon(item, ITEM_SIZE))

    # Round buttons with their pressed pictures.
    for name, (color, icon) in ui.BUTTONS.items():
        add(f"{name}.png", lambda c=color, i=icon: ui.round_button(BUTTON_SIZE, c, i))
        add(f"{name}_pressed.png", lambda c=color, i=icon: ui.round_button(BUTTON_SIZE, c, i, True))
    add("minigames/photo/btn_naked_inactive.png",
        lambda: ui.inactive_button(BUTTON_SIZE, ui.BUTTONS["minigames/photo/btn_naked"][1]))

    # HUD. Pictures drawn at their own pixel size keep it (the layout reads it).
    add("hud/progress_bg.png", lambda: ui.progress_bg(320, 48))
    add("hud/progress_bar.png", lambda: ui.progress_bar(300, 32))
    for f in range(4):
        add(f"hud/bell_{f}.png", lambda f=f: ui.bell(96, f))
    add("hud/star.png", lambda: ui.xp_star(192))
    add("hud/gift_counter.png", lambda: ui.gift_counter(96))
    for need in ("food", "fun", "clean", "love"):
        add(f"hud/need_{need}.png", lambda n=need: ui.need_icon(64, n, False))
        add(f"hud/ok_{need}.png", lambda n=need: ui.need_icon(64, n, True))
    for i in range(8):
        add(f"hud/deco_frame_{i}.png", lambda i=i: ui.deco_frame(i, 48, 16))

    # The map.
    add("map/map_bg.png", lambda: ui.plain(64, 64, "#FFFFFF"))
    add("map/map_rooms.png", lambda: ui.map_rooms(1024, 768))
    for room in ui.ROOMS:
        add(f"map/{room}.png", lambda r=room: ui.room_card(480, 360, r))
        add(f"map/{room}_pressed.png", lambda r=room: ui.room_card(480, 360, r, True))

    # The inventory panel.
    add("inventory/panel_bg.png", lambda: ui.inventory_background(960, 150))
    add("inventory/panel_bg_deco.png", lambda: ui.inventory_background_deco(960, 150))
    for i, tab in enumerate(("main", "wash", "photo", "disco", "garden")):
        add(f"inventory/tabs_{tab}.png", lambda i=i: ui.tab_strip(480, 72, i))
    add("inventory/slot.png", lambda: ui.slot(192))
    add("inventory/slot_highlight.png", lambda: ui.slot(192, True))

    # Stroking and washing: the stroke bar and its mode icons.
    add("minigames/stroke/bar_bg.png", lambda: ui.bar_frame(360, 72, 64, "#F7A8C4"))
    add("minigames/stroke/bar_fill.png", lambda: ui.bar_fill(280, 28, "#FFB3C8", "#EE6F57"))
    for mode, (color, draw) in ui.STROKE_ICONS.items():
        add(f"minigames/stroke/icon_{mode}.png", lambda c=color, d=draw: ui.icon_disc(64, c, d))

    # The garden's warm-and-cold bar.
    add("minigames/garden/bar_bg.png", lambda: ui.garden_bar_frame(72, 300))
    add("minigames/garden/bar_fill.png",
        lambda: ui.bar_fill(28, 276, "#F2644F", "#7CC3EC", vertical=True))
    add("minigames/garden/symbol.png", lambda: ui.garden_symbol(64))
    add("minigames/garden/hint.png", lambda: scenes.help_icon_hold(256))

    # Dress-up and photo: the flash.
    add("minigames/photo/flash.png", lambda: ui.plain(16, 16, "#FFFFFF"))

    # The disco: dance symbols, their bars and icons, the tap zones.
    fills = [("#FFA08C", "#E8503C"), ("#B5E0F5", "#5AAAD8"), ("#C2ECD2", "#5DBB83"),
             ("#D9CCF2", "#9A82D6")]
    for i in range(4):
        add(f"minigames/disco/symbol_{i}.png", lambda i=i: ui.disco_symbol(96, i))
        add(f"minigames/disco/bar_icon_{i}.png", lambda i=i: ui.disco_symbol(48, i))
        add(f"minigames/disco/bar_fill_{i}.png",
            lambda i=i: ui.bar_fill(28, 216, fills[i][0], fills[i][1], vertical=True))
    add("minigames/disco/bar_frame.png", lambda: ui.disco_bar_frame(64, 280))
    add("minigames/disco/clickzone.png", lambda: ui.disco_clickzone(160, 100))

    # The trampoline: gestures in three states, the height bar, the landing lights, the hint.
    for direction in ("up", "right", "down", "left"):
        for state in ("open", "complete", "wrong"):
            suffix = "" if state == "open" else "_" + state
            add(f"minigames/trampoline/gesture_{direction}{suffix}.png",
                lambda d=direction, s=state: ui.gesture(96, d, s))
    add("minigames/trampoline/bar_bg.png", lambda: ui.garden_bar_frame(72, 300))
    add("minigames/trampoline/bar_fill.png",
        lambda: ui.bar_fill(28, 276, "#FFE08A", "#F08A2C", vertical=True))
    add("minigames/trampoline/light_on.png", lambda: ui.landing_light(64, True))
    add("minigames/trampoline/light_off.png", lambda: ui.landing_light(64, False))
    add("minigames/trampoline/hint_tap.png", lambda: scenes.help_icon_tap(128))

    # The dog selection: the frame round the chosen puppy.
    add("minigames/dogselection/selection_frame.png", lambda: ui.selection_frame(400, 480))

    # Help pictures, one per minigame.
    for name in scenes.HELP:
        add(f"help/{name}.png", lambda n=name: scenes.help_picture(n, 1024))

    # Particles in the rooms.
    add("effects/snow_flake.png", lambda: effects.snow_flake(64))
    add("effects/wash_drop.png", lambda: effects.water_drop(64))
    add("effects/wash_bubble.png", lambda: effects.foam_bubble(64))
    add("effects/wash_sparkle.png", lambda: effects.sparkle(64))
    add("effects/heart.png", lambda: effects.heart(64))
    add("effects/dirt_clod.png", lambda: effects.dirt_clod(64))

    # Overlays, the logo and the start cover.
    add("overlay/fade.png", lambda: ui.plain(16, 16, "#000000"))
    add("overlay/help_bg.png", lambda: ui.plain(16, 16, "#FFFFFF"))
    add("overlay/logo.png", lambda: scenes.logo(1024, 384))
    add("overlay/start_cover.png", lambda: scenes.start_cover(1280, scenes.logo(1024, 384)))
    return out



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", default="", help="make only the files starting with this")
    parser.add_argument("--out", default=os.path.join(ROOT, "assets"), help="the assets folder")
    args = parser.parse_args()
    made = 0
    for name, make in jobs():
        if not name.startswith(args.only):
            continue
        assert not name.startswith("dog/")
        save_png(make(), os.path.join(args.out, "textures", name))
        made += 1
    print(f"made {made} pictures below {os.path.join(args.out, 'textures')}")


if __name__ == "__main__":
    main()
