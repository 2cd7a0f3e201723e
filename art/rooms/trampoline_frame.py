"""The trampoline as a model of its own, with the clip "bounce" (see trampoline.py)."""
import trampoline

ANIMATED = True


def build():
    return trampoline.build_frame()
