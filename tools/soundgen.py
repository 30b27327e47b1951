#!/usr/bin/env python3
"""Synthesises the game's sound effects into content/Resources/Sounds/ as 16-bit mono WAV files
(22050 Hz): a shot, a hit, a cube landing in the box, a gate, a coin, a paving step, level complete
and level failed. Only the standard library; tones, sweeps and seeded noise under short envelopes,
so running it again gives the same bytes.

    python3 tools/soundgen.py [content-folder]           writes the sounds
    python3 tools/soundgen.py --check [content-folder]   fails (exit 1, naming each file) when the
                                                          committed sounds differ from a fresh run
"""
import filecmp
import math
import os
import struct
import sys
import tempfile

RATE = 22050
PEAK = 0.7  # of full scale: room for a few effects at once before the mixer has to clip


class Noise:
    """A small linear congruential source, so the noise never depends on Python's own."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(t, length, attack=0.004, decay=6.0):
    """A quick rise, then an exponential fall that reaches zero at the end."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    tail = max(0.0, 1.0 - t / length)
    return rise * math.exp(-decay * t / length) * tail


def sweep(length, start, end, shape="sine", decay=6.0, noise=0.0, seed=1):
    """A tone gliding from `start` to `end` Hz (exponentially), optionally mixed with noise."""
    n = int(length * RATE)
    source = Noise(seed)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        frequency = start * (end / start) ** (t / length)
        phase += 2.0 * math.pi * frequency / RATE
        if shape == "square":
            tone = 1.0 if math.sin(phase) >= 0.0 else -1.0
        elif shape == "triangle":
            tone = 2.0 / math.pi * math.asin(math.sin(phase))
        else:
            tone = math.sin(phase)
        value = (1.0 - noise) * tone + noise * source.next()
        out.append(value * envelope(t, length, decay=decay))
    return out


def notes(frequencies, step, tail, shape="triangle", decay=4.0):
    """Notes started `step` seconds apart, each ringing for `tail` seconds, mixed."""
    total = int((step * (len(frequencies) - 1) + tail) * RATE)
    out = [0.0] * total
    for k, frequency in enumerate(frequencies):
        offset = int(k * step * RATE)
        for i, value in enumerate(sweep(tail, frequency, frequency, shape, decay)):
            out[offset + i] += value
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def scaled(samples, gain):
    return [s * gain for s in samples]


SOUNDS = {
    "Shot": lambda: sweep(0.07, 1400.0, 500.0, "square", decay=7.0, noise=0.35, seed=7),
    "Hit": lambda: mix(sweep(0.14, 240.0, 70.0, decay=5.0), scaled(sweep(0.03, 3000.0, 1500.0, noise=0.9, seed=3), 0.5)),
    "CubeInBox": lambda: sweep(0.06, 1250.0, 1050.0, "triangle", decay=8.0),
    "Gate": lambda: mix(sweep(0.28, 420.0, 1260.0, "triangle", decay=3.0), scaled(sweep(0.28, 840.0, 2520.0, decay=4.0), 0.3)),
    "Coin": lambda: notes([987.77, 1318.51], 0.07, 0.22, "square", decay=5.0),
    "Paving": lambda: sweep(0.07, 660.0, 880.0, "square", decay=5.0),
    "LevelComplete": lambda: notes([523.25, 659.25, 783.99, 1046.50], 0.12, 0.5),
    "LevelFailed": lambda: notes([392.00, 329.63, 261.63, 196.00], 0.16, 0.45, "square", decay=3.0),
}


def wav_bytes(samples):
    """16-bit mono PCM, normalised to PEAK."""
    top = max(abs(s) for s in samples) or 1.0
    pcm = bytearray()
    for s in samples:
        pcm += struct.pack("<h", max(-32768, min(32767, round(s / top * PEAK * 32767))))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(pcm))
    return header + bytes(pcm)


def write_all(folder):
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        with open(os.path.join(folder, name + ".wav"), "wb") as out:
            out.write(wav_bytes(make()))


def check(folder):
    """Regenerates into a scratch folder; every difference, missing or extra file is named."""
    with tempfile.TemporaryDirectory() as scratch:
        write_all(scratch)
        fresh = sorted(os.listdir(scratch))
        committed = sorted(f for f in os.listdir(folder) if f.endswith(".wav")) if os.path.isdir(folder) else []
        faults = [f"{os.path.join(folder, f)}: missing" for f in fresh if f not in committed]
        faults += [f"{os.path.join(folder, f)}: not made by the generator" for f in committed if f not in fresh]
        faults += [f"{os.path.join(folder, f)}: differs from a fresh run" for f in fresh
                   if f in committed and not filecmp.cmp(os.path.join(scratch, f), os.path.join(folder, f), shallow=False)]
    for fault in faults:
        sys.stderr.write(f"soundgen: {fault}\n")
    if faults:
        sys.stderr.write("soundgen: run tools/soundgen.py to remake the sounds\n")
        return 1
    print("soundgen: the committed sounds are up to date")
    return 0


def main(argv):
    checking = bool(argv) and argv[0] == "--check"
    rest = argv[1:] if checking else argv
    if len(rest) > 1 or any(a.startswith("-") for a in rest):
        sys.stderr.write(__doc__)
        return 2
    content = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    folder = os.path.normpath(os.path.join(content, "Resources", "Sounds"))
    if checking:
        return check(folder)
    write_all(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
