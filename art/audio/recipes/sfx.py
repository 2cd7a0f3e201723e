"""Action and room sounds (assets/audio/sfx/): water, toys, the trampoline, paper, the garden,
clothes, and paw steps on each kind of floor."""
import numpy as np

from audiolib import dsp
from audiolib.tones import partials, whoosh
from audiolib.voice import Timeline, bloop, breath_noise, burst, formant, thump, voice

# The long loops keep to half the rate: nothing in them needs the top octave.
RATES = {
    name: 22050
    for name in ("garden_ambience", "winter_ambience", "shower_loop", "bubbles")
    + tuple(f"{gait}_{floor}" for gait in ("walk", "run") for floor in ("grass", "snow", "wood"))
}


# --- water -----------------------------------------------------------------------------------


def _bubbles(t, rng, start, sec, count, lo=700, hi=2600, gain=1.0):
    for _ in range(count):
        f = rng.uniform(lo, hi)
        t.add(bloop(0.05, f, f * rng.uniform(1.5, 2.2), rng.uniform(0.006, 0.015)), start + rng.uniform(0, sec), gain * rng.uniform(0.2, 0.7))


def splash(rng):
    """Water splashed into the tub: a wet burst and bubbly drops falling back."""
    t = Timeline(1.2)
    body = breath_noise(0.5, [(0, 0), (0.01, 1.0), (0.12, 0.5), (0.5, 0)], [formant([(0, 1200), (0.5, 700)], 2000, 1.0)], rng, lowpass_hz=7000)
    t.add(body, 0.0, 0.8)
    t.add(thump(0.15, 90, 0.04, rng), 0.0, 0.4)
    _bubbles(t, rng, 0.02, 0.5, 40, gain=0.8)
    for _ in range(25):
        t.add(burst(0.01, 2500, 8000, 0.0003, 0.002, rng), rng.uniform(0.15, 0.9), rng.uniform(0.05, 0.2))
    return t.result()


def bubbles(rng):
    """Foam bubbling and popping (a loop of 2 s)."""
    t = Timeline(2.0, loop=True)
    _bubbles(t, rng, 0.0, 2.0, 70, lo=900, hi=3200)
    for _ in range(30):
        t.add(burst(0.004, 3000, 9000, 0.0002, 0.0008, rng), rng.uniform(0, 2.0), rng.uniform(0.05, 0.15))
    return t.result()


def shower_loop(rng):
    """The shower running: a soft hiss of water with drops pattering (a loop of 4 s)."""
    sec = 4.0
    take = dsp.samples(sec + 0.1)
    hiss = dsp.shape_spectrum(rng.standard_normal(take), lambda f: 1 / np.sqrt(1 + (600 / np.maximum(f, 1)) ** 2) / np.sqrt(1 + (f / 6000) ** 4))
    hiss /= np.std(hiss)
    hiss *= 1 + 0.08 * dsp.lowpass(rng.standard_normal(take), 6) / 0.01
    hiss = dsp.loop_seamless(hiss, sec, 0.1)
    t = Timeline(sec, loop=True)
    t.add(hiss * 0.35, 0.0)
    _bubbles(t, rng, 0.0, sec, 260, lo=1200, hi=4000, gain=0.5)
    return t.result()


def shampoo(rng):
    """Shampoo squeezed from the bottle: a "pfft" of air and a soft gloop."""
    t = Timeline(0.6)
    t.add(breath_noise(0.12, [(0, 0), (0.01, 1.0), (0.12, 0)], [formant([(0, 2500)], 2500, 1.0)], rng), 0.0, 0.5)
    t.add(bloop(0.12, 180, 420, 0.05), 0.06, 0.8)
    t.add(bloop(0.09, 260, 600, 0.03), 0.14, 0.5)
    _bubbles(t, rng, 0.18, 0.25, 8, lo=1500, hi=3000, gain=0.5)
    return t.result()


def sponge_scrub(rng):
    """Scrubbing with a soapy sponge: squishy strokes back and forth (a loop of 2 s)."""
    t = Timeline(2.0, loop=True)
    for i in range(8):
        sec = 0.22
        stroke = breath_noise(sec, [(0, 0), (0.06, 1.0), (0.16, 0.7), (sec, 0)], [formant([(0, 900), (sec, 1400)] if i % 2 else [(0, 1400), (sec, 900)], 900, 1.0), formant([(0, 2600)], 1500, 0.4)], rng, lowpass_hz=5000)
        t.add(stroke, i * 0.25 + rng.uniform(-0.01, 0.01), rng.uniform(0.8, 1.0))
        _bubbles(t, rng, i * 0.25, 0.2, 5, lo=1500, hi=3500, gain=0.35)
    return t.result()


def towel_rub(rng):
    """Rubbing dry with a towel: soft dry strokes of cloth (a loop of 2 s)."""
    t = Timeline(2.0, loop=True)
    for i in range(6):
        sec = 0.3
        stroke = breath_noise(sec, [(0, 0), (0.1, 1.0), (0.22, 0.8), (sec, 0)], [formant([(0, 3000)], 4000, 1.0), formant([(0, 7000)], 5000, 0.4)], rng, lowpass_hz=9000)
        grain = 0.7 + 0.3 * np.abs(dsp.lowpass(rng.standard_normal(len(stroke)), 80) * 8)
        t.add(stroke * grain, i * (2.0 / 6) + rng.uniform(-0.01, 0.01), rng.uniform(0.8, 1.0))
    return t.result()


def shake_water(rng):
    """The puppy shakes off the water: drops flying off and landing around."""
    t = Timeline(1.4)
    for _ in range(90):
        at = rng.uniform(0, 1.0)
        f = rng.uniform(1200, 3500)
        t.add(bloop(0.03, f, f * 1.6, 0.006), at, rng.uniform(0.2, 0.6) * (1 - at * 0.6))
        t.add(burst(0.004, 3000, 9000, 0.0002, 0.0008, rng), at + rng.uniform(0.1, 0.35), rng.uniform(0.05, 0.2))
    return t.result()


# --- toys ------------------------------------------------------------------------------------


def _squeak(rng, sec, pts):
    """A rubber toy squeezed: air forced through a small whistle, bright and nasal."""
    return voice(
        sec,
        pts,
        amp=[(0, 0), (0.02, 1.0), (sec * 0.7, 0.8), (sec, 0)],
        formants=[formant([(0, 1800), (sec, 2100)], 500, 1.0), formant([(0, 3600)], 800, 0.6)],
        rng=rng,
        breath=0.12,
        tilt=0.7,
        vibrato=(30.0, 0.02),
        jitter=0.004,
        bright=0.1,
    )


def squeaky_toy(rng):
    """A squeaky toy: squeezed ("eee") and let go ("ooo")."""
    t = Timeline(0.6)
    t.add(_squeak(rng, 0.2, [(0, 950), (0.08, 1500), (0.2, 1400)]), 0.0)
    t.add(_squeak(rng, 0.24, [(0, 1300), (0.24, 850)]), 0.26, 0.7)
    return t.result()


def duck_squeak(rng):
    """The rubber duck: two short squeaks."""
    t = Timeline(0.45)
    t.add(_squeak(rng, 0.12, [(0, 1100), (0.05, 1350), (0.12, 1200)]), 0.0)
    t.add(_squeak(rng, 0.14, [(0, 1150), (0.05, 1400), (0.14, 1150)]), 0.18, 0.9)
    return t.result()


def ball_bounce(rng):
    """A rubber ball bouncing away: four bounces, each quicker and softer."""
    t = Timeline(1.3)
    at, gap, g = 0.0, 0.42, 1.0
    for _ in range(5):
        t.add(thump(0.12, 170, 0.02, rng, body=0.7), at, g)
        t.add(partials(520, 0.1, [(1, 1.0, 0.02), (1.6, 0.4, 0.01)]), at, 0.3 * g)
        at += gap
        gap *= 0.62
        g *= 0.65
    return t.result()


def frisbee(rng):
    """A frisbee sailing past."""
    return whoosh(0.7, 600, 1400, rng, width=0.5, peak_at=0.55)


def rope_tug(rng):
    """Tugging the rope toy: creaking fibres pulled taut, twice."""
    t = Timeline(0.9)
    for k in range(2):
        sec = 0.32
        fibres = dsp.crackle(dsp.samples(sec), rng, 220)
        fibres = dsp.bandpass(fibres, 1400, 1800) * dsp.smooth_contour([(0, 0), (0.1, 1.0), (sec, 0)], sec, shape="lin")
        fibres /= max(np.std(fibres), 1e-9)
        creak = breath_noise(sec, [(0, 0), (0.12, 0.6), (sec, 0)], [formant([(0, 700), (sec, 900)], 200, 1.0)], rng, lowpass_hz=2500)
        t.add(fibres * 0.5 + creak, k * 0.42)
    return t.result()


# --- trampoline ------------------------------------------------------------------------------


def boing(rng):
    """A spring: a wobbling tone that sinks and settles."""
    sec = 0.7
    n = dsp.samples(sec)
    time = np.arange(n) / dsp.SR
    f = dsp.contour([(0, 260), (0.5, 180)], sec, shape="exp") * (1 + 0.25 * np.exp(-time / 0.25) * np.sin(2 * np.pi * 11 * time))
    x = dsp.harmonic(f, [1.0, 0.5, 0.25, 0.1]) * dsp.perc(n, 0.003, 0.22)
    return x


def trampoline(rng):
    """Landing on the trampoline: the deep thump of the sheet and its springs ringing."""
    t = Timeline(0.8)
    sheet = np.sin(dsp.phase_of(dsp.contour([(0, 110), (0.15, 62)], 0.5, shape="exp"))) * dsp.perc(dsp.samples(0.5), 0.004, 0.12)
    t.add(sheet, 0.0)
    t.add(thump(0.1, 140, 0.02, rng), 0.0, 0.4)
    springs = partials(1830, 0.5, [(1, 1.0, 0.12), (1.41, 0.7, 0.1), (2.13, 0.4, 0.07), (2.9, 0.25, 0.05)])
    springs *= 1 + 0.5 * np.sin(2 * np.pi * 23 * np.arange(len(springs)) / dsp.SR)
    t.add(springs, 0.01, 0.09)
    t.add(boing(rng)[: dsp.samples(0.6)] * dsp.perc(dsp.samples(0.6), 0.005, 0.15), 0.02, 0.35)
    return t.result()


# --- paper, garden, clothes ------------------------------------------------------------------


def paper_rustle(rng):
    """Gift paper crinkling."""
    t = Timeline(0.9)
    for _ in range(45):
        at = rng.uniform(0, 0.7)
        t.add(burst(rng.uniform(0.01, 0.04), 1500, 9000, 0.001, rng.uniform(0.003, 0.012), rng), at, rng.uniform(0.2, 0.8) * (1 - 0.4 * at))
    return t.result()


def bag_rustle(rng):
    """A little plastic bag crinkling (cleaning up in the garden)."""
    t = Timeline(0.9)
    for _ in range(60):
        at = rng.uniform(0, 0.7)
        t.add(burst(rng.uniform(0.005, 0.02), 3000, 11000, 0.0005, rng.uniform(0.002, 0.006), rng), at, rng.uniform(0.2, 0.8))
    return t.result()


def plop(rng):
    """A soft cartoon plop."""
    t = Timeline(0.35)
    t.add(bloop(0.2, 120, 260, 0.06), 0.0)
    t.add(breath_noise(0.06, [(0, 0), (0.005, 1.0), (0.06, 0)], [formant([(0, 600)], 600, 1.0)], rng), 0.0, 0.2)
    return t.result()


def dirt_roll(rng):
    """The puppy rolls in the dirt: rustling, soft bumps and crumbs."""
    t = Timeline(1.4)
    for i in range(4):
        at = i * 0.3 + rng.uniform(0, 0.04)
        t.add(breath_noise(0.3, [(0, 0), (0.1, 1.0), (0.3, 0)], [formant([(0, 1500)], 2500, 1.0)], rng, lowpass_hz=6000), at, 0.6)
        t.add(thump(0.1, 90, 0.03, rng), at + 0.08, 0.5)
        for _ in range(6):
            t.add(burst(0.006, 1500, 6000, 0.0003, 0.0015, rng), at + rng.uniform(0, 0.3), rng.uniform(0.1, 0.3))
    return t.result()


def dig_snow(rng):
    """Paws digging in snow: soft squeaky crunches (a loop of 1.6 s)."""
    t = Timeline(1.6, loop=True)
    for i in range(10):
        at = i * 0.16 + rng.uniform(-0.01, 0.01)
        t.add(_snow_crunch(rng, 0.09), at, rng.uniform(0.75, 1.0))
        for _ in range(3):
            t.add(burst(0.01, 800, 4000, 0.001, 0.004, rng), at + rng.uniform(0.05, 0.15), 0.15)
    return t.result()


def cloth_on(rng):
    """A costume put on: a soft swish of cloth and a little snap."""
    t = Timeline(0.45)
    t.add(whoosh(0.25, 1500, 4000, rng, width=1.2), 0.0, 0.6)
    t.add(burst(0.01, 1500, 5000, 0.0005, 0.003, rng), 0.22, 0.5)
    t.add(partials(900, 0.08, [(1, 1.0, 0.015)]), 0.22, 0.3)
    return t.result()


def clothes_off(rng):
    """All the costumes come off at once: quick swishes."""
    t = Timeline(0.8)
    for i in range(3):
        t.add(whoosh(0.22, 3500, 1200, rng, width=1.2), i * 0.12, 0.8 - 0.15 * i)
    return t.result()


def sleigh_bells(rng):
    """A shake of little sleigh bells (the Christmas gifts)."""
    t = Timeline(1.3)
    for _ in range(55):
        at = rng.uniform(0, 0.9) ** 1.3
        f = rng.uniform(2800, 4200)
        jingle = partials(f, 0.25, [(1, 1.0, 0.05), (1.47, 0.6, 0.04), (2.09, 0.4, 0.03), (2.56, 0.2, 0.02)], 0.0003)
        t.add(jingle, at, rng.uniform(0.3, 1.0))
    return t.result()


def snow_globe(rng):
    """Shaking the snow globe: a swish and fine glittering."""
    t = Timeline(1.4)
    t.add(whoosh(0.4, 600, 1800, rng, width=1.0), 0.0, 0.5)
    t.add(whoosh(0.4, 1800, 700, rng, width=1.0), 0.35, 0.4)
    for _ in range(40):
        f = rng.uniform(3000, 7000)
        t.add(partials(f, 0.2, [(1, 1.0, 0.04)], 0.0005), rng.uniform(0.1, 1.1), rng.uniform(0.05, 0.25))
    return t.result()


# --- ambience --------------------------------------------------------------------------------


def _bird(rng, kind):
    """One short bird call: a chirp, a two-note tweet or a little trill."""
    if kind == 0:
        sec = 0.09
        f = dsp.contour([(0, 3200), (0.04, 4800), (sec, 3800)], sec, shape="exp")
    elif kind == 1:
        sec = 0.28
        f = dsp.contour([(0, 2900), (0.1, 3300), (0.12, 4100), (0.28, 3900)], sec, shape="exp")
    else:
        sec = 0.4
        time = np.arange(dsp.samples(sec)) / dsp.SR
        f = 3600 * (1 + 0.12 * np.sin(2 * np.pi * 24 * time))
    x = dsp.harmonic(f, [1.0, 0.08])
    n = len(x)
    gates = 1.0 if kind != 2 else (0.5 + 0.5 * np.cos(2 * np.pi * 12 * np.arange(n) / dsp.SR)) ** 2
    return x * dsp.adsr(n, 0.008, 0.02, 0.7, 0.03) * gates


def garden_ambience(rng):
    """The garden: a light breeze in the leaves and birds now and then (a loop of 16 s)."""
    sec = 16.0
    take = dsp.samples(sec + 0.5)
    breeze = dsp.shape_spectrum(rng.standard_normal(take), lambda f: 1 / np.sqrt(1 + (f / 700) ** 6) / np.sqrt(1 + (150 / np.maximum(f, 1)) ** 2))
    swell = dsp.lowpass(rng.standard_normal(take), 0.4)
    swell = 0.55 + 0.45 * swell / np.max(np.abs(swell))
    breeze = dsp.loop_seamless(breeze / np.std(breeze) * swell, sec, 0.5)
    t = Timeline(sec, loop=True)
    t.add(breeze * 0.3, 0.0)
    at = 0.3
    while at < sec - 0.5:
        kind = int(rng.integers(0, 3))
        for k in range(int(rng.integers(1, 4))):
            t.add(_bird(rng, kind) * rng.uniform(0.3, 0.6), at + k * rng.uniform(0.15, 0.3))
        at += rng.uniform(1.2, 3.0)
    return t.result()


def winter_ambience(rng):
    """The garden in winter: a soft wind that rises and falls and far-off chimes (16 s loop)."""
    sec = 16.0
    take = dsp.samples(sec + 0.5)
    times = np.arange(take) / dsp.SR
    wind = rng.standard_normal(take)
    centre = 500 * np.exp(0.5 * np.sin(2 * np.pi * times / 8.0))

    def gain_at(ts, freqs):
        c = np.interp(ts, times, centre)
        return dsp.resonance(freqs[None, :], c[:, None], c[:, None] * 0.6)

    wind = dsp.stft_filter(wind, gain_at)
    wind /= np.std(wind)
    wind *= 0.6 + 0.4 * np.sin(2 * np.pi * times / 8.0 + 1.0)
    # The swell repeats every 8 s, so the loop of 16 s joins without a seam in its shape.
    t = Timeline(sec, loop=True)
    t.add(dsp.loop_seamless(wind, sec, 0.5) * 0.5, 0.0)
    for at in np.arange(1.0, sec, 2.7):
        f = rng.choice([1568.0, 1760.0, 2093.0, 2349.3, 2637.0])
        t.add(partials(f, 2.5, [(1, 1.0, 0.8), (2.76, 0.2, 0.3)]), at + rng.uniform(0, 0.5), rng.uniform(0.04, 0.08))
    return t.result()


# --- paw steps -------------------------------------------------------------------------------


def _snow_crunch(rng, sec):
    n = dsp.samples(sec)
    grains = dsp.crackle(n, rng, 3000)
    grains = dsp.shape_spectrum(grains, lambda f: dsp.resonance(f, 1800, 2500) + 0.3 * dsp.resonance(f, 4500, 3000))
    grains /= max(np.std(grains), 1e-9)
    env = dsp.smooth_contour([(0, 0), (sec * 0.25, 1.0), (sec, 0)], sec, shape="lin")
    return grains * env


def _step(floor, rng):
    t = Timeline(0.25)
    if floor == "wood":
        t.add(thump(0.1, 150, 0.02, rng, body=0.6), 0.0, 0.8)
        t.add(partials(420, 0.08, [(1, 1.0, 0.02), (2.3, 0.4, 0.01)]), 0.0, 0.12)
        t.add(burst(0.006, 2500, 7000, 0.0002, 0.001, rng), 0.012, 0.25)
    elif floor == "tile":
        t.add(thump(0.08, 180, 0.015, rng, body=0.5), 0.0, 0.6)
        for k in range(2):
            t.add(burst(0.005, 3500, 10000, 0.0001, 0.0007, rng), 0.01 + k * 0.018, 0.35)
        t.add(partials(2600, 0.06, [(1, 1.0, 0.01)]), 0.011, 0.05)
    elif floor == "carpet":
        t.add(thump(0.09, 110, 0.02, rng, body=0.3), 0.0, 0.8)
        t.add(breath_noise(0.07, [(0, 0), (0.01, 1.0), (0.07, 0)], [formant([(0, 1500)], 1500, 1.0)], rng, lowpass_hz=3000), 0.0, 0.2)
    elif floor == "grass":
        t.add(breath_noise(0.12, [(0, 0), (0.015, 1.0), (0.12, 0)], [formant([(0, 4000)], 5000, 1.0)], rng, lowpass_hz=9000), 0.0, 0.5)
        for _ in range(8):
            t.add(burst(0.008, 2500, 9000, 0.0005, 0.002, rng), rng.uniform(0, 0.07), rng.uniform(0.1, 0.3))
        t.add(thump(0.08, 100, 0.015, rng, body=0.3), 0.0, 0.35)
    elif floor == "snow":
        t.add(_snow_crunch(rng, 0.14), 0.0, 0.8)
        t.add(thump(0.08, 90, 0.02, rng, body=0.3), 0.0, 0.3)
    elif floor == "dirt":
        t.add(thump(0.08, 120, 0.018, rng, body=0.4), 0.0, 0.7)
        grains = dsp.crackle(dsp.samples(0.08), rng, 1500)
        grains = dsp.bandpass(grains, 2000, 3000) * dsp.perc(len(grains), 0.004, 0.02)
        t.add(grains / max(np.std(grains), 1e-9), 0.0, 0.2)
    return t.result()


def _steps_loop(floor, rng, sec, pattern, gain=1.0):
    """Paw steps in a stride pattern (start times within one stride), laid round a loop."""
    t = Timeline(sec, loop=True)
    stride = pattern[-1]
    at = 0.0
    while at < sec - 1e-6:
        for k, off in enumerate(pattern[:-1]):
            t.add(_step(floor, rng), at + off + rng.uniform(-0.006, 0.006), gain * (1.0 if k % 2 == 0 else 0.75) * rng.uniform(0.8, 1.0))
        at += stride
    return t.result()


WALK = [0.0, 0.2, 0.4, 0.6, 0.8]  # four paws a stride of 0.8 s
RUN = [0.0, 0.07, 0.2, 0.27, 0.4]  # a gallop: pairs of paws, a stride of 0.4 s


SOUNDS = {
    "splash": (splash, -17, False),
    "bubbles": (bubbles, -24, True),
    "shower_loop": (shower_loop, -23, True),
    "shampoo": (shampoo, -19, False),
    "sponge_scrub": (sponge_scrub, -22, True),
    "towel_rub": (towel_rub, -23, True),
    "shake_water": (shake_water, -21, False),
    "squeaky_toy": (squeaky_toy, -17, False),
    "duck_squeak": (duck_squeak, -17, False),
    "ball_bounce": (ball_bounce, -18, False),
    "frisbee": (frisbee, -21, False),
    "rope_tug": (rope_tug, -20, False),
    "boing": (boing, -17, False),
    "trampoline": (trampoline, -16, False),
    "paper_rustle": (paper_rustle, -21, False),
    "bag_rustle": (bag_rustle, -22, False),
    "plop": (plop, -19, False),
    "dirt_roll": (dirt_roll, -20, False),
    "dig_snow": (dig_snow, -21, True),
    "cloth_on": (cloth_on, -20, False),
    "clothes_off": (clothes_off, -20, False),
    "sleigh_bells": (sleigh_bells, -21, False),
    "snow_globe": (snow_globe, -22, False),
    "garden_ambience": (garden_ambience, -31, True),
    "winter_ambience": (winter_ambience, -31, True),
}

FLOORS = {
    "wood": "a paw on a wooden floor: a soft knock and a claw's tick",
    "tile": "a paw on tiles: a light tap and two bright claw clicks",
    "carpet": "a paw on carpet: a muffled pat",
    "grass": "a paw in grass: a soft swish and rustle",
    "snow": "a paw in snow: a squeaky crunch",
    "dirt": "a paw on an earth path: a thud and a few crumbs",
}


def _recipe(make, doc):
    def recipe(rng):
        return make(rng)

    recipe.__doc__ = doc
    return recipe


for _floor, _what in FLOORS.items():
    for _k in range(3):
        _take = "" if _k == 0 else f" (take {_k + 1}, for a cue that varies)"
        SOUNDS[f"step_{_floor}" + ("" if _k == 0 else f"_{_k + 1}")] = (
            _recipe(lambda rng, f=_floor: _step(f, rng), _what[0].upper() + _what[1:] + _take + "."),
            -22,
            False,
        )

for _floor in ("grass", "snow", "wood"):  # the garden's speed bands and the rooms
    SOUNDS[f"walk_{_floor}"] = (
        _recipe(lambda rng, f=_floor: _steps_loop(f, rng, 1.6, WALK), f"The puppy walking ({_floor}): four paws a stride of 0.8 s."),
        -24,
        True,
    )
    SOUNDS[f"run_{_floor}"] = (
        _recipe(lambda rng, f=_floor: _steps_loop(f, rng, 1.6, RUN), f"The puppy running ({_floor}): a gallop, pairs of paws, a stride of 0.4 s."),
        -23,
        True,
    )
