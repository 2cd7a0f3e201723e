"""Small signal toolkit for the sound recipes: oscillators with pitch contours, noise, filters
done in the frequency domain (static and time-varying), envelopes, loops and levels.

Every function works on mono float64 arrays in [-1, 1] at the module's sample rate unless a rate
is passed in.
"""
import numpy as np

SR = 44100


def seconds(n, sr=SR):
    return n / sr


def samples(sec, sr=SR):
    return int(round(sec * sr))


def timeline(sec, sr=SR):
    return np.arange(samples(sec, sr)) / sr


def rng_for(name):
    """A random source seeded by a sound's name, so that every run makes the same file."""
    seed = 0
    for ch in name.encode():
        seed = (seed * 131 + ch) % (2**32)
    return np.random.default_rng(seed)


# --- contours and envelopes ------------------------------------------------------------------


def contour(points, sec, sr=SR, shape="lin"):
    """A curve through (time, value) points over `sec` seconds; "exp" interpolates in log space
    (for pitch), "lin" linearly. Holds the end values outside the points."""
    t = timeline(sec, sr)
    ts = np.array([p[0] for p in points], dtype=float)
    vs = np.array([p[1] for p in points], dtype=float)
    if shape == "exp":
        return np.exp(np.interp(t, ts, np.log(vs)))
    return np.interp(t, ts, vs)


def smooth_contour(points, sec, sr=SR, shape="exp"):
    """Like contour() but eased with a raised-cosine between points (no corners)."""
    t = timeline(sec, sr)
    ts = np.array([p[0] for p in points], dtype=float)
    vs = np.array([p[1] for p in points], dtype=float)
    if shape == "exp":
        vs = np.log(vs)
    idx = np.clip(np.searchsorted(ts, t, side="right") - 1, 0, len(ts) - 2)
    t0, t1 = ts[idx], ts[idx + 1]
    frac = np.clip((t - t0) / np.maximum(t1 - t0, 1e-9), 0, 1)
    frac = 0.5 - 0.5 * np.cos(np.pi * frac)
    out = vs[idx] + (vs[idx + 1] - vs[idx]) * frac
    return np.exp(out) if shape == "exp" else out


def adsr(n, attack, decay, sustain, release, sr=SR, curve=3.0):
    """Attack, decay to a sustain level, hold, release (seconds); exponential-ish segments."""
    a, d, r = samples(attack, sr), samples(decay, sr), samples(release, sr)
    a = max(a, 1)
    s = max(n - a - d - r, 0)
    env = np.concatenate(
        [
            (np.arange(a) / a) ** 0.7,
            sustain + (1 - sustain) * np.exp(-curve * np.arange(d) / max(d, 1)),
            np.full(s, sustain),
            sustain * np.exp(-curve * np.arange(r) / max(r, 1)) * (1 - np.arange(r) / max(r, 1)),
        ]
    )
    return np.pad(env, (0, max(0, n - len(env))))[:n]


def perc(n, attack, decay, sr=SR):
    """A quick rise and an exponential fall with a time constant of `decay` seconds."""
    t = np.arange(n) / sr
    a = max(attack, 1e-4)
    return np.where(t < a, (t / a) ** 0.8, np.exp(-(t - a) / max(decay, 1e-4)))


def fade(x, fade_in=0.003, fade_out=0.01, sr=SR):
    x = x.copy()
    i, o = samples(fade_in, sr), samples(fade_out, sr)
    if i > 0:
        x[:i] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, i))
    if o > 0:
        x[-o:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, o))
    return x


# --- sources ---------------------------------------------------------------------------------


def phase_of(freq, sr=SR):
    return 2 * np.pi * np.cumsum(freq) / sr


def sine(freq, sec=None, sr=SR, phase=0.0):
    if np.isscalar(freq):
        freq = np.full(samples(sec, sr), float(freq))
    return np.sin(phase_of(freq, sr) + phase)


def harmonic(freq, amps, sr=SR, jitter=None):
    """A tone whose k-th harmonic has amplitude amps[k-1]; harmonics above the Nyquist limit are
    left out sample by sample. `freq` is an array (the pitch contour)."""
    ph = phase_of(freq, sr)
    if jitter is not None:
        ph = ph + jitter
    out = np.zeros_like(freq)
    for k, a in enumerate(amps, start=1):
        if a == 0:
            continue
        out += a * np.sin(k * ph) * (k * freq < sr * 0.45)
    return out


def glottal(freq, sr=SR, tilt=1.2, count=40):
    """A voice source: harmonics falling off by 1/k^tilt (a bright buzz for small tilt)."""
    amps = [1.0 / k**tilt for k in range(1, count + 1)]
    return harmonic(freq, amps, sr)


def noise(n, rng):
    return rng.standard_normal(n)


def pink(n, rng):
    return shape_spectrum(rng.standard_normal(n), lambda f: 1 / np.sqrt(np.maximum(f, 20)))


def crackle(n, rng, density, sr=SR):
    """Sparse random clicks, `density` per second, with random heights."""
    x = np.zeros(n)
    count = rng.poisson(density * n / sr)
    pos = rng.integers(0, n, count)
    x[pos] = rng.uniform(-1, 1, count) * rng.uniform(0.3, 1.0, count)
    return x


# --- filters ---------------------------------------------------------------------------------


def shape_spectrum(x, gain, sr=SR):
    """Static filter: multiplies the spectrum by gain(frequencies in Hz)."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(max(n, 2))))
    spec = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1 / sr)
    return np.fft.irfft(spec * gain(f), size)[:n]


def lowpass(x, cutoff, order=2, sr=SR):
    return shape_spectrum(x, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)), sr)


def highpass(x, cutoff, order=2, sr=SR):
    return shape_spectrum(
        x, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)), sr
    )


def bandpass(x, centre, width, sr=SR):
    return shape_spectrum(x, lambda f: resonance(f, centre, width), sr)


def resonance(f, centre, width):
    """A resonance peak of height 1 at `centre` with a -3 dB width of `width` Hz."""
    return 1 / (1 + ((f - centre) / (width / 2)) ** 2)


def formant_gain(f, formants):
    """Sum of resonance peaks: formants = [(centre, width, height), ...]."""
    g = np.zeros_like(f, dtype=float)
    for c, w, h in formants:
        g = g + h * resonance(f, c, w)
    return g


def stft_filter(x, gain_at, sr=SR, size=1024, hop=256):
    """Time-varying filter: gain_at(times, freqs) gives a (frames, bins) gain matrix that
    multiplies the short-time spectrum; resynthesis by weighted overlap-add."""
    n = len(x)
    pad = size
    xp = np.pad(x, (pad, pad + size))
    win = np.hanning(size + 1)[:-1]
    frames = 1 + (len(xp) - size) // hop
    idx = np.arange(size)[None, :] + hop * np.arange(frames)[:, None]
    spec = np.fft.rfft(xp[idx] * win, axis=1)
    times = (np.arange(frames) * hop + size / 2 - pad) / sr
    freqs = np.fft.rfftfreq(size, 1 / sr)
    spec *= gain_at(times, freqs)
    parts = np.fft.irfft(spec, size, axis=1) * win
    out = np.zeros(len(xp))
    norm = np.zeros(len(xp))
    np.add.at(out, idx, parts)
    np.add.at(norm, idx, np.broadcast_to(win**2, parts.shape))
    out = out / np.maximum(norm, 1e-3)
    return out[pad : pad + n]


def formant_track(formant_curves, lowpass_hz=None):
    """A gain_at() for stft_filter from formant curves: a list of functions of time giving
    (centre, width, height) arrays; with lowpass_hz a steep roll-off above that frequency."""

    def gain_at(times, freqs):
        g = np.zeros((len(times), len(freqs)))
        for curve in formant_curves:
            c, w, h = curve(times)
            g += h[:, None] * resonance(freqs[None, :], c[:, None], w[:, None])
        if lowpass_hz:
            g *= 1 / np.sqrt(1 + (freqs[None, :] / lowpass_hz) ** 8)
        return g

    return gain_at


def comb_resonator(x, freq, feedback, sr=SR):
    """A short feedback comb (a tube or a box): y[n] = x[n] + feedback * y[n - d]."""
    d = max(1, int(round(sr / freq)))
    y = x.copy()
    for start in range(d, len(y), d):
        end = min(start + d, len(y))
        y[start:end] += feedback * y[start - d : end - d]
    return y


def reverb(x, sec=0.6, mix=0.15, sr=SR, seed=7, predelay=0.01):
    """A small room: convolution with decaying noise."""
    rng = np.random.default_rng(seed)
    n = samples(sec, sr)
    t = np.arange(n) / sr
    ir = rng.standard_normal(n) * np.exp(-6.9 * t / sec)
    ir = lowpass(ir, 5000, sr=sr)
    ir[: samples(predelay, sr)] = 0
    ir /= np.sqrt(np.sum(ir**2))
    wet = shape_spectrum_conv(x, ir)
    out = np.zeros(len(x) + n)
    out[: len(x)] += x
    out[: len(wet)] += mix * wet
    return out


def shape_spectrum_conv(x, ir):
    n = len(x) + len(ir) - 1
    size = 1 << int(np.ceil(np.log2(n)))
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[:n]


# --- assembling ------------------------------------------------------------------------------


def place(out, x, at, sr=SR, gain=1.0):
    """Adds x into out starting at `at` seconds (clipped to out's length)."""
    i = samples(at, sr)
    if i >= len(out):
        return out
    m = min(len(x), len(out) - i)
    out[i : i + m] += gain * x[:m]
    return out


def silence(sec, sr=SR):
    return np.zeros(samples(sec, sr))


def loop_seamless(x, loop_sec, xfade_sec=0.05, sr=SR):
    """Makes a loop of `loop_sec` seconds from a longer take: the part beyond the loop length is
    cross-faded (equal power) into the head, so the last sample leads straight into the first."""
    n, f = samples(loop_sec, sr), samples(xfade_sec, sr)
    assert len(x) >= n + f, "the take must be longer than the loop plus the cross-fade"
    y = x[:n].copy()
    w = np.linspace(0, 1, f, endpoint=False)
    y[:f] = x[:f] * np.sqrt(w) + x[n : n + f] * np.sqrt(1 - w)
    return y


# --- levels ----------------------------------------------------------------------------------


def db(v):
    return 20 * np.log10(max(float(v), 1e-12))


def peak(x):
    return float(np.max(np.abs(x))) if len(x) else 0.0


def active_rms(x, sr=SR, window=0.05, floor_db=20.0):
    """Loudness of a sound where it sounds: the RMS over the 50 ms windows that lie within
    `floor_db` of the loudest one (a short click and a long loop compare fairly)."""
    w = max(1, samples(window, sr))
    frames = len(x) // w
    if frames == 0:
        return float(np.sqrt(np.mean(x**2)))
    e = np.mean(x[: frames * w].reshape(frames, w) ** 2, axis=1)
    keep = e >= e.max() * 10 ** (-floor_db / 10)
    return float(np.sqrt(np.mean(e[keep])))


def level(x, rms_db, peak_db=-1.5, sr=SR, squash_db=4.0):
    """Scales x so that its active RMS is `rms_db`. Peaks that would pass `peak_db` are first
    rounded off by a soft knee (by at most `squash_db`, which spiky clicks and crackles do not
    miss), and what still passes lowers the whole sound (the peak limit wins)."""
    x = x - np.mean(x)
    r = active_rms(x, sr)
    if r <= 0:
        return x
    x = x * (10 ** (rms_db / 20) / r)
    limit = 10 ** (peak_db / 20)
    squash = 10 ** (squash_db / 20)
    p = peak(x)
    if p > limit * squash:
        x = x * (limit * squash / p)
    if p > limit:
        x = soft_limit(x, peak_db)
    p = peak(x)
    if p > limit:
        x = x * (limit / p)
    return x


def soft_limit(x, ceiling_db=-1.5):
    """A gentle tanh knee above half the ceiling, for summed music stems."""
    c = 10 ** (ceiling_db / 20)
    knee = 0.5 * c
    y = x.copy()
    over = np.abs(y) > knee
    y[over] = np.sign(y[over]) * (knee + (c - knee) * np.tanh((np.abs(y[over]) - knee) / (c - knee)))
    return y
