"""The colours of the rooms, in sRGB 0..255: the art direction's palette and a few tints of it.

Shared by the picture script (plain Python) and the model scripts (inside Blender).
"""


def _hex(code):
    code = code.lstrip("#")
    return tuple(int(code[i:i + 2], 16) for i in (0, 2, 4))


SRGB = {
    # the palette
    "cream": _hex("F8ECD1"),
    "peach": _hex("F6B38E"),
    "coral": _hex("EE6F57"),
    "butter": _hex("F9D56E"),
    "mint": _hex("9ED9B6"),
    "sky": _hex("8CCBEA"),
    "lavender": _hex("B9A6E3"),
    "cocoa": _hex("6B4A3A"),
    "ink": _hex("2F2A3A"),
    # Christmas
    "pine": _hex("3E8E63"),
    "berry": _hex("C8324B"),
    "gold": _hex("E9B949"),
    # Easter: the pastels, brighter
    "egg_pink": _hex("FFA8C5"),
    "egg_yellow": _hex("FFE27A"),
    "egg_mint": _hex("8FF0C0"),
    "egg_blue": _hex("8FD8FF"),
    "egg_lilac": _hex("CDB4FF"),
    # tints
    "cream_dark": _hex("E6D3B0"),
    "cream_light": _hex("FCF5E6"),
    "peach_light": _hex("F9CDB2"),
    "peach_dark": _hex("E8976E"),
    "coral_dark": _hex("CF5842"),
    "coral_light": _hex("F59A85"),
    "butter_light": _hex("FBE6A6"),
    "butter_dark": _hex("E8B94A"),
    "mint_light": _hex("C9EBD6"),
    "mint_dark": _hex("6FBF95"),
    "sky_light": _hex("BFE3F4"),
    "sky_dark": _hex("5FAAD3"),
    "lavender_light": _hex("D8CDF1"),
    "lavender_dark": _hex("8C78C4"),
    "cocoa_light": _hex("9A7058"),
    "honey": _hex("E7B27A"),
    "honey_dark": _hex("C4875A"),
    "grass": _hex("8CCF7E"),
    "grass_dark": _hex("5EA95F"),
    "grass_light": _hex("A9DE8F"),
    "leaf": _hex("6CC07A"),
    "leaf_dark": _hex("4E9F63"),
    "soil": _hex("A8755A"),
    "soil_dark": _hex("85583F"),
    "snow": _hex("EAF1F8"),
    "snow_shadow": _hex("C8D8EA"),
    "ice": _hex("CFE8F5"),
    "sky_deep": _hex("6FB8E6"),
    "sky_haze": _hex("FBE3C8"),
    "night": _hex("6A6FB4"),
    "night_deep": _hex("3E3F7E"),
    "night_wall": _hex("7D78B8"),
    "night_wall_dark": _hex("625D9E"),
    "disco_wall": _hex("5B4B8A"),
    "disco_dark": _hex("3F3566"),
    "metal": _hex("C9CCD6"),
    "glass": _hex("DDF1FA"),
    "mirror": _hex("E4EEF4"),
}


def linear(name):
    """The colour as linear floats 0..1, as materials want it."""
    def channel(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return tuple(channel(c) for c in SRGB[name])
