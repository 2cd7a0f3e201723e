"""Interface sounds (assets/audio/ui/): every touch gets a small soft sound, every success a
brighter one, and "not this" a round low boop, never a buzzer. Notes are from C major."""
import numpy as np

from audiolib import dsp
from audiolib.tones import blip, bell as hand_bell, celesta, glints, glock, hz, marimba, partials, whoosh, woodblock
from audiolib.voice import Timeline, burst

C_MAJOR_HIGH = [hz(n) for n in ("C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7")]


def button(rng):
    """A soft wooden "tok" for every button."""
    return Timeline(0.15).add(marimba(hz("G5"), 0.15), 0).add(burst(0.004, 2000, 6000, 0.0002, 0.001, rng), 0, 0.05).result()


def switch(rng):
    """Going to another room: a gentle whoosh under three rising celesta notes."""
    t = Timeline(0.9)
    t.add(whoosh(0.45, 500, 2500, rng), 0.0, 0.25)
    for i, n in enumerate(("C6", "E6", "G6")):
        t.add(celesta(hz(n), 0.6), 0.05 + i * 0.07, 0.8)
    return t.result()


def bell(rng):
    """A gift is waiting: a small hand bell rung twice."""
    t = Timeline(1.6)
    t.add(hand_bell(hz("A5"), 1.3), 0.0).add(hand_bell(hz("A5"), 1.3, decay=0.5), 0.22, 0.8)
    return t.result()


def xp(rng):
    """XP received: a bright rising "ti-ting"."""
    return Timeline(0.6).add(glock(hz("E6"), 0.4, 0.2), 0).add(glock(hz("B6"), 0.5, 0.25), 0.07).result()


def need(rng):
    """The puppy wants something else first: a soft "hm-mm" of two round falling tones."""
    t = Timeline(0.55)
    t.add(blip(hz("G4"), hz("G4") * 0.98, 0.2, attack=0.015), 0.0)
    t.add(blip(hz("E4"), hz("E4") * 0.96, 0.26, attack=0.015), 0.2, 0.9)
    return t.result()


def pop(rng):
    """A bubble pop (an item appears, a pop-up opens)."""
    t = Timeline(0.12)
    t.add(blip(320, 1300, 0.05, attack=0.001, decay=0.018, harmonics=(1.0, 0.1)), 0.0)
    t.add(burst(0.006, 1500, 7000, 0.0002, 0.0012, rng), 0.0, 0.15)
    return t.result()


def chime(rng):
    """Success: three rising glockenspiel notes with a little sparkle."""
    t = Timeline(1.1)
    for i, n in enumerate(("G5", "C6", "E6")):
        t.add(glock(hz(n), 0.8, 0.3), i * 0.09, 0.8)
    t.add(glints(0.4, 8, 0, 0, rng, scale=C_MAJOR_HIGH), 0.25, 0.2)
    return t.result()


def whoosh_(rng):
    """Something flies or slides by."""
    return whoosh(0.45, 400, 2800, rng, width=0.9, peak_at=0.45)


def gift_open(rng):
    """A gift opens: paper tearing, a lid popping and a "ta-da" of mallets with sparkle."""
    t = Timeline(1.6)
    for i in range(14):
        t.add(burst(0.03, 1500, 9000, 0.001, 0.008, rng), 0.0 + i * 0.016 + rng.uniform(0, 0.01), rng.uniform(0.15, 0.35))
    t.add(pop(rng), 0.24, 0.7)
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        t.add(marimba(hz(n), 0.7), 0.3 + i * 0.07, 0.7)
    t.add(glock(hz("C6"), 1.0, 0.4) + glock(hz("E6"), 1.0, 0.4) * 0.6, 0.58, 0.6)
    t.add(glints(0.6, 14, 0, 0, rng, scale=C_MAJOR_HIGH), 0.5, 0.25)
    return t.result()


def shutter(rng):
    """The photo camera: the shutter's two clicks with a tiny spring rattle between them."""
    t = Timeline(0.3)
    t.add(burst(0.012, 1500, 8000, 0.0003, 0.002, rng), 0.0, 1.0)
    for i in range(4):
        t.add(burst(0.005, 3000, 9000, 0.0002, 0.0008, rng), 0.012 + i * 0.009, 0.25)
    t.add(partials(2200, 0.05, [(1, 1.0, 0.008), (1.7, 0.5, 0.005)]), 0.0, 0.15)
    t.add(burst(0.015, 1000, 6000, 0.0003, 0.003, rng), 0.075, 0.8)
    t.add(whoosh(0.12, 1500, 3500, rng, 0.5), 0.09, 0.08)
    return t.result()


def sparkle(rng):
    """Magic glitter (something found, a decoration placed)."""
    return glints(0.8, 18, 0, 0, rng, scale=C_MAJOR_HIGH)


def boop(rng):
    """"Not this one": a soft round low tone that dips, no buzz."""
    return blip(hz("E4"), hz("C4"), 0.26, attack=0.012, harmonics=(1.0, 0.18, 0.04))


def tab(rng):
    """A light tick when an inventory tab is chosen."""
    return woodblock(hz("D6"), 0.06)


def scroll(rng):
    """A very soft tick while a list scrolls."""
    return woodblock(hz("A6"), 0.03)


def drop(rng):
    """An item put down: a soft thunk that plops downward."""
    t = Timeline(0.22)
    t.add(blip(620, 240, 0.12, attack=0.002, decay=0.04), 0.0, 0.8)
    t.add(partials(140, 0.12, [(1, 1.0, 0.03), (2.3, 0.3, 0.01)]), 0.0, 0.5)
    return t.result()


def pick_up(rng):
    """An item lifted from the panel: a small plop upward."""
    return Timeline(0.16).add(blip(300, 900, 0.1, attack=0.002, decay=0.035), 0.0).result()


def level_up(rng):
    """A new level: a bright little fanfare up the C major chord, ending on a full chord."""
    t = Timeline(2.0)
    notes = ("C5", "E5", "G5")
    for i, n in enumerate(notes):
        t.add(_brass(hz(n), 0.16), i * 0.12, 0.8)
    chord = sum(_brass(hz(n), 1.0) for n in ("C5", "E5", "G5", "C6"))
    t.add(chord, 0.38, 0.45)
    for n in ("C6", "E6", "G6", "C7"):
        t.add(glock(hz(n), 1.2, 0.5), 0.38, 0.35)
    t.add(glints(0.9, 20, 0, 0, rng, scale=C_MAJOR_HIGH), 0.45, 0.25)
    return t.result()


def _brass(freq, sec):
    """A soft horn-like tone: harmonics that open up over the attack."""
    n = dsp.samples(sec)
    f = np.full(n, freq) * (1 + 0.004 * np.sin(2 * np.pi * 5 * np.arange(n) / dsp.SR))
    x = dsp.harmonic(f, [1.0, 0.6, 0.45, 0.3, 0.18, 0.1, 0.05])
    x = dsp.lowpass(x, 3000, order=2)
    return x * dsp.adsr(n, 0.02, 0.08, 0.75, min(0.25, sec * 0.5))


def panel_open(rng):
    """A panel slides in."""
    return whoosh(0.3, 500, 1800, rng, width=0.7, peak_at=0.6)


def panel_close(rng):
    """A panel slides out."""
    return whoosh(0.3, 1800, 500, rng, width=0.7, peak_at=0.4)


def locked(rng):
    """A gift that may not be opened yet: two soft knocks on wood and a low "mm"."""
    t = Timeline(0.55)
    t.add(woodblock(hz("G4"), 0.1), 0.0).add(woodblock(hz("G4"), 0.1), 0.11, 0.8)
    t.add(blip(hz("D4"), hz("C4"), 0.22, attack=0.015), 0.26, 0.7)
    return t.result()


def hit_normal(rng):
    """A dance symbol hit: a wood block tick."""
    return woodblock(hz("A5"), 0.12)


def hit_good(rng):
    """A good hit: a glockenspiel ping."""
    return Timeline(0.45).add(glock(hz("E6"), 0.4, 0.16), 0).add(woodblock(hz("A5"), 0.08), 0, 0.4).result()


def hit_perfect(rng):
    """A perfect hit: a bright two-note ping with sparkle."""
    t = Timeline(0.7)
    t.add(glock(hz("C6"), 0.5, 0.2) + glock(hz("G6"), 0.5, 0.2) * 0.8, 0.0)
    t.add(glints(0.25, 6, 0, 0, rng, scale=C_MAJOR_HIGH[3:]), 0.03, 0.3)
    return t.result()


def jump_good(rng):
    """The trampoline tap came at the right time: a springy rising "bwip"."""
    return Timeline(0.25).add(blip(380, 1150, 0.16, attack=0.004, decay=0.06, harmonics=(1.0, 0.35, 0.12)), 0.0).result()


def gesture_good(rng):
    """A swipe in the right direction: a swish and a ding."""
    t = Timeline(0.7)
    t.add(whoosh(0.2, 800, 3000, rng), 0.0, 0.3)
    t.add(glock(hz("D6"), 0.5, 0.2), 0.1, 0.8)
    return t.result()


def gesture_bad(rng):
    """A swipe in another direction: a soft low two-note "bu-bum"."""
    t = Timeline(0.45)
    t.add(blip(hz("A3"), hz("A3"), 0.14, attack=0.01), 0.0, 0.8)
    t.add(blip(hz("E3"), hz("E3") * 0.97, 0.22, attack=0.01), 0.15)
    return t.result()


def tada(rng):
    """A trick or a dance move done: a short bright "ta-da"."""
    t = Timeline(1.3)
    t.add(_brass(hz("G4"), 0.15) + marimba(hz("G5"), 0.15), 0.0, 0.7)
    chord = sum(_brass(hz(n), 0.8) for n in ("C5", "E5", "G5"))
    t.add(chord, 0.14, 0.5)
    t.add(glock(hz("C6"), 1.0, 0.4) + glock(hz("E6"), 1.0, 0.4) * 0.7, 0.14, 0.5)
    t.add(glints(0.6, 12, 0, 0, rng, scale=C_MAJOR_HIGH), 0.2, 0.25)
    return t.result()


def collect(rng):
    """An item flies into the inventory: two quick rising notes and a glint."""
    t = Timeline(0.6)
    t.add(marimba(hz("E5"), 0.3), 0.0, 0.8).add(marimba(hz("A5"), 0.4), 0.06)
    t.add(glints(0.2, 4, 0, 0, rng, scale=C_MAJOR_HIGH[4:]), 0.1, 0.3)
    return t.result()


def toggle_on(rng):
    """An option switched on: a click with a small upward blip."""
    t = Timeline(0.15)
    t.add(woodblock(hz("C6"), 0.05), 0.0, 0.6).add(blip(700, 1100, 0.06, attack=0.002, decay=0.02), 0.02, 0.7)
    return t.result()


def toggle_off(rng):
    """An option switched off: a click with a small downward blip."""
    t = Timeline(0.15)
    t.add(woodblock(hz("G5"), 0.05), 0.0, 0.6).add(blip(900, 600, 0.06, attack=0.002, decay=0.02), 0.02, 0.7)
    return t.result()


def stroke_stage(rng):
    """The stroke bar reaches a new stage: a warm rising harp-like run."""
    t = Timeline(1.0)
    for i, n in enumerate(("C5", "E5", "G5", "B5", "D6")):
        t.add(celesta(hz(n), 0.6) * (0.6 + 0.1 * i), i * 0.06)
    return t.result()


SOUNDS = {
    "button": (button, -19, False),
    "switch": (switch, -20, False),
    "bell": (bell, -18, False),
    "xp": (xp, -19, False),
    "need": (need, -20, False),
    "pop": (pop, -19, False),
    "chime": (chime, -19, False),
    "whoosh": (whoosh_, -21, False),
    "gift_open": (gift_open, -18, False),
    "shutter": (shutter, -18, False),
    "sparkle": (sparkle, -22, False),
    "boop": (boop, -20, False),
    "tab": (tab, -22, False),
    "scroll": (scroll, -25, False),
    "drop": (drop, -19, False),
    "pick_up": (pick_up, -20, False),
    "level_up": (level_up, -17, False),
    "panel_open": (panel_open, -24, False),
    "panel_close": (panel_close, -24, False),
    "locked": (locked, -20, False),
    "hit_normal": (hit_normal, -19, False),
    "hit_good": (hit_good, -18, False),
    "hit_perfect": (hit_perfect, -17, False),
    "jump_good": (jump_good, -19, False),
    "gesture_good": (gesture_good, -19, False),
    "gesture_bad": (gesture_bad, -21, False),
    "tada": (tada, -17, False),
    "collect": (collect, -19, False),
    "toggle_on": (toggle_on, -21, False),
    "toggle_off": (toggle_off, -21, False),
    "stroke_stage": (stroke_stage, -20, False),
}
