"""Writing and reading 16-bit PCM WAV files, and pictures of sounds (waveform over spectrogram)
for looking at what a recipe made."""
import wave

import numpy as np
from PIL import Image, ImageDraw


def to_pcm16(x, seed=1):
    """Float samples to 16-bit integers with a little triangular dither (seeded, so files are
    the same on every run)."""
    rng = np.random.default_rng(seed)
    d = (rng.random(x.shape) - rng.random(x.shape)) / 32768.0
    return np.clip(np.round((x + d) * 32767.0), -32767, 32767).astype("<i2")


def write_wav(path, x, sr, channels=1):
    data = to_pcm16(np.asarray(x, dtype=float))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(data.tobytes())


def read_wav(path):
    """Returns (samples as float, interleaved, shape (frames, channels)), rate."""
    with wave.open(str(path), "rb") as w:
        sr, ch, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        raw = w.readframes(w.getnframes())
    assert width == 2, f"{path}: only 16-bit files are read here"
    x = np.frombuffer(raw, dtype="<i2").astype(float) / 32768.0
    return x.reshape(-1, ch), sr


def picture(path, x, sr, title="", size=1024, hop=128, max_hz=12000, width=1000):
    """A PNG with the waveform on top and a log-magnitude spectrogram (0 to max_hz) below."""
    x = np.asarray(x, dtype=float)
    if x.ndim > 1:
        x = x.mean(axis=1)
    win = np.hanning(size)
    xp = np.pad(x, (size // 2, size))
    frames = max(1, 1 + (len(xp) - size) // hop)
    idx = np.arange(size)[None, :] + hop * np.arange(frames)[:, None]
    spec = np.abs(np.fft.rfft(xp[idx] * win, axis=1))
    bins = int(max_hz / (sr / size))
    spec = 20 * np.log10(spec[:, :bins] + 1e-9)
    spec = np.clip((spec - (spec.max() - 70)) / 70, 0, 1)
    height = 360
    img = (spec.T[::-1] * 255).astype(np.uint8)
    spectro = Image.fromarray(img).resize((width, height), Image.BILINEAR)
    # A warm palette: dark blue to yellow.
    v = np.asarray(spectro, dtype=float) / 255
    rgb = np.stack([np.clip(v * 2.2, 0, 1), np.clip(v * 1.6 - 0.3, 0, 1), np.clip(0.4 - v + v**4, 0, 1)], -1)
    spectro = Image.fromarray((rgb * 255).astype(np.uint8))
    wave_h = 140
    canvas = Image.new("RGB", (width, wave_h + height + 20), (250, 250, 245))
    draw = ImageDraw.Draw(canvas)
    cols = np.array_split(x, width) if len(x) >= width else [x]
    for i, c in enumerate(cols):
        if len(c) == 0:
            continue
        lo, hi = c.min(), c.max()
        draw.line([(i, wave_h / 2 - hi * wave_h / 2), (i, wave_h / 2 - lo * wave_h / 2)], fill=(40, 90, 160))
    lim = 10 ** (-1 / 20)
    for y in (wave_h / 2 - lim * wave_h / 2, wave_h / 2 + lim * wave_h / 2):
        draw.line([(0, y), (width, y)], fill=(220, 80, 80))
    canvas.paste(spectro, (0, wave_h + 20))
    for khz in range(2, int(max_hz / 1000), 2):
        y = wave_h + 20 + height - khz * 1000 / max_hz * height
        draw.line([(0, y), (8, y)], fill=(255, 255, 255))
        draw.text((10, y - 6), f"{khz}k", fill=(255, 255, 255))
    draw.text((4, wave_h + 4), f"{title}  {len(x) / sr:.2f} s", fill=(20, 20, 20))
    canvas.save(path)
