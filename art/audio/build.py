#!/usr/bin/python3
"""Makes every sound and piece of music of the game below assets/audio/.

    /usr/bin/python3 art/audio/build.py                  # everything
    /usr/bin/python3 art/audio/build.py dog ui           # only these groups (dog ui sfx music)
    /usr/bin/python3 art/audio/build.py --pictures /tmp/audio   # also a PNG per file to look at
    /usr/bin/python3 art/audio/build.py --only bark_1 yip_1     # only the named sounds

Effects are WAV (16-bit PCM, mono); music is rendered from MIDI written by recipes/music.py
with fluidsynth and encoded to Ogg Vorbis with oggenc. Every run makes the same files.
"""
import argparse
import os
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from audiolib import dsp  # noqa: E402
from audiolib.files import picture, write_wav  # noqa: E402

ASSETS = HERE.parent.parent / "assets" / "audio"
EFFECT_GROUPS = ("dog", "ui", "sfx")


def effect_module(group):
    if group == "dog":
        from recipes import dog as m
    elif group == "ui":
        from recipes import ui as m
    else:
        from recipes import sfx as m
    return m


def make_effects(group, only, pictures):
    module = effect_module(group)
    sr = getattr(module, "SR", dsp.SR)
    rates = getattr(module, "RATES", {})
    out_dir = ASSETS / group
    out_dir.mkdir(parents=True, exist_ok=True)
    for name, (recipe, rms_db, loops) in module.SOUNDS.items():
        if only and name not in only:
            continue
        rate = rates.get(name, sr)
        rng = dsp.rng_for(f"{group}/{name}")
        x = recipe(rng)
        if rate != dsp.SR:
            x = resample(x, dsp.SR, rate)
        if not loops:
            x = dsp.fade(x, 0.002, 0.02, sr=rate)
        x = dsp.level(x, rms_db, peak_db=-1.5, sr=rate)
        path = out_dir / f"{name}.wav"
        write_wav(path, x, rate)
        info = f"{group}/{name}.wav  {len(x) / rate:5.2f} s  rms {dsp.db(dsp.active_rms(x, rate)):6.1f}  peak {dsp.db(dsp.peak(x)):5.1f} dBFS"
        print(info + ("  loop" if loops else ""))
        if pictures:
            picture(Path(pictures) / f"{group}_{name}.png", x, rate, title=f"{group}/{name}")


def resample(x, src, dst):
    """Band-limited resampling by the spectrum (for the long ambience loops at 22.05 kHz)."""
    import numpy as np

    n = int(round(len(x) * dst / src))
    spec = np.fft.rfft(x)
    keep = n // 2 + 1
    spec = spec[:keep] if len(spec) >= keep else np.pad(spec, (0, keep - len(spec)))
    return np.fft.irfft(spec, n) * (n / len(x))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("groups", nargs="*", default=[], help="dog ui sfx music (default: all)")
    p.add_argument("--only", nargs="*", default=[], help="only the sounds or pieces with these names")
    p.add_argument("--pictures", help="folder for a waveform and spectrogram PNG of every file")
    args = p.parse_args()
    groups = args.groups or list(EFFECT_GROUPS) + ["music"]
    if args.pictures:
        os.makedirs(args.pictures, exist_ok=True)
    for g in groups:
        if g in EFFECT_GROUPS:
            make_effects(g, set(args.only), args.pictures)
        elif g == "music":
            from recipes import music

            music.build(ASSETS / "music", set(args.only), args.pictures)
        else:
            p.error(f"unknown group {g}")
    write_file_list()


def purpose(recipe):
    doc = (recipe.__doc__ or "").strip()
    return " ".join(doc.split("\n\n")[0].split())


def write_file_list():
    """Rewrites the list of files in README.md (between its two markers) from the recipes."""
    from recipes import music

    lines = []
    for group in EFFECT_GROUPS:
        module = effect_module(group)
        lines.append(f"\n### `assets/audio/{group}/` (WAV)\n")
        lines.append("| file | loop | what it is |")
        lines.append("|---|---|---|")
        for name, (recipe, _, loops) in module.SOUNDS.items():
            what = purpose(recipe)
            lines.append(f"| `{group}/{name}.wav` | {'yes' if loops else ''} | {what} |")
    lines.append("\n### `assets/audio/music/` (Ogg Vorbis, seamless loops)\n")
    lines.append("| file | what it is |")
    lines.append("|---|---|")
    for name, recipe in music.ROOMS.items():
        what = purpose(recipe) if name != "garden_winter" else "The garden in winter (see garden)."
        lines.append(f"| `music/{name}.ogg` | {what} |")
    lines.append("\n### `assets/audio/music/disco/` (Ogg Vorbis, played once)\n")
    lines.append("| file | song | item |")
    lines.append("|---|---|---|")
    for name, shown, item_id, _ in music.DISCO:
        lines.append(f"| `music/disco/{name}.ogg` | {shown} | `{item_id}` |")
    lines.append("| `music/disco/songs.json` | the songs' beat grids (see above) | |")
    readme = HERE / "README.md"
    text = readme.read_text()
    start, end = "<!-- files -->", "<!-- /files -->"
    head, rest = text.split(start, 1)
    tail = rest.split(end, 1)[1]
    readme.write_text(head + start + "\n" + "\n".join(lines) + "\n\n" + end + tail)


if __name__ == "__main__":
    main()
