#!/usr/bin/env python3
"""Measures what the game played, as SDL's disk audio driver wrote it (16-bit stereo samples at
44.1 kHz): the peak, how many samples reached full scale or came above -1 dBFS, and the loudest
stretch of 2.5 s, over the whole or over the seconds FROM to TO. Prints one line; exits 1 when a
sample reached full scale.

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw build/src/bouncewick ...
    measure_output.py out.raw [FROM [TO]]
"""

import array
import math
import sys

RATE = 44100
FULL_SCALE = 32767
STRETCH = int(2.5 * RATE) * 2


def dbfs(value):
    return 20 * math.log10(max(value, 1) / FULL_SCALE)


def main():
    samples = array.array("h")
    with open(sys.argv[1], "rb") as source:
        samples.frombytes(source.read())
    if sys.byteorder == "big":
        samples.byteswap()
    start = int(float(sys.argv[2]) * RATE) * 2 if len(sys.argv) > 2 else 0
    end = int(float(sys.argv[3]) * RATE) * 2 if len(sys.argv) > 3 else len(samples)
    samples = samples[start:end]
    if not samples:
        sys.exit("measure_output: no samples")
    magnitudes = [abs(s) for s in samples]
    at_full = sum(1 for m in magnitudes if m >= FULL_SCALE)
    ceiling = 10 ** (-1 / 20) * FULL_SCALE
    above = sum(1 for m in magnitudes if m > ceiling)
    stretches = []
    for at in range(0, len(magnitudes), STRETCH):
        stretch = magnitudes[at:at + STRETCH]
        stretches.append((sum(1 for m in stretch if m >= FULL_SCALE), max(stretch), at))
    clipped, peak, at = max(stretches)
    print(f"{len(samples) / 2 / RATE:.1f} s from {start / 2 / RATE:.1f} s: peak {dbfs(max(magnitudes)):.2f} dBFS, "
          f"{at_full} samples at full scale, {above} above -1 dBFS; the loudest 2.5 s (from "
          f"{(start + at) / 2 / RATE:.1f} s): peak {dbfs(peak):.2f} dBFS, {clipped} samples at full scale")
    sys.exit(1 if at_full else 0)


if __name__ == "__main__":
    main()
