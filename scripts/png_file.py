"""A PNG writer for the asset scripts: 8-bit RGBA, no dependencies beyond the standard library."""
import os
import struct
import zlib


def write_rgba_png(path, width, height, rows):
    """rows: `height` byte strings of `width` RGBA pixels each, from the top."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        raw += row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
