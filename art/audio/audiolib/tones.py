"""Pitched instruments for interface sounds: mallets, glockenspiel, bells, plucks, soft blips,
and a noise sweep for whooshes."""
import numpy as np

from . import dsp
from .dsp import SR

A4 = 440.0
NOTE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """"C6", "F#5", "Bb4" -> frequency."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return A4 * 2 ** ((NOTE[letter] + shift + 12 * (octave - 4)) / 12)


def partials(freq, sec, parts, attack=0.002, sr=SR):
    """Sum of sine partials [(ratio, amplitude, decay seconds), ...] on a base frequency."""
    n = dsp.samples(sec, sr)
    t = np.arange(n) / sr
    out = np.zeros(n)
    for ratio, amp, decay in parts:
        f = freq * ratio
        if f >= sr * 0.45:
            continue
        out += amp * np.sin(2 * np.pi * f * t) * np.exp(-t / decay)
    a = dsp.samples(attack, sr)
    if a > 1:
        out[:a] *= np.linspace(0, 1, a)
    # Whatever still rings at the end dies away instead of stopping with a click.
    return dsp.fade(out, 0, min(0.03, sec / 4), sr)


def marimba(freq, sec=0.5):
    return partials(freq, sec, [(1, 1.0, 0.18), (3.93, 0.25, 0.04), (9.2, 0.06, 0.012)], 0.001)


def woodblock(freq, sec=0.1):
    return partials(freq, sec, [(1, 1.0, 0.025), (2.56, 0.4, 0.012), (4.1, 0.15, 0.006)], 0.0005)


def glock(freq, sec=0.8, decay=0.35):
    return partials(
        freq, sec, [(1, 1.0, decay), (2.76, 0.35, decay * 0.4), (5.4, 0.15, decay * 0.2), (8.93, 0.05, decay * 0.1)], 0.0008
    )


def bell(freq, sec=1.5, decay=0.7):
    """A small hand bell: inharmonic partials, the upper ones dying first, a faint shimmer."""
    x = partials(
        freq,
        sec,
        [(0.5, 0.25, decay * 1.2), (1, 1.0, decay), (1.19, 0.45, decay * 0.8), (1.5, 0.3, decay * 0.6), (2.0, 0.35, decay * 0.5), (2.74, 0.2, decay * 0.3), (3.76, 0.1, decay * 0.2)],
        0.001,
    )
    t = np.arange(len(x)) / SR
    return x * (1 + 0.08 * np.sin(2 * np.pi * 5.5 * t))


def celesta(freq, sec=0.6):
    return partials(freq, sec, [(1, 1.0, 0.25), (2, 0.3, 0.1), (3, 0.08, 0.05), (4.2, 0.04, 0.02)], 0.001)


def pluck(freq, sec=0.6, bright=0.6, rng=None):
    """A plucked string (a short delay line whose feedback softens the tone)."""
    rng = rng or np.random.default_rng(3)
    n = dsp.samples(sec)
    d = max(2, int(round(SR / freq)))
    buf = rng.uniform(-1, 1, d)
    buf = dsp.lowpass(buf, 2000 + 8000 * bright) if d > 16 else buf
    out = np.zeros(n)
    for i in range(0, n, d):
        m = min(d, n - i)
        out[i : i + m] = buf[:m]
        buf = 0.996 * 0.5 * (buf + np.roll(buf, 1))
    return out


def blip(f_start, f_end, sec, attack=0.008, decay=None, harmonics=(1.0, 0.25, 0.08)):
    """A round soft tone gliding from f_start to f_end (a "boop", a pop, a "bwip")."""
    n = dsp.samples(sec)
    f = dsp.smooth_contour([(0, f_start), (sec, f_end)], sec)
    x = dsp.harmonic(f, list(harmonics))
    env = dsp.perc(n, attack, decay) if decay else dsp.adsr(n, attack, sec * 0.3, 0.6, sec * 0.5)
    return x * env


def whoosh(sec, f_from, f_to, rng, width=0.8, peak_at=0.5):
    """Air rushing past: noise through a band that moves from f_from to f_to."""
    n = dsp.samples(sec)
    x = rng.standard_normal(n)
    centres = [(0, f_from), (sec, f_to)]

    def gain_at(times, freqs):
        c = np.exp(np.interp(times, [p[0] for p in centres], np.log([p[1] for p in centres])))
        return dsp.resonance(freqs[None, :], c[:, None], c[:, None] * width)

    x = dsp.stft_filter(x, gain_at)
    x /= max(np.std(x), 1e-9)
    env = dsp.smooth_contour([(0, 0), (sec * peak_at, 1.0), (sec, 0)], sec, shape="lin")
    return x * env


def glints(sec, count, lo, hi, rng, scale=None):
    """Sparkle: many tiny high pings at random times, optionally on the notes of a scale."""
    out = np.zeros(dsp.samples(sec + 0.3))
    for i in range(count):
        at = rng.uniform(0, sec)
        f = rng.choice(scale) if scale is not None else rng.uniform(lo, hi)
        ping = partials(f, 0.25, [(1, 1.0, 0.05), (2.76, 0.2, 0.02)], 0.0005)
        dsp.place(out, ping * rng.uniform(0.3, 1.0) * (1 - 0.5 * at / sec), at)
    return out
