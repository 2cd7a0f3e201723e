"""The item models and the puppy joint each is drawn around (the joint the game puts it on)."""

JOINTS = {
    "toy_bone": "mouth",
    "toy_ball": "mouth",
    "costume_hat_party": "slot_hat",
    "costume_glasses_sun": "slot_glasses",
    "costume_scarf": "slot_neck",
    "toy_frisbee": "mouth",
    "toy_duck": "mouth",
    "toy_rope": "mouth",
    "toy_egg": "mouth",
    "toy_santa": "mouth",
    "costume_hat_cowboy": "slot_hat",
    "costume_glasses_star": "slot_glasses",
    "costume_shoes_red": "shoe_fl",
    "costume_bow": "slot_chest",
    "costume_pipe": "slot_mouth",
    "costume_nose_clown": "slot_nose",
    "costume_beard_santa": "slot_beard",
    "costume_ears_bunny": "slot_hat",
}
