"""Building blocks for a small dog's voice: a pitched source (harmonics with a pitch contour,
vibrato and jitter) mixed with breath noise, shaped by moving formants (the mouth), and an
amplitude contour. Events such as sniffs or chews are laid on a circular time line when a sound
is a loop, so that its end runs straight into its start."""
import numpy as np

from . import dsp
from .dsp import SR


def formant(centres, width, height=1.0):
    """One moving formant: `centres` is a list of (time, Hz) points; width in Hz."""
    ts = np.array([p[0] for p in centres], dtype=float)
    cs = np.array([p[1] for p in centres], dtype=float)
    if np.isscalar(width):
        width = [(0.0, width)]
    wt = np.array([p[0] for p in width], dtype=float)
    wv = np.array([p[1] for p in width], dtype=float)

    def curve(times):
        c = np.interp(times, ts, cs)
        w = np.interp(times, wt, wv)
        return c, w, np.full(len(times), height)

    return curve


def voice(
    sec,
    f0,
    amp,
    formants,
    rng,
    breath=0.15,
    breath_curve=None,
    tilt=1.1,
    vibrato=(0.0, 0.0),
    jitter=0.01,
    rough=0.0,
    bright=0.15,
    lowpass_hz=9000,
):
    """A voiced sound: f0 and amp are (time, value) point lists (pitch in Hz, amplitude 0-1);
    breath is the share of noise (or breath_curve, points over time); rough adds a subharmonic
    growl (kept small for a friendly voice); bright lets some of the raw source past the mouth."""
    n = dsp.samples(sec)
    t = np.arange(n) / SR
    pitch = dsp.smooth_contour(f0, sec)
    rate, depth = vibrato
    if depth:
        pitch = pitch * (1 + depth * np.sin(2 * np.pi * rate * t + rng.uniform(0, 6.28)))
    if jitter:
        wobble = dsp.lowpass(rng.standard_normal(n), 40)
        wobble /= max(np.std(wobble), 1e-9)
        pitch = pitch * (1 + jitter * wobble)
    src = dsp.glottal(pitch, tilt=tilt)
    if rough:
        ph = dsp.phase_of(pitch)
        src = src * (1 + rough * np.sin(ph / 2))
    src /= max(np.std(src), 1e-9)
    hiss = rng.standard_normal(n)
    share = (
        dsp.contour(breath_curve, sec) if breath_curve is not None else np.full(n, float(breath))
    )
    mix = src * np.sqrt(1 - share) + hiss * np.sqrt(share)
    shaped = dsp.stft_filter(mix, dsp.formant_track(formants, lowpass_hz))
    shaped /= max(np.std(shaped), 1e-9)
    raw = dsp.lowpass(dsp.highpass(mix, 2500), lowpass_hz, order=4)
    raw /= max(np.std(raw), 1e-9)
    env = dsp.smooth_contour(amp, sec, shape="lin")
    return (shaped + bright * raw) * env


def breath_noise(sec, amp, formants, rng, lowpass_hz=None):
    """Unvoiced air (sniffs, pants, snores): noise through moving formants, optionally with a
    steep low-pass above them (formant peaks alone leave long tails of hiss)."""
    n = dsp.samples(sec)
    x = rng.standard_normal(n)
    x = dsp.stft_filter(x, dsp.formant_track(formants, lowpass_hz))
    x /= max(np.std(x), 1e-9)
    return x * dsp.smooth_contour(amp, sec, shape="lin")


def burst(sec, lo, hi, attack, decay, rng):
    """A band of noise with a percussive envelope (a click, a scratch, a crunch grain)."""
    n = max(dsp.samples(sec), 8)
    x = dsp.shape_spectrum(
        rng.standard_normal(n),
        lambda f: 1 / np.sqrt(1 + (lo / np.maximum(f, 1)) ** 4) / np.sqrt(1 + (f / hi) ** 4),
    )
    x /= max(np.std(x), 1e-9)
    return x * dsp.perc(n, attack, decay)


def bloop(sec, f_start, f_end, decay, phase=0.0):
    """A water drop: a sine whose pitch rises quickly, dying away."""
    n = dsp.samples(sec)
    f = dsp.contour([(0, f_start), (sec * 0.6, f_end)], sec, shape="exp")
    return np.sin(dsp.phase_of(f) + phase) * dsp.perc(n, 0.001, decay)


def thump(sec, freq, decay, rng, body=0.6):
    """A soft low impact: a falling sine with a little noise (a paw, a landing)."""
    n = dsp.samples(sec)
    f = dsp.contour([(0, freq * 1.6), (0.03, freq)], sec, shape="exp")
    tone = np.sin(dsp.phase_of(f)) * dsp.perc(n, 0.002, decay)
    pad = dsp.lowpass(rng.standard_normal(n), freq * 6, order=4) * dsp.perc(n, 0.001, decay * 0.5)
    pad /= max(np.std(pad), 1e-9) * 3
    return body * tone + (1 - body) * pad


class Timeline:
    """A buffer of `sec` seconds into which events are added; with loop=True events that run past
    the end continue from the start (a seamless loop by construction)."""

    def __init__(self, sec, loop=False, sr=SR):
        self.sr = sr
        self.loop = loop
        self.n = dsp.samples(sec, sr)
        self.buf = np.zeros(self.n if loop else self.n + sr * 4)

    def add(self, x, at, gain=1.0):
        i = dsp.samples(at, self.sr)
        if self.loop:
            idx = (i + np.arange(len(x))) % self.n
            np.add.at(self.buf, idx, gain * x)
        else:
            m = min(len(x), len(self.buf) - i)
            if m > 0:
                self.buf[i : i + m] += gain * x[:m]
        return self

    def result(self):
        if self.loop:
            return self.buf
        nz = np.nonzero(np.abs(self.buf) > 1e-5)[0]
        end = max(self.n, (nz[-1] + 1) if len(nz) else 0)
        return self.buf[:end]
