"""Writing light tunes in major keys: chords from degrees, melodies from rhythm cells and chord
tones (a motif that comes back, a phrase that ends at home), and accompaniment patterns."""
from dataclasses import dataclass


MAJOR = [0, 2, 4, 5, 7, 9, 11]
ROMAN = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7}


@dataclass
class Chord:
    degree: int  # 1..7 in the key
    seventh: bool = False

    def tones(self, tonic):
        """Pitch classes as MIDI notes in the octave above `tonic` (root first)."""
        steps = (0, 2, 4, 6) if self.seventh else (0, 2, 4)
        out = []
        for s in steps:
            i = self.degree - 1 + s
            out.append(tonic + MAJOR[i % 7] + 12 * (i // 7))
        return out

    def root(self, tonic):
        return tonic + MAJOR[self.degree - 1]


def chord(symbol):
    """ "I", "vi", "V7", "ii7" -> Chord."""
    seventh = symbol.endswith("7")
    name = symbol.rstrip("7").upper()
    return Chord(ROMAN[name], seventh)


def bars(symbols):
    """A progression written as "I vi IV V7" with "ii/V" for two chords in one bar: one list of
    (chord, start fraction, length fraction) per bar."""
    out = []
    for bar in symbols.split():
        parts = bar.split("/")
        out.append([(chord(p), i / len(parts), 1 / len(parts)) for i, p in enumerate(parts)])
    return out


def chord_at(bar_chords, frac):
    for c, start, length in bar_chords:
        if start <= frac < start + length + 1e-9:
            return c
    return bar_chords[-1][0]


def scale_notes(tonic, lo, hi):
    return [p for p in range(lo, hi + 1) if (p - tonic) % 12 in MAJOR]


# Rhythm cells: (onset, length) in beats within one bar.
CELLS_4 = [
    [(0, 1), (1, 1), (2, 1), (3, 1)],
    [(0, 1.5), (1.5, 0.5), (2, 2)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)],
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
    [(0, 2), (2, 1), (3, 1)],
    [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 2)],
    [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
]
CELLS_4_END = [[(0, 1), (1, 1), (2, 2)], [(0, 4)], [(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 3)]]
CELLS_3 = [
    [(0, 2), (2, 1)],
    [(0, 1), (1, 1), (2, 1)],
    [(0, 1.5), (1.5, 0.5), (2, 1)],
    [(0, 3)],
    [(0, 1), (1, 2)],
]
CELLS_3_END = [[(0, 3)], [(0, 2), (2, 1)]]


class Melody:
    """Writes a melody over a progression in the register [lo, hi]."""

    def __init__(self, tonic, lo, hi, beats_per_bar, rng, leap=0.25):
        self.tonic, self.lo, self.hi = tonic, lo, hi
        self.bpb = beats_per_bar
        self.rng = rng
        self.leap = leap
        self.scale = scale_notes(tonic, lo, hi)

    def _nearest(self, candidates, prev):
        return min(candidates, key=lambda p: (abs(p - prev), p))

    def _chord_tones(self, c):
        pcs = {p % 12 for p in c.tones(self.tonic)}
        return [p for p in self.scale if p % 12 in pcs]

    def pitches_for(self, rhythm, bar_chords, prev, cadence=False):
        """Pitches for one bar's rhythm: chord tones on strong beats, steps between."""
        out = []
        direction = self.rng.choice([-1, 1])
        for k, (onset, length) in enumerate(rhythm):
            c = chord_at(bar_chords, onset / self.bpb)
            strong = onset == int(onset) and (int(onset) % 2 == 0 or length >= 1)
            last = cadence and k == len(rhythm) - 1
            if last:
                homes = [p for p in self.scale if p % 12 == self.tonic % 12]
                p = self._nearest(homes, prev)
            elif strong:
                tones = self._chord_tones(c)
                if self.rng.random() < self.leap:
                    tones = [t for t in tones if 3 <= abs(t - prev) <= 9] or tones
                    p = tones[self.rng.integers(len(tones))]
                else:
                    p = self._nearest([t for t in tones if t != prev] or tones, prev)
            else:
                i = self.scale.index(self._nearest(self.scale, prev))
                step = direction * (1 if self.rng.random() < 0.75 else 2)
                j = min(max(i + step, 0), len(self.scale) - 1)
                if j in (0, len(self.scale) - 1):
                    direction = -direction
                p = self.scale[j]
            out.append(p)
            prev = p
        return out

    def phrase(self, progression, cells, end_cells, start, motif=None, cadence=True):
        """One phrase (a note list per bar). With `motif` (an earlier phrase's rhythms) the
        rhythms come back and only the pitches follow the new chords."""
        rhythms = []
        for b in range(len(progression)):
            if motif is not None and b < len(motif) - (1 if cadence else 0):
                rhythms.append(motif[b])
            elif cadence and b == len(progression) - 1:
                rhythms.append(end_cells[self.rng.integers(len(end_cells))])
            else:
                rhythms.append(cells[self.rng.integers(len(cells))])
        notes, prev = [], start
        for b, (rhythm, bc) in enumerate(zip(rhythms, progression)):
            ps = self.pitches_for(rhythm, bc, prev, cadence=cadence and b == len(progression) - 1)
            notes.append([(on, ln, p) for (on, ln), p in zip(rhythm, ps)])
            prev = ps[-1]
        return notes, rhythms


def voicing(c, tonic, around):
    """Close chord voicing whose notes lie just below/around `around` (a MIDI note)."""
    out = []
    for p in c.tones(tonic):
        while p < around - 7:
            p += 12
        while p > around + 5:
            p -= 12
        out.append(p)
    return sorted(out)


def bass_note(c, tonic, low):
    p = c.root(tonic)
    while p >= low + 12:
        p -= 12
    while p < low:
        p += 12
    return p


def fifth_above(c, tonic, base):
    tones = c.tones(tonic)
    return base + ((tones[2] - tones[0]) % 12)
