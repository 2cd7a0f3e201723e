#!/usr/bin/env python3
"""Writes data/tone.ogg: half a second of a 440 Hz sine at half amplitude, mono, 22050 Hz.

Encoded with the system's Vorbis encoder through ctypes, so the test data is made here rather
than taken from anywhere. Also copies the file into the fuzz target's seeds.

    python3 tests/platform_audio/make_ogg_tone.py
"""
import ctypes
import math
import os
import shutil

RATE, SECONDS, FREQUENCY, AMPLITUDE = 22050, 0.5, 440.0, 0.5

ogg = ctypes.CDLL("libogg.so.0")
vorbis = ctypes.CDLL("libvorbis.so.0")
enc = ctypes.CDLL("libvorbisenc.so.2")


class Packet(ctypes.Structure):
    _fields_ = [("packet", ctypes.c_void_p), ("bytes", ctypes.c_long), ("b_o_s", ctypes.c_long),
                ("e_o_s", ctypes.c_long), ("granulepos", ctypes.c_int64),
                ("packetno", ctypes.c_int64)]


class Page(ctypes.Structure):
    _fields_ = [("header", ctypes.POINTER(ctypes.c_ubyte)), ("header_len", ctypes.c_long),
                ("body", ctypes.POINTER(ctypes.c_ubyte)), ("body_len", ctypes.c_long)]


def opaque():
    # The library's state records, larger than any of them; it initialises them itself.
    return ctypes.create_string_buffer(1 << 16)


vorbis.vorbis_analysis_buffer.restype = ctypes.POINTER(ctypes.POINTER(ctypes.c_float))
info, comment, dsp, block, stream = opaque(), opaque(), opaque(), opaque(), opaque()
vorbis.vorbis_info_init(info)
if enc.vorbis_encode_init_vbr(info, 1, RATE, ctypes.c_float(0.3)) != 0:
    raise SystemExit("the encoder refused the format")
vorbis.vorbis_comment_init(comment)
vorbis.vorbis_analysis_init(dsp, info)
vorbis.vorbis_block_init(dsp, block)
ogg.ogg_stream_init(stream, 20261223)

out = bytearray()
page = Page()


def write_pages(flush):
    step = ogg.ogg_stream_flush if flush else ogg.ogg_stream_pageout
    while step(stream, ctypes.byref(page)):
        out.extend(ctypes.string_at(page.header, page.header_len))
        out.extend(ctypes.string_at(page.body, page.body_len))


headers = [Packet(), Packet(), Packet()]
vorbis.vorbis_analysis_headerout(dsp, comment, *[ctypes.byref(h) for h in headers])
for h in headers:
    ogg.ogg_stream_packetin(stream, ctypes.byref(h))
write_pages(True)

frames = int(RATE * SECONDS)
buffer = vorbis.vorbis_analysis_buffer(dsp, frames)
for i in range(frames):
    buffer[0][i] = AMPLITUDE * math.sin(2 * math.pi * FREQUENCY * i / RATE)
vorbis.vorbis_analysis_wrote(dsp, frames)
vorbis.vorbis_analysis_wrote(dsp, 0)

packet = Packet()
while vorbis.vorbis_analysis_blockout(dsp, block) == 1:
    vorbis.vorbis_analysis(block, None)
    vorbis.vorbis_bitrate_addblock(block)
    while vorbis.vorbis_bitrate_flushpacket(dsp, ctypes.byref(packet)):
        ogg.ogg_stream_packetin(stream, ctypes.byref(packet))
        write_pages(False)
write_pages(True)

ogg.ogg_stream_clear(stream)
vorbis.vorbis_block_clear(block)
vorbis.vorbis_dsp_clear(dsp)
vorbis.vorbis_comment_clear(comment)
vorbis.vorbis_info_clear(info)

here = os.path.dirname(os.path.abspath(__file__))
target = os.path.join(here, "data", "tone.ogg")
os.makedirs(os.path.dirname(target), exist_ok=True)
with open(target, "wb") as f:
    f.write(out)
seeds = os.path.join(here, "..", "..", "fuzz", "audio", "seeds_fuzz_audio_clip")
if os.path.isdir(seeds):
    shutil.copy(target, os.path.join(seeds, "tone.ogg"))
print(f"{target}: {len(out)} bytes")
