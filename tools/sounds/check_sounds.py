#!/usr/bin/env python3
"""Checks the game's sounds as they are heard: decodes every .ogg of a folder with sox and looks
at its length, peak, loudness, the edges (no click at the start or end), the direction of its
pitch, and that the music that loops does so without a jump. Prints one line per sound; exits 1 when a
sound fails a check.

    check_sounds.py SOUND_FOLDER
"""

import array
import math
import subprocess
import sys
from pathlib import Path

RATE = 44100
EFFECTS = ("Click", "StarSoundSFX", "StarWin2", "CompleteSFX", "StarWin3", "FailedPoints",
           "BouncedDown", "JumpBasic", "JumpHard", "LandingSoundSoft", "LongJump", "SpendMoney",
           "CoinSound")
MUSIC = ("PlayMusic", "MusicBosst", "IntroMusic")
# Minimum and maximum seconds of each sound.
LENGTHS = {"PlayMusic": (40, 90), "IntroMusic": (30, 90), "MusicBosst": (2, 10)}
# Music that loops: it must join its end to its start without a jump, and need not fade.
LOOPS = ("PlayMusic", "IntroMusic")
# Effects whose pitch must go up or down over the sound.
PITCH = {"JumpHard": "up", "JumpBasic": "up", "LongJump": "up", "BouncedDown": "down",
         "FailedPoints": "down"}


def decode(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
                          "-r", str(RATE), "-"], check=True, capture_output=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    return [s / 32768 for s in samples]


def decode_stereo(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "2",
                          "-r", str(RATE), "-"], check=True, capture_output=True).stdout
    samples = array.array("h")
    samples.frombytes(raw)
    return [s / 32768 for s in samples[0::2]], [s / 32768 for s in samples[1::2]]


def dbfs(value):
    return 20 * math.log10(max(value, 1e-9))


def crossings(part):
    return sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0)) / (len(part) / RATE) / 2


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/sounds")
    failures = []
    loudness = {}
    for name in EFFECTS + MUSIC:
        path = folder / f"{name}.ogg"
        if not path.is_file():
            failures.append(f"{name}: missing")
            continue
        samples = decode(path)
        seconds = len(samples) / RATE
        peak = dbfs(max(abs(s) for s in samples))
        rms = dbfs(math.sqrt(sum(s * s for s in samples) / len(samples)))
        loudness[name] = rms
        # A sound that does not click rises from silence over a fraction of a millisecond at
        # least and dies away into silence.
        start = dbfs(max(abs(s) for s in samples[:int(0.00025 * RATE)]))
        end = dbfs(max(abs(s) for s in samples[-int(0.002 * RATE):]))
        notes = [f"{seconds:6.2f} s", f"peak {peak:6.1f} dBFS", f"rms {rms:6.1f} dBFS",
                 f"edges {start:6.1f} / {end:6.1f} dBFS"]
        low, high = LENGTHS.get(name, (0.03, 2.5))
        if not low <= seconds <= high:
            failures.append(f"{name}: {seconds:.2f} s, not within {low} to {high} s")
        if peak > -1.0:
            failures.append(f"{name}: peak {peak:.2f} dBFS above -1 dBFS")
        if start > -12 and name not in LOOPS:
            failures.append(f"{name}: starts with a click ({start:.1f} dBFS)")
        if end > -30 and name not in LOOPS:
            failures.append(f"{name}: ends with a click ({end:.1f} dBFS)")
        if name in PITCH:
            third = len(samples) // 3
            first, last = crossings(samples[:third]), crossings(samples[-third:])
            rising = last > first
            notes.append(f"pitch {first:5.0f} -> {last:5.0f} Hz")
            if rising != (PITCH[name] == "up"):
                failures.append(f"{name}: pitch does not go {PITCH[name]}")
        if name in LOOPS:
            for side, channel in zip("LR", decode_stereo(path)):
                steps = sorted(abs(b - a) for a, b in zip(channel, channel[1:]))
                typical = steps[int(len(steps) * 0.99)]
                seam = abs(channel[0] - channel[-1])
                notes.append(f"seam {side} {seam:.4f} (99% of steps below {typical:.4f})")
                if seam > typical:
                    failures.append(f"{name}: the loop jumps by {seam:.4f} on {side}")
        print(f"{name:17} " + "  ".join(notes))
    if loudness:
        music = [loudness[n] for n in MUSIC if n in loudness]
        effects = [loudness[n] for n in EFFECTS if n in loudness]
        if music and max(music) - min(music) > 2:
            failures.append("music: the pieces differ in loudness by more than 2 dB")
        if music and effects and max(music) >= min(effects):
            failures.append("music: not below the effects in loudness")
    for failure in failures:
        print(f"check_sounds: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
