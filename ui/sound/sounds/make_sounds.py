#!/usr/bin/env python3
"""Synthesises Pebbler's sounds into the WAV files beside this script.

    python3 ui/sound/sounds/make_sounds.py

stone.wav    a stone set on wood: a short noise burst through a two-pole resonance
             near 1.9 kHz with a low body tone, decaying in about 60 ms
capture.wav  captured stones gathered up: three such clicks a little apart, lighter
             and higher, with a soft rattle between them
beep.wav     the clock's warning: 80 ms of 1 kHz with 5 ms fades

Mono, 16-bit, 22,050 Hz. The noise comes from a fixed seed, so running it again gives
the same bytes.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def resonant_click(length, freq, decay, body_freq, body_gain, rng):
    """Noise through a resonant two-pole filter, plus a decaying low sine."""
    r = math.exp(-math.pi * 350 / RATE)
    a1 = 2 * r * math.cos(2 * math.pi * freq / RATE)
    a2 = -r * r
    y1 = y2 = 0.0
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        env = math.exp(-t / decay)
        x = rng.uniform(-1, 1) * env
        y = x + a1 * y1 + a2 * y2
        y2, y1 = y1, y
        body = body_gain * math.sin(2 * math.pi * body_freq * t) * math.exp(-t / (decay * 0.6))
        out.append(0.12 * y + body)
    return out


def mix(into, samples, at):
    start = int(at * RATE)
    need = start + len(samples) - len(into)
    if need > 0:
        into.extend([0.0] * need)
    for i, s in enumerate(samples):
        into[start + i] += s


def write(name, samples, peak=0.7):
    top = max(abs(s) for s in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(s / top * peak * 32767)) for s in samples)
    with wave.open(os.path.join(HERE, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    rng = random.Random(19)
    write("stone.wav", resonant_click(0.09, 1900, 0.012, 320, 0.35, rng))

    capture = []
    for k, at in enumerate((0.0, 0.055, 0.115)):
        mix(capture, resonant_click(0.07, 2600 + 300 * k, 0.008, 520, 0.2, rng), at)
    rattle = [rng.uniform(-1, 1) * 0.04 * math.sin(math.pi * i / (0.17 * RATE))
              for i in range(int(0.17 * RATE))]
    mix(capture, rattle, 0.0)
    write("capture.wav", capture, peak=0.6)

    beep = []
    n = int(0.08 * RATE)
    fade = int(0.005 * RATE)
    for i in range(n):
        env = min(1.0, i / fade, (n - 1 - i) / fade)
        beep.append(env * math.sin(2 * math.pi * 1000 * i / RATE))
    write("beep.wav", beep, peak=0.5)


if __name__ == "__main__":
    main()
