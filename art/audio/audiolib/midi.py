"""A small Standard MIDI File writer (format 1): one tempo track and one track per part.

Times are in beats (quarter notes) and turned into ticks here."""
import struct
from dataclasses import dataclass, field

PPQ = 480


@dataclass
class Note:
    start: float  # beats
    length: float  # beats
    pitch: int
    velocity: int = 90


@dataclass
class Part:
    name: str
    channel: int
    program: int = 0
    bank: int = 0
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    notes: list = field(default_factory=list)

    def add(self, start, length, pitch, velocity=90):
        if 0 <= pitch <= 127 and length > 0:
            start = max(0.0, start)  # a note nudged early at the very start stays at 0
            self.notes.append(Note(start, length, int(pitch), int(max(1, min(127, velocity)))))
        return self


def _varlen(value):
    assert value >= 0, "events must be in time order"
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _chunk(kind, data):
    return kind + struct.pack(">I", len(data)) + data


def _track(events):
    """events: (tick, order, bytes); note-offs sort before note-ons at the same tick."""
    events.sort(key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, payload in events:
        data += _varlen(tick - now) + payload
        now = tick
    data += _varlen(0) + b"\xff\x2f\x00"
    return _chunk(b"MTrk", bytes(data))


def ticks(beats):
    return int(round(beats * PPQ))


def write(path, parts, bpm, beats_per_bar=4, end_beat=None):
    """Writes the parts at a fixed tempo; end_beat places the end of every track (so the file's
    length is exact even when the last notes end earlier)."""
    tempo = int(round(60_000_000 / bpm))
    meta = [
        (0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, 0, b"\xff\x58\x04" + bytes([beats_per_bar, 2, 24, 8])),
    ]
    if end_beat is not None:
        meta.append((ticks(end_beat), 9, b"\xff\x01\x00"))
    tracks = [_track(meta)]
    for part in parts:
        ch = part.channel
        ev = [] if ch == 9 else [(0, 0, bytes([0xB0 | ch, 0, part.bank]))]  # 9: the drum kits
        ev += [
            (0, 0, bytes([0xC0 | ch, part.program])),
            (0, 0, bytes([0xB0 | ch, 7, part.volume])),
            (0, 0, bytes([0xB0 | ch, 10, part.pan])),
            (0, 0, bytes([0xB0 | ch, 91, part.reverb])),
            (0, 0, bytes([0xB0 | ch, 93, part.chorus])),
        ]
        for n in part.notes:
            on, off = ticks(n.start), ticks(n.start + n.length)
            ev.append((on, 2, bytes([0x90 | ch, n.pitch, n.velocity])))
            ev.append((max(off - 1, on + 1), 1, bytes([0x80 | ch, n.pitch, 0])))
        if end_beat is not None:
            ev.append((ticks(end_beat), 9, b"\xff\x01\x00"))
        tracks.append(_track(ev))
    header = _chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), PPQ))
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))
