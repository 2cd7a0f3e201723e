"""The item models and the puppy joint each is drawn around (the joint the game puts it on)."""

JOINTS = {
    "toy_bone": "mouth",
    "toy_ball": "mouth",
    "costume_hat_party": "slot_hat",
    "costume_glasses_sun": "slot_glasses",
    "costume_scarf": "slot_neck",
}
