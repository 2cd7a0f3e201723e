"""The puppy's voice and body sounds (assets/audio/dog/). A small, friendly dog: high bright
yips, short round barks with little growl, soft breathing sounds."""
import numpy as np

from audiolib import dsp
from audiolib.voice import Timeline, bloop, breath_noise, burst, formant, thump, voice

# Mouth shapes of a small dog: an open "a" for barks, a narrower "i" for yips and whines.
def _bark(rng, sec, f0, open_at, pitch_scale=1.0):
    f0 = [(t, f * pitch_scale) for t, f in f0]
    return voice(
        sec,
        f0,
        amp=[(0, 0), (0.008, 1.0), (open_at, 0.85), (sec * 0.6, 0.35), (sec, 0)],
        formants=[
            formant([(0, 700), (open_at, 1250), (sec, 650)], [(0, 260), (sec, 220)], 1.0),
            formant([(0, 1700), (open_at, 2100), (sec, 1600)], 320, 0.7),
            formant([(0, 3300), (sec, 3100)], 500, 0.35),
            formant([(0, 5200), (sec, 5000)], 900, 0.12),
        ],
        rng=rng,
        breath_curve=[(0, 0.65), (0.025, 0.22), (sec, 0.35)],
        tilt=0.95,
        jitter=0.012,
        rough=0.12,
        bright=0.04,
        lowpass_hz=6500,
    )


def bark_1(rng):
    """One happy "arf": a quick rise and a fall in pitch as the mouth opens and closes."""
    sec = 0.17
    x = _bark(rng, sec, [(0, 480), (0.03, 720), (0.08, 600), (sec, 380)], 0.045)
    return Timeline(0.3).add(x, 0.005).result()


def bark_2(rng):
    """Two quick barks, the second a little higher ("arf-arf!")."""
    a = _bark(rng, 0.16, [(0, 500), (0.03, 700), (0.08, 620), (0.16, 420)], 0.045)
    b = _bark(rng, 0.19, [(0, 540), (0.03, 780), (0.09, 660), (0.19, 430)], 0.05)
    return Timeline(0.5).add(a, 0.005).add(b, 0.215, 1.0).result()


def _yip(rng, sec, lo, hi, end):
    return voice(
        sec,
        [(0, lo), (sec * 0.35, hi), (sec, end)],
        amp=[(0, 0), (0.008, 1.0), (sec * 0.5, 0.85), (sec, 0)],
        formants=[
            formant([(0, 1100), (sec * 0.4, 1500), (sec, 1000)], 400, 1.0),
            formant([(0, 2600), (sec, 2400)], 500, 0.8),
            formant([(0, 4200), (sec, 4000)], 700, 0.4),
        ],
        rng=rng,
        breath_curve=[(0, 0.4), (0.02, 0.08), (sec, 0.12)],
        tilt=0.9,
        jitter=0.008,
        bright=0.2,
    )


def yip_1(rng):
    """A single bright puppy yip: a short upward sweep that falls back."""
    return Timeline(0.2).add(_yip(rng, 0.11, 850, 1450, 950), 0.004).result()


def yip_2(rng):
    """Two yips in a row, the second higher (excited)."""
    t = Timeline(0.36)
    t.add(_yip(rng, 0.09, 820, 1300, 950), 0.004)
    t.add(_yip(rng, 0.11, 950, 1600, 1100), 0.15)
    return t.result()


def whimper(rng):
    """A soft, short whine through the nose: a wavering high tone, up then down, twice."""
    def whine(sec, pts):
        return voice(
            sec,
            pts,
            amp=[(0, 0), (0.06, 0.8), (sec * 0.5, 1.0), (sec * 0.85, 0.6), (sec, 0)],
            formants=[
                formant([(0, 700), (sec, 650)], 180, 0.6),
                formant([(0, 2100), (sec * 0.5, 2400), (sec, 2000)], 350, 1.0),
                formant([(0, 3800), (sec, 3600)], 600, 0.3),
            ],
            rng=rng,
            breath=0.18,
            tilt=1.5,
            vibrato=(7.0, 0.025),
            jitter=0.01,
            bright=0.05,
        )

    t = Timeline(1.2)
    t.add(whine(0.5, [(0, 950), (0.2, 1250), (0.5, 1050)]), 0.01)
    t.add(whine(0.6, [(0, 1150), (0.15, 1300), (0.6, 850)]), 0.55, 0.85)
    return t.result()


def _lap_once(rng):
    """One flick of the tongue into the water: a wet slap and a rising drop."""
    t = Timeline(0.2)
    t.add(burst(0.02, 900, 4500, 0.002, 0.006, rng), 0.0, 0.3)
    t.add(bloop(0.06, rng.uniform(380, 520), rng.uniform(1100, 1500), 0.018), 0.004, 0.9)
    for _ in range(3):
        t.add(bloop(0.03, rng.uniform(1400, 2000), rng.uniform(2600, 3400), 0.008), rng.uniform(0.03, 0.09), 0.25)
    return t.result()


def lap(rng):
    """Drinking: four laps a second round a loop of 1.2 s."""
    t = Timeline(1.2, loop=True)
    for i in range(5):
        t.add(_lap_once(rng), i * 0.24 + rng.uniform(-0.01, 0.01), rng.uniform(0.8, 1.0))
    return t.result()


def _chew(rng):
    t = Timeline(0.25)
    t.add(thump(0.08, 140, 0.02, rng, body=0.5), 0.0, 0.35)
    # The kibble breaking: a few bigger cracks and many small ones, dying away.
    for _ in range(rng.integers(3, 5)):
        t.add(burst(0.02, 1200, 6000, 0.0005, 0.004, rng), rng.uniform(0.0, 0.05), rng.uniform(0.5, 0.8))
    for _ in range(rng.integers(14, 20)):
        at = rng.uniform(0.0, 0.12)
        t.add(burst(0.008, 2000, 7000, 0.0003, 0.0015, rng), at, rng.uniform(0.1, 0.35) * (1 - at * 5))
    t.add(burst(0.1, 500, 2500, 0.003, 0.02, rng), 0.0, 0.25)
    return t.result()


def crunch(rng):
    """Eating kibble: crackly chews in a steady chewing rhythm (a loop of 1.4 s)."""
    t = Timeline(1.4, loop=True)
    for i in range(4):
        t.add(_chew(rng), i * 0.35 + rng.uniform(-0.015, 0.015), rng.uniform(0.75, 1.0))
    return t.result()


def _snore_cycle(rng, sec, depth):
    n = dsp.samples(sec)
    # In-breath: a soft flutter of the palate (~28 Hz) over low breath.
    ins = breath_noise(
        1.4,
        [(0, 0), (0.35, 0.8), (1.0, 1.0), (1.4, 0)],
        [formant([(0, 350), (1.4, 420)], 300, 1.0), formant([(0, 900), (1.4, 1000)], 500, 0.4)],
        rng,
        lowpass_hz=1400,
    )
    flutter = 0.55 + 0.45 * np.sin(2 * np.pi * rng.uniform(25, 30) * np.arange(len(ins)) / dsp.SR)
    ins = ins * flutter * depth
    # Out-breath: airy and higher, with a faint whistle of the nose.
    outs = breath_noise(
        1.5,
        [(0, 0), (0.2, 0.6), (0.7, 0.45), (1.5, 0)],
        [formant([(0, 700), (1.5, 600)], 600, 1.0), formant([(0, 1800), (1.5, 1600)], 900, 0.5)],
        rng,
        lowpass_hz=3000,
    )
    whistle = dsp.sine(dsp.contour([(0, 1500), (1.5, 1350)], 1.5), sr=dsp.SR)
    whistle *= dsp.smooth_contour([(0, 0), (0.3, 0.12), (1.2, 0.06), (1.5, 0)], 1.5, shape="lin")
    t = np.zeros(n)
    dsp.place(t, ins, 0.1)
    dsp.place(t, (outs + whistle) * 0.55, 1.75)
    return t


def snore(rng):
    """A sleeping puppy: two slow breaths (in with a soft flutter, out with a sigh of air),
    a seamless loop of 7.2 s."""
    t = Timeline(7.2, loop=True)
    t.add(_snore_cycle(rng, 3.6, 1.0), 0.0)
    t.add(_snore_cycle(rng, 3.6, 0.85), 3.6)
    return t.result()


def yawn(rng):
    """A big puppy yawn: a breath in, a squeaky rising whine as the mouth opens wide, a falling
    "aww" and a little smack as it closes."""
    sec = 1.25
    whine = voice(
        sec,
        [(0, 620), (0.25, 1050), (0.55, 1150), (0.95, 700), (sec, 430)],
        amp=[(0, 0), (0.1, 0.7), (0.5, 1.0), (1.0, 0.55), (sec, 0)],
        formants=[
            formant([(0, 500), (0.5, 1100), (1.0, 800), (sec, 500)], [(0, 250), (sec, 300)], 1.0),
            formant([(0, 1900), (0.5, 1700), (sec, 1500)], 400, 0.7),
            formant([(0, 3400), (sec, 3200)], 600, 0.25),
        ],
        rng=rng,
        breath_curve=[(0, 0.2), (0.6, 0.25), (sec, 0.6)],
        tilt=1.3,
        vibrato=(5.5, 0.018),
        bright=0.06,
    )
    inhale = breath_noise(0.3, [(0, 0), (0.2, 0.5), (0.3, 0)], [formant([(0, 1200)], 1200, 1.0)], rng)
    out = breath_noise(0.4, [(0, 0.4), (0.4, 0)], [formant([(0, 700)], 700, 1.0)], rng)
    smack = burst(0.03, 1500, 6000, 0.001, 0.005, rng)
    t = Timeline(1.9)
    t.add(inhale, 0.0, 0.25).add(whine, 0.22).add(out, 1.4, 0.25).add(smack, 1.62, 0.35)
    return t.result()


def pant(rng):
    """Happy panting: quick "ha-ha" breaths, out louder than in (a loop of 2.2 s, 10 breaths)."""
    t = Timeline(2.2, loop=True)
    for i in range(10):
        at = i * 0.22
        out = breath_noise(
            0.11,
            [(0, 0), (0.02, 1.0), (0.11, 0)],
            [
                formant([(0, 1000), (0.11, 900)], 450, 1.0),
                formant([(0, 1800), (0.11, 1700)], 500, 0.8),
                formant([(0, 3200)], 900, 0.3),
            ],
            rng,
            lowpass_hz=5000,
        )
        inn = breath_noise(
            0.085,
            [(0, 0), (0.03, 0.7), (0.085, 0)],
            [formant([(0, 1400)], 500, 0.7), formant([(0, 2600)], 700, 1.0)],
            rng,
            lowpass_hz=5000,
        )
        g = rng.uniform(0.85, 1.0)
        t.add(out, at, g).add(inn, at + 0.12, g * 0.5)
    return t.result()


def _sniff(rng):
    return breath_noise(
        0.06,
        [(0, 0), (0.012, 1.0), (0.035, 0.6), (0.06, 0)],
        [formant([(0, 2800)], 1200, 1.0), formant([(0, 5500)], 2000, 0.6), formant([(0, 1200)], 600, 0.3)],
        rng,
    )


def sniff(rng):
    """Three quick sniffs and a pause (a loop of 1.0 s)."""
    t = Timeline(1.0, loop=True)
    for i, at in enumerate((0.05, 0.16, 0.27)):
        t.add(_sniff(rng), at + rng.uniform(-0.008, 0.008), (0.8, 1.0, 0.75)[i])
    # A soft out-breath through the nose after the sniffs.
    t.add(breath_noise(0.2, [(0, 0), (0.05, 0.3), (0.2, 0)], [formant([(0, 1800)], 1500, 1.0)], rng), 0.45, 0.6)
    return t.result()


def _scratch(rng):
    t = Timeline(0.2)
    soil = dsp.crackle(dsp.samples(0.09), rng, 2500)
    soil = dsp.bandpass(soil, 1400, 2200) * dsp.perc(len(soil), 0.008, 0.04)
    soil /= max(np.std(soil), 1e-9)
    t.add(soil, 0.0, 0.6)
    t.add(burst(0.09, 300, 2500, 0.01, 0.035, rng), 0.0, 0.5)
    t.add(thump(0.06, 110, 0.015, rng), 0.0, 0.25)
    # Crumbs of earth landing.
    for _ in range(4):
        t.add(burst(0.01, 1500, 5000, 0.0005, 0.002, rng), rng.uniform(0.05, 0.18), rng.uniform(0.1, 0.25))
    return t.result()


def dig(rng):
    """Paws digging in earth: quick alternating scratches with crumbs flying (a loop of 1.6 s)."""
    t = Timeline(1.6, loop=True)
    for i in range(10):
        t.add(_scratch(rng), i * 0.16 + rng.uniform(-0.01, 0.01), (1.0 if i % 2 == 0 else 0.8) * rng.uniform(0.85, 1.0))
    return t.result()


def sigh(rng):
    """A contented sigh: a tiny hum through the nose, then a long soft breath out."""
    hum = voice(
        0.28,
        [(0, 420), (0.28, 340)],
        amp=[(0, 0), (0.05, 0.6), (0.2, 0.5), (0.28, 0)],
        formants=[formant([(0, 400)], 200, 1.0), formant([(0, 2200)], 500, 0.3)],
        rng=rng,
        breath=0.3,
        tilt=1.8,
        bright=0.0,
    )
    air = breath_noise(
        0.85,
        [(0, 0), (0.08, 1.0), (0.4, 0.55), (0.85, 0)],
        [formant([(0, 750), (0.85, 600)], 600, 1.0), formant([(0, 1600), (0.85, 1400)], 900, 0.5)],
        rng,
        lowpass_hz=3500,
    )
    return Timeline(1.2).add(hum, 0.0, 0.6).add(air, 0.18, 0.8).result()


def _lick_once(rng):
    sec = 0.12
    slurp = breath_noise(
        sec,
        [(0, 0), (0.02, 1.0), (0.08, 0.6), (sec, 0)],
        [formant([(0, 800), (sec, 2600)], 500, 1.0), formant([(0, 3500)], 1200, 0.3)],
        rng,
    )
    wet = 0.6 + 0.4 * np.sin(2 * np.pi * 60 * np.arange(len(slurp)) / dsp.SR)
    t = Timeline(0.2)
    t.add(burst(0.015, 2000, 7000, 0.0005, 0.003, rng), 0.0, 0.5)
    t.add(slurp * wet, 0.004, 0.8)
    t.add(bloop(0.03, 700, 1600, 0.01), sec - 0.01, 0.3)
    return t.result()


def lick(rng):
    """Two wet licks (a slurp of the tongue with a little smack)."""
    return Timeline(0.45).add(_lick_once(rng), 0.0).add(_lick_once(rng), 0.2, 0.85).result()


def shake_fur(rng):
    """Shaking the fur: a burst of quick flaps (fur and ears), growing and dying away."""
    sec = 1.1
    n = dsp.samples(sec)
    rate = dsp.contour([(0, 7), (0.4, 11), (sec, 8)], sec)
    ph = dsp.phase_of(rate)
    flaps = (0.5 + 0.5 * np.cos(ph)) ** 3
    fur = dsp.shape_spectrum(
        rng.standard_normal(n), lambda f: 1 / np.sqrt(1 + (400 / np.maximum(f, 1)) ** 2) / np.sqrt(1 + (f / 7000) ** 2)
    )
    fur /= np.std(fur)
    ears = dsp.bandpass(rng.standard_normal(n), 500, 500)
    ears /= np.std(ears)
    ear_flaps = (0.5 + 0.5 * np.cos(ph + np.pi)) ** 6
    env = dsp.smooth_contour([(0, 0), (0.15, 0.7), (0.45, 1.0), (0.9, 0.5), (sec, 0)], sec, shape="lin")
    return (fur * flaps * 0.8 + ears * ear_flaps * 0.7) * env


def jump(rng):
    """A small effort "hup" and the whoosh of the jump."""
    hup = voice(
        0.09,
        [(0, 520), (0.04, 680), (0.09, 560)],
        amp=[(0, 0), (0.01, 1.0), (0.09, 0)],
        formants=[formant([(0, 800)], 300, 1.0), formant([(0, 1900)], 400, 0.6), formant([(0, 3300)], 600, 0.3)],
        rng=rng,
        breath=0.45,
        tilt=1.1,
    )
    sec = 0.3
    whoosh = breath_noise(
        sec,
        [(0, 0), (0.12, 1.0), (sec, 0)],
        [formant([(0, 500), (sec, 1800)], 900, 1.0)],
        rng,
    )
    return Timeline(0.45).add(hup, 0.0, 0.7).add(whoosh, 0.04, 0.35).result()


def land(rng):
    """Four paws landing: front paws, then back paws, and a little puff of breath."""
    t = Timeline(0.35)
    t.add(thump(0.12, 95, 0.035, rng), 0.0, 1.0)
    t.add(thump(0.12, 85, 0.035, rng), 0.045, 0.8)
    t.add(burst(0.06, 200, 1500, 0.002, 0.02, rng), 0.0, 0.3)
    t.add(breath_noise(0.12, [(0, 0), (0.02, 0.5), (0.12, 0)], [formant([(0, 1100)], 900, 1.0)], rng), 0.06, 0.15)
    return t.result()


def step_soft(rng):
    """One soft paw pad on the floor."""
    t = Timeline(0.12)
    t.add(thump(0.09, 120, 0.02, rng, body=0.4), 0.0)
    t.add(burst(0.006, 3500, 8000, 0.0003, 0.0015, rng), 0.008, 0.06)
    return t.result()


# The snore is long and low; half the rate loses nothing in it.
RATES = {"snore": 22050}

# name: (recipe, active RMS in dBFS, loops)
SOUNDS = {
    "bark_1": (bark_1, -15, False),
    "bark_2": (bark_2, -15, False),
    "yip_1": (yip_1, -16, False),
    "yip_2": (yip_2, -16, False),
    "whimper": (whimper, -20, False),
    "lap": (lap, -21, True),
    "crunch": (crunch, -20, True),
    "snore": (snore, -24, True),
    "yawn": (yawn, -19, False),
    "pant": (pant, -22, True),
    "sniff": (sniff, -21, True),
    "dig": (dig, -20, True),
    "sigh": (sigh, -21, False),
    "lick": (lick, -20, False),
    "shake_fur": (shake_fur, -19, False),
    "jump": (jump, -20, False),
    "land": (land, -18, False),
    "step_soft": (step_soft, -22, False),
}
