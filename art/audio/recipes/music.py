"""The room music (seamless loops) and the disco songs (assets/audio/music/).

Each piece is written here as MIDI (audiolib.compose, audiolib.midi), rendered with fluidsynth
and the General MIDI sound font, levelled, and encoded to Ogg Vorbis with oggenc. A room loop is
rendered three times over and the middle pass is kept, so that the reverb tails of its end ring
on at its start; the few milliseconds after the middle pass are cross-faded into its head.
"""
import json
import shutil
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audiolib import dsp
from audiolib.compose import (
    CELLS_3,
    CELLS_3_END,
    CELLS_4,
    CELLS_4_END,
    Melody,
    bars,
    bass_note,
    chord_at,
    fifth_above,
    voicing,
)
from audiolib.files import picture, read_wav, write_wav
from audiolib.midi import Part, write as write_midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_RMS_DB = -29.0  # about 8 dB under the effects (their median is near -21 dBFS)
OGG_QUALITY = "2"

# General MIDI programs (0-based) and drum notes used below.
EPIANO, CELESTA, GLOCK, MUSIC_BOX, VIBES, MARIMBA, XYLO = 4, 8, 9, 10, 11, 12, 13
NYLON, STEEL, AC_BASS, FINGER_BASS, SYNTH_BASS = 24, 25, 32, 33, 38
STRINGS, SLOW_STRINGS, PIZZ, HARP = 48, 49, 45, 46
TRUMPET, TUBA, HORN, BRASS = 56, 58, 60, 61
CLARINET, FLUTE, PICCOLO, WHISTLE = 71, 73, 72, 78
SQUARE, SAW, CALLIOPE, WARM_PAD, KALIMBA, CLAV, ACCORDION = 80, 81, 82, 89, 108, 7, 21
KIT_STANDARD, KIT_ROOM, KIT_JAZZ, KIT_BRUSH = 0, 8, 32, 40
KICK, SIDE, SNARE, CLAP, HAT, PEDAL_HAT, OPEN_HAT, CRASH, RIDE = 36, 37, 38, 39, 42, 44, 46, 49, 51
TAMB, SHAKER, CLAVES, WOOD_HI, WOOD_LO, TRIANGLE, COWBELL = 54, 70, 75, 76, 77, 81, 56


class Song:
    """The parts of one piece and the helpers that fill them bar by bar."""

    def __init__(self, name, tonic, bpm, bpb, rng):
        self.name, self.tonic, self.bpm, self.bpb, self.rng = name, tonic, bpm, bpb, rng
        self.parts = {}
        self.channels = iter([c for c in range(16) if c != 9])

    def part(self, key, program, volume=100, pan=64, reverb=40, drums=False, chorus=0):
        if key not in self.parts:
            ch = 9 if drums else next(self.channels)
            self.parts[key] = Part(key, ch, program, volume=volume, pan=pan, reverb=reverb, chorus=chorus)
        return self.parts[key]

    def human(self, spread=0.012):
        return float(self.rng.uniform(-spread, spread))

    # --- melody -------------------------------------------------------------------------

    def theme(self, prog_a, prog_b, lo, hi, leap=0.25, start=None):
        """A 16-bar tune: A, A' (A's rhythm, ends at home), B (new, higher), A'."""
        cells = CELLS_4 if self.bpb == 4 else CELLS_3
        end = CELLS_4_END if self.bpb == 4 else CELLS_3_END
        m = Melody(self.tonic, lo, hi, self.bpb, self.rng, leap)
        start = start or (lo + hi) // 2
        pa = bars(prog_a)
        a, motif = m.phrase(pa[:4], cells, end, start, cadence=False)
        a2, _ = m.phrase(pa[4:8], cells, end, a[-1][-1][2], motif=motif, cadence=True)
        mb = Melody(self.tonic, lo + 3, hi + 3, self.bpb, self.rng, leap)
        pb = bars(prog_b)
        b, _ = mb.phrase(pb[:4], cells, end, a2[-1][-1][2] + 4, cadence=False)
        a3, _ = m.phrase(pa[4:8], cells, end, b[-1][-1][2], motif=motif, cadence=True)
        return a + a2 + b + a3

    def play_melody(self, part, tune, first_bar, velocity=88, shift=0, swing=0.0):
        for b, notes in enumerate(tune):
            for on, ln, p in notes:
                at = (first_bar + b) * self.bpb + self.swung(on, swing)
                accent = 8 if on == int(on) and int(on) % 2 == 0 else 0
                part.add(at + self.human(0.01), ln * 0.92, p + shift, velocity + accent + self.rng.integers(-5, 6))

    def swung(self, beat, swing):
        """Moves off-beat eighths later by `swing` of a beat (0.17 is a light triplet feel)."""
        frac = beat - int(beat)
        return beat + swing if abs(frac - 0.5) < 1e-6 else beat

    def arrange(self, tune, prog_a, prog_b, leads, accompaniment, drums=None, second=None, swing=0.0):
        """Two rounds of a 16-bar tune (A A' B A'): leads[k] (part, velocity) plays it in round
        k, each accompaniment (part, "comp" or "bass", style, register, velocity) follows the
        chords, the drums (part, pattern, fill every n bars) keep time, and second(first bar)
        adds what the second round brings."""
        a, b = prog_a.split(), prog_b.split()
        for rnd, first in enumerate((0, 16)):
            part, velocity = leads[rnd]
            self.play_melody(part, tune, first, velocity, swing=swing)
            for k, chords in enumerate((a[:4], a[4:], b[:4], a[4:])):
                for acc, kind, style, register, vel in accompaniment:
                    getattr(self, kind)(acc, " ".join(chords), first + 4 * k, style, register, vel)
            if drums:
                self.drums(drums[0], first, 16, drums[1], drums[2])
            if second and rnd == 1:
                second(first)

    # --- accompaniment ------------------------------------------------------------------

    def each_bar(self, progression, first_bar):
        for i, bar_chords in enumerate(bars(progression)):
            yield first_bar + i, bar_chords

    def bass(self, part, progression, first_bar, style, low=36, velocity=92):
        t, bpb = self.tonic, self.bpb
        for bar, bc in self.each_bar(progression, first_bar):
            at = bar * bpb
            if style == "root_fifth":
                for beat in range(0, bpb, 2):
                    c = chord_at(bc, beat / bpb)
                    r = bass_note(c, t, low)
                    part.add(at + beat, 1.7, r if beat == 0 else fifth_above(c, t, r), velocity - (8 if beat else 0))
            elif style == "walking":
                c = chord_at(bc, 0)
                r = bass_note(c, t, low)
                line = [r, r + 4 if (c.tones(t)[1] - c.tones(t)[0]) % 12 == 4 else r + 3, fifth_above(c, t, r), r + 9]
                for beat in range(bpb):
                    cc = chord_at(bc, beat / bpb)
                    p = bass_note(cc, t, low) if beat == 2 and cc is not c else line[beat]
                    part.add(at + self.swung(beat, 0) + self.human(0.008), 0.9, p, velocity - (0 if beat == 0 else 10))
            elif style == "waltz":
                c = chord_at(bc, 0)
                part.add(at, 2.8, bass_note(c, t, low), velocity)
            elif style == "oompah":
                for beat in range(0, bpb, 2):
                    c = chord_at(bc, beat / bpb)
                    r = bass_note(c, t, low)
                    part.add(at + beat, 0.8, r if beat == 0 else fifth_above(c, t, r) - 12, velocity)
            elif style == "octaves":
                # Disco: the root on every beat, its octave softer on the off-beats.
                for beat in range(bpb):
                    c = chord_at(bc, beat / bpb)
                    r = bass_note(c, t, low)
                    part.add(at + beat, 0.45, r, velocity)
                    part.add(at + beat + 0.5, 0.25, r + 12, velocity - 52)
            elif style == "long":
                for c, s, ln in bc:
                    part.add(at + s * bpb, ln * bpb * 0.98, bass_note(c, t, low), velocity)

    def comp(self, part, progression, first_bar, style, around=64, velocity=70):
        t, bpb = self.tonic, self.bpb
        for bar, bc in self.each_bar(progression, first_bar):
            at = bar * bpb
            if style == "pad":
                for c, s, ln in bc:
                    for p in voicing(c, t, around):
                        part.add(at + s * bpb, ln * bpb * 0.99, p, velocity)
            elif style == "arp8":
                for k in range(bpb * 2):
                    c = chord_at(bc, k / (bpb * 2))
                    v = voicing(c, t, around)
                    seq = [v[0] - 12, v[1], v[2], v[1], v[0] + 12, v[2], v[1], v[2]]
                    part.add(at + k * 0.5 + self.human(0.006), 0.6, seq[k % len(seq)], velocity - (0 if k % 2 == 0 else 10))
            elif style == "arp3":
                c = chord_at(bc, 0)
                v = voicing(c, t, around)
                seq = [v[0] - 12, v[0], v[1], v[2], v[0] + 12, v[2]]
                for k in range(6):
                    part.add(at + k * 0.5 + self.human(0.006), 1.2, seq[k], velocity - (0 if k == 0 else 12))
            elif style == "strum":
                for beat in range(bpb):
                    c = chord_at(bc, beat / bpb)
                    for i, p in enumerate(voicing(c, t, around)):
                        part.add(at + beat + i * 0.02, 0.45, p, velocity - (0 if beat % 2 == 0 else 12))
                    for i, p in enumerate(reversed(voicing(c, t, around))):
                        part.add(at + beat + 0.5 + i * 0.015, 0.35, p, velocity - 22)
            elif style == "offbeat":
                for beat in range(bpb):
                    c = chord_at(bc, beat / bpb)
                    for p in voicing(c, t, around):
                        part.add(at + beat + 0.5, 0.3, p, velocity)
            elif style == "afterbeat":
                for beat in range(1, bpb, 2 if bpb == 4 else 1):
                    c = chord_at(bc, beat / bpb)
                    for p in voicing(c, t, around):
                        part.add(at + beat, 0.5, p, velocity)
            elif style == "stabs":
                for beat in (0, 2, 3.5) if bpb == 4 else (0,):
                    c = chord_at(bc, beat / bpb)
                    for p in voicing(c, t, around):
                        part.add(at + beat, 0.35, p, velocity - (0 if beat == 0 else 14))
            elif style == "charleston":
                for beat, ln in ((0, 1.2), (1.5, 0.4), (2, 1.2), (3.5, 0.4)):
                    c = chord_at(bc, beat / bpb)
                    for p in voicing(c, t, around):
                        part.add(at + self.swung(beat, 0.17), ln, p, velocity - (0 if beat in (0, 2) else 10))

    def drums(self, part, first_bar, count, pattern, fill_every=0):
        """pattern: {note: [(beat, velocity), ...]} for one bar; every fill_every-th bar ends
        with a small fill on the toms and a crash on the next downbeat."""
        for b in range(count):
            at = (first_bar + b) * self.bpb
            fill = fill_every and (b + 1) % fill_every == 0
            for note, hits in pattern.items():
                for beat, vel in hits:
                    if fill and beat >= self.bpb - 1 and note in (SNARE, CLAP, HAT, SIDE):
                        continue
                    part.add(at + beat, 0.25, note, vel + self.rng.integers(-4, 5))
            if fill:
                for k, tom in enumerate((50, 48, 47, 45)):
                    part.add(at + self.bpb - 1 + k * 0.25, 0.25, tom, 70 + 6 * k)


# --- the room pieces ---------------------------------------------------------------------------


def living_room(rng):
    """The living room: a warm, easy tune on marimba over a nylon guitar (F major, 104 bpm)."""
    s = Song("living_room", 65, 104, 4, rng)
    prog_a, prog_b = "I vi IV V I vi ii/V I", "IV V iii vi ii V7 I V7"
    tune = s.theme(prog_a, prog_b, 72, 86)
    lead = s.part("marimba", MARIMBA, 112, 60, 45)
    flute = s.part("flute", FLUTE, 80, 76, 50)
    s.arrange(
        tune, prog_a, prog_b, [(lead, 86), (lead, 86)],
        [(s.part("guitar", NYLON, 88, 44, 40), "comp", "arp8", 62, 62),
         (s.part("bass", AC_BASS, 100, 64, 20), "bass", "root_fifth", 38, 92)],
        (s.part("drums", KIT_BRUSH, 70, 64, 30, drums=True),
         {KICK: [(0, 52), (2, 44)], SNARE: [(1, 40), (3, 44)], SHAKER: [(b / 2, 30 + 8 * (b % 2 == 0)) for b in range(8)]}, 8),
        second=lambda first: s.play_melody(flute, tune[8:12], first + 8, 70),
    )
    return s, 32


def bathroom(rng):
    """The bathroom: bubbly and bouncy, clarinet and kalimba over pizzicato (C major, 96 bpm)."""
    s = Song("bathroom", 60, 96, 4, rng)
    prog_a, prog_b = "I IV I V I IV V I", "vi IV I V vi ii V7 V7"
    tune = s.theme(prog_a, prog_b, 67, 81, leap=0.35)
    lead = s.part("clarinet", CLARINET, 96, 70, 45)
    s.arrange(
        tune, prog_a, prog_b, [(lead, 84), (s.part("kalimba", KALIMBA, 90, 50, 50), 96)],
        [(s.part("pizz", PIZZ, 92, 40, 40), "comp", "offbeat", 62, 66),
         (s.part("bass", TUBA, 80, 64, 30), "bass", "oompah", 36, 84)],
        (s.part("drums", KIT_STANDARD, 60, 64, 30, drums=True), {WOOD_HI: [(1, 38), (3, 38)], WOOD_LO: [(2.5, 30)], KICK: [(0, 40)]}, 0),
        second=lambda first: s.play_melody(lead, tune[8:], first + 8, 70, shift=-12),
    )
    return s, 32


def bedroom(rng):
    """The bedroom: a lullaby in three, music box and harp over a soft pad (G major, 90 bpm)."""
    s = Song("bedroom", 67, 90, 3, rng)
    prog_a, prog_b = "I IV I V I IV V I", "IV I vi V IV I V I"
    tune = s.theme(prog_a, prog_b, 74, 86, leap=0.2)
    box = s.part("musicbox", MUSIC_BOX, 100, 64, 60)
    s.arrange(
        tune, prog_a, prog_b, [(box, 80), (box, 80)],
        [(s.part("harp", HARP, 84, 50, 55), "comp", "arp3", 62, 60),
         (s.part("pad", WARM_PAD, 56, 78, 60), "comp", "pad", 60, 44),
         (s.part("bass", AC_BASS, 70, 64, 40), "bass", "waltz", 43, 60)],
    )
    return s, 32


def garden(rng, winter=False):
    """The garden: a walking tune for flute and guitar (D major, 112 bpm); in winter the same
    kind of tune on celesta and glockenspiel with strings and a tambourine like sleigh bells
    (B-flat major, 100 bpm)."""
    s = Song("garden_winter" if winter else "garden", 70 if winter else 62, 100 if winter else 112, 4, rng)
    if winter:
        prog_a, prog_b = "I vi IV V I vi IV/V I", "IV V iii vi ii V I V7"
    else:
        prog_a, prog_b = "I IV V I vi IV ii/V I", "IV I V vi IV I ii V7"
    tune = s.theme(prog_a, prog_b, 74, 88, leap=0.3)
    if winter:
        lead = s.part("celesta", CELESTA, 110, 58, 60)
        top = s.part("glock", GLOCK, 62, 76, 60)
        comp = (s.part("strings", STRINGS, 64, 64, 60), "comp", "pad", 62, 50)
        bass = (s.part("bass", PIZZ, 96, 64, 40), "bass", "root_fifth", 38, 92)
        kit = (s.part("drums", KIT_STANDARD, 64, 64, 40, drums=True), {TAMB: [(b / 2, 26 + 10 * (b % 2 == 0)) for b in range(8)], TRIANGLE: [(0, 30)]}, 0)
    else:
        lead = s.part("flute", FLUTE, 100, 70, 45)
        top = s.part("whistle", PICCOLO, 56, 80, 50)
        comp = (s.part("guitar", STEEL, 80, 46, 35), "comp", "strum", 62, 58)
        bass = (s.part("bass", AC_BASS, 100, 64, 20), "bass", "root_fifth", 38, 92)
        kit = (s.part("drums", KIT_STANDARD, 64, 64, 30, drums=True), {KICK: [(0, 50), (2, 44)], TAMB: [(1, 34), (3, 36)], SHAKER: [(b / 2, 28 + 8 * (b % 2)) for b in range(8)]}, 8)
    s.arrange(
        tune, prog_a, prog_b, [(lead, 86), (lead, 86)], [comp, bass], kit,
        second=lambda first: s.play_melody(top, tune[8:12], first + 8, 72, shift=12 if winter else 0),
    )
    return s, 32


def photo_studio(rng):
    """The photo studio: a light swing on vibraphone and electric piano (A major, 110 bpm)."""
    s = Song("photo_studio", 69, 110, 4, rng)
    prog_a, prog_b = "I vi ii V I vi ii/V I", "IV IV I vi ii V I V"
    tune = s.theme(prog_a, prog_b, 73, 86, leap=0.3)
    vibes = s.part("vibes", VIBES, 104, 70, 45)
    s.arrange(
        tune, prog_a, prog_b, [(vibes, 84), (vibes, 84)],
        [(s.part("epiano", EPIANO, 80, 50, 40), "comp", "charleston", 60, 58),
         (s.part("bass", AC_BASS, 100, 64, 25), "bass", "walking", 38, 92)],
        (s.part("drums", KIT_JAZZ, 62, 64, 35, drums=True),
         {RIDE: [(0, 44), (1, 40), (1.67, 30), (2, 44), (3, 40), (3.67, 30)], PEDAL_HAT: [(1, 36), (3, 36)], SIDE: [(3, 34)]}, 8),
        swing=0.17,
    )
    return s, 32


def trampoline(rng):
    """The trampoline: a bouncy oom-pah on xylophone and tuba (C major, 120 bpm)."""
    s = Song("trampoline", 60, 120, 4, rng)
    prog_a, prog_b = "I V I V I IV V I", "IV I V I IV I ii/V V7"
    tune = s.theme(prog_a, prog_b, 72, 86, leap=0.45)
    xylo = s.part("xylophone", XYLO, 108, 66, 40)
    s.arrange(
        tune, prog_a, prog_b, [(xylo, 92), (xylo, 92)],
        [(s.part("accordion", ACCORDION, 64, 46, 35), "comp", "afterbeat", 62, 56),
         (s.part("tuba", TUBA, 96, 64, 30), "bass", "oompah", 36, 92)],
        (s.part("drums", KIT_STANDARD, 66, 64, 30, drums=True), {KICK: [(0, 56), (2, 50)], SNARE: [(1, 40), (3, 44)], HAT: [(b / 2, 28) for b in range(8)]}, 4),
    )
    return s, 32


def title(rng):
    """The title and the choice of puppy: the main theme for celesta, harp and strings with a
    horn answering (G major, 100 bpm)."""
    s = Song("title", 67, 100, 4, rng)
    prog_a, prog_b = "I iii IV V I vi ii/V I", "IV V iii vi IV I ii V7"
    tune = s.theme(prog_a, prog_b, 74, 88, leap=0.3)
    celesta = s.part("celesta", CELESTA, 110, 60, 55)
    horn = s.part("horn", HORN, 72, 74, 55)
    glock = s.part("glock", GLOCK, 60, 80, 60)

    def second(first):
        s.play_melody(horn, tune[8:12], first + 8, 74, shift=-12)
        s.play_melody(glock, tune[12:], first + 12, 64)

    s.arrange(
        tune, prog_a, prog_b, [(celesta, 86), (celesta, 86)],
        [(s.part("harp", HARP, 80, 48, 50), "comp", "arp8", 62, 56),
         (s.part("strings", STRINGS, 70, 64, 55), "comp", "pad", 60, 46),
         (s.part("bass", PIZZ, 90, 64, 40), "bass", "root_fifth", 38, 92)],
        (s.part("drums", KIT_ROOM, 54, 64, 40, drums=True), {KICK: [(0, 40)], TRIANGLE: [(2, 24)], SHAKER: [(b / 2, 22) for b in range(8)]}, 0),
        second=second,
    )
    return s, 32


ROOMS = {
    "living_room": living_room,
    "bathroom": bathroom,
    "bedroom": bedroom,
    "garden": garden,
    "garden_winter": lambda rng: garden(rng, winter=True),
    "photo_studio": photo_studio,
    "trampoline": trampoline,
    "title": title,
}


# --- the disco songs -------------------------------------------------------------------------


def disco(rng, name, tonic, bpm, lead_program, prog_a, prog_b, second_lead):
    """A disco song: kick on every beat (the beat the dance symbols follow), claps on two and
    four, soft off-beat hats, octave bass, string and brass chords; two bars of drums and bass
    to start, a verse, a chorus, the verse again, and a last chord."""
    s = Song(name, tonic, bpm, 4, rng)
    tune = s.theme(prog_a, prog_b, tonic + 12, tonic + 26, leap=0.35)
    lead = s.part("lead", lead_program, 92, 60, 35)
    lead2 = s.part("lead2", second_lead, 78, 72, 40)
    strings = s.part("strings", STRINGS, 66, 64, 45)
    brass = s.part("brass", BRASS, 70, 54, 35)
    keys = s.part("keys", EPIANO, 62, 40, 30)
    bass = s.part("bass", FINGER_BASS, 108, 64, 10)
    kit = s.part("drums", KIT_STANDARD, 100, 64, 15, drums=True)
    # The beat carries the dance: everything between the beats stays soft.
    four = {KICK: [(b, 116) for b in range(4)], CLAP: [(1, 80), (3, 84)], HAT: [(b + 0.5, 24) for b in range(4)]}
    intro = {KICK: [(b, 116) for b in range(4)], HAT: [(b + 0.5, 22) for b in range(4)]}
    s.drums(kit, 0, 2, intro)
    s.bass(bass, prog_a.split()[0] + " " + prog_a.split()[0], 0, "octaves", 36, 100)
    sections = [(2, tune[:8], prog_a), (10, tune[8:12] + tune[8:12], prog_b.split()[:4] * 2), (18, tune[:8], prog_a)]
    for first, notes, prog in sections:
        prog = prog if isinstance(prog, str) else " ".join(prog)
        count = len(prog.split())
        s.drums(kit, first, count, four, 8)
        s.bass(bass, prog, first, "octaves", 36, 100)
        s.comp(strings, prog, first, "pad", 64, 50)
        s.comp(keys, prog, first, "afterbeat", 60, 44)
        s.comp(brass, prog, first, "stabs", 64, 50)
        s.play_melody(lead, notes, first, 90)
        if first == 10:
            s.play_melody(lead2, notes, first, 70, shift=-12)
    end = 26
    kit.add(end * 4, 1, CRASH, 90).add(end * 4, 1, KICK, 112)
    last = bars("I")[0][0][0]
    for p in voicing(last, tonic, 64):
        strings.add(end * 4, 3.5, p, 64)
        brass.add(end * 4, 1.5, p, 66)
    lead.add(end * 4, 3, tonic + 24, 90)
    bass.add(end * 4, 3, bass_note(last, tonic, 36), 100)
    return s, end + 1


DISCO = [
    # file name, shown name, id of the disco item, recipe
    ("song_1", "Puppy Groove", "song_01", lambda rng: disco(rng, "song_1", 65, 100, SQUARE, "I vi IV V I vi ii/V I", "IV V iii vi", CLARINET)),
    ("song_2", "Disco Paws", "song_02", lambda rng: disco(rng, "song_2", 67, 110, TRUMPET, "I IV vi V I IV V I", "vi IV I V", VIBES)),
    ("song_3", "Bouncy Bone Boogie", "song_03", lambda rng: disco(rng, "song_3", 62, 120, SAW, "I V vi IV I V IV/V I", "IV V vi I", FLUTE)),
]


# --- rendering -------------------------------------------------------------------------------


def render(song, beats, tmp, passes=1, tail_beats=8):
    """Writes the song's MIDI `passes` times over (for loops) and renders it; returns stereo
    float samples (frames, 2)."""
    one = beats
    parts = []
    for key, part in song.parts.items():
        copy = Part(part.name, part.channel, part.program, part.bank, part.volume, part.pan, part.reverb, part.chorus)
        for k in range(passes):
            for n in part.notes:
                copy.add(n.start + k * one, n.length, n.pitch, n.velocity)
        parts.append(copy)
    mid = Path(tmp) / f"{song.name}.mid"
    wav = Path(tmp) / f"{song.name}.wav"
    write_midi(mid, parts, song.bpm, song.bpb, end_beat=one * passes + tail_beats)
    gain = 0.5
    for _ in range(4):
        subprocess.run(
            ["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(dsp.SR), "-o", "synth.chorus.active=0",
             "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6", "-F", str(wav), SOUND_FONT, str(mid)],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        x, sr = read_wav(wav)
        assert sr == dsp.SR
        if np.max(np.abs(x)) < 0.97:
            return x
        gain *= 0.5
    raise RuntimeError(f"{song.name}: the render clips even at gain {gain}")


def finish(x):
    """Levels a stereo piece to the music loudness with its peaks under -1 dBFS."""
    x = x - x.mean(axis=0)
    r = np.sqrt(np.mean(x**2))
    x = x * (10 ** (MUSIC_RMS_DB / 20) / r)
    x = dsp.soft_limit(x, -2.0)
    return x


def encode(x, path, tmp, serial):
    wav = Path(tmp) / (path.stem + "_final.wav")
    write_wav(wav, x.reshape(-1), dsp.SR, channels=2)
    subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", str(serial), "-o", str(path), str(wav)], check=True)


def build(out_dir, only, pictures):
    if not shutil.which("fluidsynth") or not shutil.which("oggenc"):
        raise SystemExit("music needs fluidsynth and oggenc (apt-get install fluidsynth vorbis-tools)")
    out_dir.mkdir(parents=True, exist_ok=True)
    (out_dir / "disco").mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for serial, (name, recipe) in enumerate(ROOMS.items(), start=1):
            if only and name not in only:
                continue
            song, nbars = recipe(dsp.rng_for("music/" + name))
            beats = nbars * song.bpb
            x = render(song, beats, tmp, passes=3)
            loop_n = int(round(beats * 60 / song.bpm * dsp.SR))
            y = np.stack([dsp.loop_seamless(x[loop_n:, c], loop_n / dsp.SR, 0.03) for c in range(2)], axis=1)
            y = finish(y)
            encode(y, out_dir / f"{name}.ogg", tmp, serial)
            report(f"music/{name}.ogg", y, f"loop, {song.bpm} bpm", pictures)
        songs = []
        for serial, (name, shown, item_id, recipe) in enumerate(DISCO, start=100):
            song, nbars = recipe(dsp.rng_for("music/disco/" + name))
            entry = {
                "id": item_id,
                "file": f"audio/music/disco/{name}.ogg",
                "name": shown,
                "bpm": song.bpm,
                "beatTime": round(60.0 / song.bpm, 6),
                "firstBeat": 0.0,
            }
            path = out_dir / "disco" / f"{name}.ogg"
            if not only or name in only:
                x = render(song, nbars * 4, tmp, passes=1, tail_beats=8)
                y = finish(trim_tail(x))
                encode(y, path, tmp, serial)
                report(f"music/disco/{name}.ogg", y, f"{song.bpm} bpm", pictures)
                entry["length"] = round(len(y) / dsp.SR, 3)
            elif path.exists():
                entry["length"] = round(ogg_seconds(path), 3)
            else:
                return  # the song list waits until every song is made
            songs.append(entry)
        with open(out_dir / "disco" / "songs.json", "w") as f:
            json.dump({"songs": songs}, f, indent=2)
            f.write("\n")


def trim_tail(x, floor_db=-60.0, fade=0.4):
    """Ends a song where its last chord has died away (below floor_db of the peak)."""
    env = np.max(np.abs(x), axis=1)
    above = np.nonzero(env > np.max(env) * 10 ** (floor_db / 20))[0]
    end = min(len(x), above[-1] + 1 + dsp.samples(0.05))
    y = x[:end].copy()
    n = dsp.samples(fade)
    y[-n:] *= np.linspace(1, 0, n)[:, None]
    return y


def ogg_seconds(path):
    """The exact length of an Ogg Vorbis file: the last page's granule position (its sample
    count) over the rate in the identification header."""
    data = Path(path).read_bytes()
    ident = data.index(b"\x01vorbis")
    rate = int.from_bytes(data[ident + 12 : ident + 16], "little")
    last = data.rindex(b"OggS")
    granule = int.from_bytes(data[last + 6 : last + 14], "little")
    return granule / rate


def report(name, y, what, pictures):
    rms = dsp.db(np.sqrt(np.mean(y**2)))
    print(f"{name}  {len(y) / dsp.SR:6.2f} s  rms {rms:6.1f}  peak {dsp.db(np.max(np.abs(y))):5.1f} dBFS  {what}")
    if pictures:
        picture(Path(pictures) / (name.replace("/", "_").replace(".ogg", ".png")), y, dsp.SR, title=name, max_hz=8000)
