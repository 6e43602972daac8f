#!/usr/bin/env python3
"""Writes the program's three click sounds (mono PCM WAV) into data/sounds/.

1.wav: 22,050 Hz, 16 bit, 0.61 s, 26,804 bytes: a short click with a falling tone.
2.wav: 22,050 Hz,  8 bit, 3.32 s, 73,232 bytes: a soft three-note chime.
3.wav: 11,025 Hz,  8 bit, 0.10 s,  1,130 bytes: a tick.
"""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "sounds")


def wav(path, rate, bits, samples):
    data = bytearray()
    for s in samples:
        s = max(-1.0, min(1.0, s))
        if bits == 16:
            data += struct.pack("<h", int(round(s * 32767)))
        else:
            data += struct.pack("<B", int(round(128 + s * 127)))
    block = bits // 8
    hdr = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    hdr += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * block, block, bits)
    hdr += b"data" + struct.pack("<I", len(data))
    with open(path, "wb") as f:
        f.write(hdr + data)


def click(n, rate):
    for i in range(n):
        t = i / rate
        f = 1800 - 1200 * t / (n / rate)
        yield 0.6 * math.exp(-t * 9) * math.sin(2 * math.pi * f * t)


def chime(n, rate):
    notes = [523.25, 659.25, 783.99]
    seg = n // 3
    for i in range(n):
        k = min(i // seg, 2)
        t = (i - k * seg) / rate
        yield 0.5 * math.exp(-t * 2.5) * math.sin(2 * math.pi * notes[k] * t)


def tick(n, rate):
    for i in range(n):
        t = i / rate
        yield 0.7 * math.exp(-t * 60) * math.sin(2 * math.pi * 2500 * t)


os.makedirs(OUT, exist_ok=True)
wav(os.path.join(OUT, "1.wav"), 22050, 16, list(click((26804 - 44) // 2, 22050)))
wav(os.path.join(OUT, "2.wav"), 22050, 8, list(chime(73232 - 44, 22050)))
wav(os.path.join(OUT, "3.wav"), 11025, 8, list(tick(1130 - 44, 11025)))
