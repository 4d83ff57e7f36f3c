#!/usr/bin/env python3
"""Makes every sound of Bouncewick into a folder of Ogg Vorbis files.

The effects are synthesised here, sample by sample. The music is written here as notes, saved as
MIDI files, rendered by FluidSynth with a General MIDI sound font and levelled here. Everything is
encoded by oggenc. Only the Python standard library is used; the three programs come from
scripts/make-sounds.sh.

    make_sounds.py OUT_FOLDER [--soundfont FILE] [--keep WORK_FOLDER]
"""

import argparse
import array
import math
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 44100
EFFECT_PEAK_DB = -2.0  # leaves room for the encoder's overshoot below -1 dBFS
MUSIC_RMS_DB = -23.0  # every piece at this loudness, well below the effects
MUSIC_PEAK_DB = -3.0


def db(value):
    return 10 ** (value / 20)


# ---------------------------------------------------------------------------------------------
# Synthesis


def envelope(n, attack, release, total):
    """Linear attack, and a cosine release over the last `release` seconds."""
    t = n / RATE
    level = 1.0
    if t < attack:
        level = t / attack
    remaining = total - t
    if remaining < release:
        level *= 0.5 - 0.5 * math.cos(math.pi * max(remaining, 0) / release)
    return level


def render(duration, voice, attack=0.004, release=0.02):
    """Samples of `voice(t)` over `duration` seconds, shaped so that nothing clicks."""
    count = int(duration * RATE)
    return [voice(i / RATE) * envelope(i, attack, release, duration) for i in range(count)]


class Sweep:
    """A tone whose frequency glides from f0 to f1 along `curve`, with a few soft partials."""

    def __init__(self, f0, f1, duration, partials=(1.0, 0.3, 0.1), curve=1.0, vibrato=0.0,
                 vibrato_rate=6.0):
        self.f0, self.f1, self.duration = f0, f1, duration
        self.partials, self.curve = partials, curve
        self.vibrato, self.vibrato_rate = vibrato, vibrato_rate
        self.phase = 0.0
        self.last = 0.0

    def __call__(self, t):
        x = min(t / self.duration, 1.0) ** self.curve
        f = self.f0 * (self.f1 / self.f0) ** x
        f *= 1 + self.vibrato * math.sin(2 * math.pi * self.vibrato_rate * t)
        self.phase += 2 * math.pi * f * (t - self.last)
        self.last = t
        return sum(a * math.sin((k + 1) * self.phase) for k, a in enumerate(self.partials))


def bell(freq, t, decay=1.5, bright=1.0):
    """A struck bell or glockenspiel: slightly inharmonic partials, each fading on its own."""
    parts = ((1.0, 1.0, 1.0), (2.0, 0.45 * bright, 1.8), (3.01, 0.22 * bright, 2.6),
             (4.17, 0.12 * bright, 3.5))
    return sum(a * math.sin(2 * math.pi * freq * r * t) * math.exp(-t * decay * d)
               for r, a, d in parts)


def mix(length, *layers):
    """Adds (start seconds, samples, gain) layers into one list `length` seconds long."""
    out = [0.0] * int(length * RATE)
    for start, samples, gain in layers:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += value * gain
    return out


def lowpassed_noise(duration, cutoff, seed):
    rng = random.Random(seed)
    alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    state = 0.0
    out = []
    for _ in range(int(duration * RATE)):
        state += alpha * (rng.uniform(-1, 1) - state)
        out.append(state)
    return out


def shaped(samples, attack=0.003, release=0.02):
    total = len(samples) / RATE
    return [s * envelope(i, attack, release, total) for i, s in enumerate(samples)]


def decaying(duration, rate, voice, attack=0.003, release=0.03):
    return render(duration, lambda t: voice(t) * math.exp(-t * rate), attack, release)


def note(name):
    """MIDI number of a note name such as C4, F#5 or Bb3."""
    steps = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    pitch = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def hz(name):
    return 440.0 * 2 ** ((note(name) - 69) / 12)


def effects():
    """Every effect of the game, by asset name."""
    made = {}

    # A short, soft button tick.
    made["Click"] = render(0.06, lambda t: (math.sin(2 * math.pi * 1800 * t) * 0.8 +
                                            math.sin(2 * math.pi * 3100 * t) * 0.3) *
                           math.exp(-t * 90), attack=0.001, release=0.01)

    # The player's own jump: a quick rising chirp.
    made["JumpHard"] = decaying(0.26, 6, Sweep(320, 960, 0.22, curve=0.7), release=0.05)

    # Launched by a pad or a pusher: a springy boing that rises and wobbles.
    made["JumpBasic"] = decaying(0.42, 5, Sweep(190, 620, 0.3, partials=(1.0, 0.25, 0.12),
                                                 curve=0.5, vibrato=0.05, vibrato_rate=22),
                                 release=0.08)

    # The super pusher: a long bright swoosh upwards, two voices a little apart.
    rise_a = Sweep(220, 1700, 0.75, partials=(1.0, 0.2), curve=1.3)
    rise_b = Sweep(226, 1740, 0.75, partials=(1.0, 0.2), curve=1.3)
    made["LongJump"] = mix(0.9,
                           (0, render(0.9, lambda t: 0.5 * (rise_a(t) + rise_b(t)),
                                      release=0.2), 1.0),
                           (0, shaped(lowpassed_noise(0.9, 3000, 1), 0.3, 0.4), 0.5))

    # A down-pusher throws the player down: a falling whistle.
    made["BouncedDown"] = decaying(0.4, 3, Sweep(900, 160, 0.38, curve=0.8), release=0.08)

    # Feet on a platform: a soft low thud with a puff of air.
    thud = Sweep(110, 48, 0.16, partials=(1.0, 0.15), curve=0.6)
    made["LandingSoundSoft"] = mix(0.2,
                                   (0, decaying(0.2, 22, thud, attack=0.002, release=0.05), 1.0),
                                   (0, shaped(lowpassed_noise(0.1, 700, 2), 0.002, 0.06), 0.9))

    # A coin: two bright pings, the second a fourth up and ringing on.
    coin_high = decaying(0.32, 9, lambda t: bell(hz("E6"), t, 2.5, 0.6), release=0.05)
    made["CoinSound"] = mix(0.4,
                            (0, decaying(0.07, 18, lambda t: bell(hz("B5"), t, 2.5, 0.6),
                                         release=0.02), 0.9),
                            (0.065, coin_high, 1.0))

    # Coins poured out: a little cascade of pings.
    pings = []
    for i, (start, name) in enumerate(((0, "E6"), (0.06, "G6"), (0.12, "C6"), (0.18, "A6"),
                                       (0.25, "E6"), (0.31, "B6"), (0.38, "G6"))):
        pings.append((start, decaying(0.28, 12, lambda t, f=hz(name): bell(f, t, 2, 0.5),
                                      release=0.05), 0.55 + 0.06 * (i % 3)))
    made["SpendMoney"] = mix(0.7, *pings, (0, shaped(lowpassed_noise(0.45, 6000, 3), 0.01, 0.2),
                                           0.08))

    # A star caught: a sparkling run upwards.
    sparkle = [(i * 0.055, decaying(0.4, 7, lambda t, f=hz(name): bell(f, t, 1.5, 0.8),
                                    release=0.08), 0.6)
               for i, name in enumerate(("C6", "E6", "G6", "C7", "E7"))]
    made["StarSoundSFX"] = mix(0.65, *sparkle)

    # The rating's chimes: one star, two stars, three stars, getting grander.
    made["StarWin2"] = mix(0.9,
                           (0, decaying(0.5, 4, lambda t: bell(hz("G5"), t, 1.2)), 0.7),
                           (0.12, decaying(0.78, 3, lambda t: bell(hz("C6"), t, 1.0)), 0.8))
    made["CompleteSFX"] = mix(1.3, *[
        (i * 0.1, decaying(1.3 - i * 0.1, 2.5, lambda t, f=hz(name): bell(f, t, 1.0),
                           release=0.15), 0.6)
        for i, name in enumerate(("C5", "E5", "G5", "C6"))])
    made["StarWin3"] = mix(1.7, *[
        (i * 0.08, decaying(1.7 - i * 0.08, 2.2, lambda t, f=hz(name): bell(f, t, 0.9, 1.1),
                            release=0.2), 0.5)
        for i, name in enumerate(("C5", "E5", "G5", "C6", "E6", "G6", "C7"))],
        (0.5, shaped(lowpassed_noise(1.1, 8000, 4), 0.2, 0.8), 0.05))

    # No star: a sad descending horn, the last note sagging with a slow wobble.
    horn = (1.0, 0.5, 0.3, 0.18, 0.1, 0.05)
    sad = []
    for i, (name, length) in enumerate((("G4", 0.3), ("F#4", 0.3), ("F4", 0.3))):
        sad.append((i * 0.32, render(length, Sweep(hz(name), hz(name) * 0.99, length,
                                                   partials=horn), attack=0.02, release=0.06),
                    0.8))
    last = Sweep(hz("E4"), hz("E4") * 0.94, 0.9, partials=horn, vibrato=0.012, vibrato_rate=5)
    sad.append((0.96, render(0.9, last, attack=0.02, release=0.4), 0.8))
    made["FailedPoints"] = mix(1.9, *sad)
    return made


def normalised(samples, peak_db):
    peak = max(abs(s) for s in samples) or 1.0
    gain = db(peak_db) / peak
    return [s * gain for s in samples]


def write_wav(path, channels, samples):
    """Writes interleaved float samples (-1..1) as 16-bit PCM."""
    data = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as source:
        if source.getsampwidth() != 2 or source.getframerate() != RATE:
            sys.exit(f"make_sounds: {path}: expected 16-bit audio at {RATE} Hz")
        channels = source.getnchannels()
        data = array.array("h")
        data.frombytes(source.readframes(source.getnframes()))
    return channels, [s / 32768 for s in data]


# ---------------------------------------------------------------------------------------------
# Music as notes


class Track:
    """One instrument's notes: (start beat, length in beats, MIDI note, velocity)."""

    def __init__(self, channel, program, volume=100, pan=64):
        self.channel, self.program, self.volume, self.pan = channel, program, volume, pan
        self.notes = []

    def add(self, start, length, pitch, velocity=90):
        self.notes.append((start, length, note(pitch) if isinstance(pitch, str) else pitch,
                           velocity))


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def write_midi(path, tempo_bpm, tracks, ticks_per_beat=480):
    """A type-1 MIDI file: a tempo track, then one track per instrument."""
    chunks = []
    tempo = int(60_000_000 / tempo_bpm)
    chunks.append(b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big") + b"\x00\xff\x2f\x00")
    for track in tracks:
        events = []
        if track.channel != 9:
            events.append((0, 0, bytes([0xC0 | track.channel, track.program])))
        events.append((0, 0, bytes([0xB0 | track.channel, 7, track.volume])))
        events.append((0, 0, bytes([0xB0 | track.channel, 10, track.pan])))
        for start, length, pitch, velocity in track.notes:
            on = int(round(start * ticks_per_beat))
            off = int(round((start + length) * ticks_per_beat))
            events.append((on, 2, bytes([0x90 | track.channel, pitch, velocity])))
            events.append((off, 1, bytes([0x80 | track.channel, pitch, 0])))
        events.sort(key=lambda e: (e[0], e[1]))
        body = bytearray()
        now = 0
        for tick, _, message in events:
            body += variable_length(tick - now) + message
            now = tick
        body += b"\x00\xff\x2f\x00"
        chunks.append(bytes(body))
    with open(path, "wb") as out:
        out.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), ticks_per_beat))
        for body in chunks:
            out.write(b"MTrk" + struct.pack(">I", len(body)) + body)


CHORDS = {
    "C": ("C4", "E4", "G4", "C3"), "G": ("B3", "D4", "G4", "G2"), "Am": ("A3", "C4", "E4", "A2"),
    "F": ("A3", "C4", "F4", "F2"), "Em": ("B3", "E4", "G4", "E2"), "D": ("A3", "D4", "F#4", "D3"),
    "Dm": ("A3", "D4", "F4", "D3"),
}

PLAY_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
               "Am", "F", "C", "G", "Am", "F", "G", "G"]
PLAY_MELODY_A = [
    [(0, 1, "E5"), (1, 1, "G5"), (2, 1.5, "C6"), (3.5, 0.5, "B5")],
    [(0, 1, "G5"), (1, 0.5, "D5"), (1.5, 0.5, "G5"), (2, 2, "B5")],
    [(0, 1, "C6"), (1, 1, "B5"), (2, 1, "A5"), (3, 1, "E5")],
    [(0, 1.5, "F5"), (1.5, 0.5, "A5"), (2, 2, "C6")],
    [(0, 0.5, "E5"), (0.5, 0.5, "F5"), (1, 1, "G5"), (2, 1, "E5"), (3, 1, "C5")],
    [(0, 1, "D5"), (1, 1, "G5"), (2, 1, "B5"), (3, 1, "D6")],
    [(0, 1, "C6"), (1, 1, "A5"), (2, 1, "F5"), (3, 1, "A5")],
    [(0, 2, "G5"), (2, 1, "B5"), (3, 1, "D6")],
]
PLAY_MELODY_B = [
    [(0, 1.5, "A5"), (1.5, 0.5, "C6"), (2, 1, "E6"), (3, 1, "C6")],
    [(0, 1.5, "A5"), (1.5, 0.5, "F5"), (2, 2, "C6")],
    [(0, 1, "G5"), (1, 1, "E5"), (2, 1, "G5"), (3, 1, "C6")],
    [(0, 2, "B5"), (2, 1, "A5"), (3, 1, "G5")],
    [(0, 1, "E5"), (1, 1, "A5"), (2, 1, "C6"), (3, 1, "E6")],
    [(0, 1, "F6"), (1, 1, "E6"), (2, 1, "C6"), (3, 1, "A5")],
    [(0, 1, "B5"), (1, 1, "D6"), (2, 1, "G6"), (3, 1, "F6")],
    [(0, 2, "D6"), (2, 1, "B5"), (3, 1, "G5")],
]


def play_music(repeats):
    """The level music: 24 bars at 120 beats a minute (48 s), A B A, written `repeats` times."""
    melody = Track(0, 73, 96, 60)  # flute
    glock = Track(1, 9, 52, 74)  # glockenspiel doubling the tune an octave up, softly
    keys = Track(2, 4, 78, 44)  # electric piano on the off-beats
    bass = Track(3, 33, 100, 64)  # finger bass
    drums = Track(9, 0, 84, 64)
    bars = [(PLAY_CHORDS[i], PLAY_MELODY_A[i]) for i in range(8)]
    bars += [(PLAY_CHORDS[8 + i], PLAY_MELODY_B[i]) for i in range(8)]
    bars += [(PLAY_CHORDS[i], PLAY_MELODY_A[i]) for i in range(8)]
    bar = 0
    for _ in range(repeats):
        for chord, tune in bars:
            start = bar * 4
            for beat, length, pitch in tune:
                melody.add(start + beat, length * 0.92, pitch, 92)
                glock.add(start + beat, min(length, 0.5), note(pitch) + 12, 60)
            low, mid, high, root = CHORDS[chord]
            for off in (0.5, 1.5, 2.5, 3.5):
                for pitch in (low, mid, high):
                    keys.add(start + off, 0.35, pitch, 70)
            for beat, offset in ((0, 0), (1, 12), (2, 7), (3, 12)):
                bass.add(start + beat, 0.8, note(root) + offset, 96)
            for beat in (0, 2):
                drums.add(start + beat, 0.25, 36, 100)  # kick
            for beat in (1, 3):
                drums.add(start + beat, 0.25, 38, 78)  # snare
            for eighth in range(8):
                drums.add(start + eighth * 0.5, 0.2, 42, 58 if eighth % 2 else 70)  # hat
            bar += 1
    return 120, [melody, glock, keys, bass, drums], 24 * 4 * 60 / 120


# The menu theme, a bar a chord and the tune's notes over it.
INTRO_CHORDS = ["C", "G", "Am", "Em", "F", "C", "Dm", "G",
                "C", "G", "Am", "Em", "F", "G", "C", "C"]
INTRO_MELODY = [
    [(0, 2, "G5"), (2, 1, "E5"), (3, 1, "G5")],
    [(0, 3, "D5"), (3, 1, "B4")],
    [(0, 2, "C5"), (2, 1, "E5"), (3, 1, "A5")],
    [(0, 4, "G5")],
    [(0, 2, "A5"), (2, 1, "C6"), (3, 1, "A5")],
    [(0, 2, "G5"), (2, 2, "E5")],
    [(0, 2, "F5"), (2, 1, "E5"), (3, 1, "D5")],
    [(0, 4, "D5")],
    [(0, 2, "G5"), (2, 1, "E5"), (3, 1, "G5")],
    [(0, 3, "B5"), (3, 1, "D6")],
    [(0, 2, "C6"), (2, 1, "B5"), (3, 1, "A5")],
    [(0, 4, "G5")],
    [(0, 2, "A5"), (2, 1, "G5"), (3, 1, "F5")],
    [(0, 2, "D5"), (2, 2, "B4")],
    [(0, 4, "C5")],
    [],
]


def intro_music(repeats):
    """The menu theme: 16 bars at 100 beats a minute (38.4 s), gentle, written `repeats` times. It
    loops, so that the menu is never silent while a player chooses a level: the last bar rests
    on the tune's home chord under the harp and leads back into the first. At this tempo a beat
    is a whole number of microseconds and the loop a whole number of the synthesiser's blocks
    of 64 samples, so every time round sounds the same to the sample."""
    tune = Track(0, 11, 92, 70)  # vibraphone
    pad = Track(1, 48, 58, 50)  # strings
    harp = Track(2, 46, 72, 80)  # harp arpeggios
    bass = Track(3, 32, 84, 64)  # acoustic bass
    bar = 0
    for _ in range(repeats):
        for chord, notes in zip(INTRO_CHORDS, INTRO_MELODY):
            start = bar * 4
            for beat, length, pitch in notes:
                tune.add(start + beat, length, pitch, 88)
            low, mid, high, root = CHORDS[chord]
            for pitch in (low, mid, high):
                pad.add(start, 4, pitch, 64)
            for i, pitch in enumerate((low, mid, high, note(low) + 12, note(mid) + 12,
                                       note(high) + 12, note(low) + 12, high)):
                harp.add(start + i * 0.5, 0.9, pitch, 66)
            bass.add(start, 1.8, root, 84)
            bass.add(start + 2, 1.8, note(root) + 7, 76)
            bar += 1
    return 100, [tune, pad, harp, bass], len(INTRO_CHORDS) * 4 * 60 / 100


def victory_fanfare():
    """The fanfare after a completed level: a brass flourish up to a held C major chord."""
    trumpet = Track(0, 56, 104, 70)
    brass = Track(1, 61, 92, 54)
    timpani = Track(2, 47, 90, 64)
    drums = Track(9, 0, 80, 64)
    for i, pitch in enumerate(("G4", "C5", "E5")):
        trumpet.add(i / 3, 0.3, pitch, 96)
    trumpet.add(1, 0.9, "G5", 104)
    trumpet.add(2, 0.45, "E5", 96)
    trumpet.add(2.5, 0.45, "G5", 100)
    trumpet.add(3, 3.5, "C6", 110)
    for start, length, chord in ((1, 1, ("E4", "G4", "C5")), (2, 1, ("G4", "B4", "D5")),
                                 (3, 3.5, ("G4", "C5", "E5"))):
        for pitch in chord:
            brass.add(start, length * 0.95, pitch, 92)
    timpani.add(1, 0.5, "C3", 100)
    timpani.add(2, 0.5, "G2", 96)
    for i in range(6):
        timpani.add(3 + i / 6, 0.15, "C3", 70 + i * 5)
    drums.add(3, 3, 49, 96)  # crash
    return 140, [trumpet, brass, timpani, drums], 6.5 * 60 / 140 + 1.2


# ---------------------------------------------------------------------------------------------
# Rendering and checks


def fluidsynth(midi, wav, soundfont):
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(RATE), "-F", str(wav),
                    str(soundfont), str(midi)], check=True, stdout=subprocess.DEVNULL)


def level_music(samples):
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    gain = db(MUSIC_RMS_DB) / rms
    peak = max(abs(s) for s in samples) * gain
    if peak > db(MUSIC_PEAK_DB):
        gain *= db(MUSIC_PEAK_DB) / peak
    return [s * gain for s in samples]


def fade(channels, samples, fade_in, fade_out):
    frames = len(samples) // channels
    out = list(samples)
    for frame in range(frames):
        t_in = frame / RATE
        t_out = (frames - 1 - frame) / RATE
        level = 1.0
        if fade_in and t_in < fade_in:
            level = t_in / fade_in
        if fade_out and t_out < fade_out:
            level *= 0.5 - 0.5 * math.cos(math.pi * t_out / fade_out)
        if level != 1.0:
            for c in range(channels):
                out[frame * channels + c] *= level
    return out


def render_piece(work, name, piece, soundfont, loop=False):
    """Renders a piece to levelled stereo samples. A loop is written three times and cut from
    the middle time, so that its start carries the tail of its own end and it loops seamlessly."""
    tempo, tracks, seconds = piece
    midi = work / f"{name}.mid"
    wav = work / f"{name}-raw.wav"
    write_midi(midi, tempo, tracks)
    fluidsynth(midi, wav, soundfont)
    channels, samples = read_wav(wav)
    if loop:
        length = int(round(seconds * RATE))
        samples = samples[length * channels:2 * length * channels]
        if len(samples) != length * channels:
            sys.exit(f"make_sounds: {name}: the render is shorter than three loops")
    else:
        samples = samples[:int(seconds * RATE) * channels]
        samples = fade(channels, samples, 0.005, 1.2)
    return channels, level_music(samples)


def encode(wav, ogg, quality):
    subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", str(ogg), str(wav)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("--soundfont", type=Path,
                        default=Path("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
    parser.add_argument("--keep", type=Path, help="keep the MIDI and WAV files here")
    args = parser.parse_args()
    for program in ("fluidsynth", "oggenc"):
        if shutil.which(program) is None:
            sys.exit(f"make_sounds: {program} is missing; scripts/make-sounds.sh installs it")
    if not args.soundfont.is_file():
        sys.exit(f"make_sounds: no sound font at {args.soundfont}")
    args.out.mkdir(parents=True, exist_ok=True)
    work = args.keep or Path(tempfile.mkdtemp(prefix="bw-sounds-"))
    work.mkdir(parents=True, exist_ok=True)
    try:
        for name, samples in effects().items():
            wav = work / f"{name}.wav"
            write_wav(wav, 1, normalised(samples, EFFECT_PEAK_DB))
            encode(wav, args.out / f"{name}.ogg", 5)
            print(f"{name}: {len(samples) / RATE:.2f} s")
        pieces = (("PlayMusic", play_music(3), True), ("MusicBosst", victory_fanfare(), False),
                  ("IntroMusic", intro_music(3), True))
        for name, piece, loop in pieces:
            channels, samples = render_piece(work, name, piece, args.soundfont, loop)
            wav = work / f"{name}.wav"
            write_wav(wav, channels, samples)
            encode(wav, args.out / f"{name}.ogg", 3)
            print(f"{name}: {len(samples) / channels / RATE:.2f} s")
    finally:
        if args.keep is None:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
