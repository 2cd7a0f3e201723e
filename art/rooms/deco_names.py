"""The decoration models, one file each in assets/models/deco/ (read by build.sh and deco.py)."""

# the player's room decoration items (the catalogue's user-decoration ids)
USER = ["rug_std", "rug_red", "rug_blue", "rug_stars", "lamp_std", "lamp_star", "lamp_moon",
        "plant_std", "plant_cactus", "plant_sunflower", "discoball_std", "discoball_mirror",
        "discoball_rainbow", "garland_std", "garland_xmas"]

# the Christmas edition: the Advent calendar's socks and parcels and the decorations
CHRISTMAS = ["xmas_sock", "xmas_sock_pine", "xmas_parcel", "xmas_parcel_gold", "xmas_tree",
             "xmas_wreath", "xmas_lights", "snowglobe"]

# the Easter edition: the eggs to find, the garden's Easter gift and the decorations
EASTER = ["easter_egg", "easter_egg_blue", "easter_basket", "easter_nest", "easter_bunny",
          "garland_easter"]

NAMES = USER + CHRISTMAS + EASTER
