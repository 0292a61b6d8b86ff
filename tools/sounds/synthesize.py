#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/<key>.wav.

Every sound is a few struck notes on imitated wood, marimba and bells. The tunes share the key of
C major, so sounds that overlap in play still agree. Each run writes the same files.
"""

import argparse
import math
import struct
import wave
from dataclasses import dataclass
from pathlib import Path

SAMPLE_RATE = 44100
FADE_OUT_SECONDS = 0.02
RING_DECAYS = 6  # After this many decay times a partial is more than 50 dB down.
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
DEFAULT_OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"


@dataclass(frozen=True)
class Instrument:
    """A struck body. A partial is (frequency ratio, loudness, decay time in seconds)."""

    partials: tuple[tuple[float, float, float], ...]
    attack: float = 0.003  # Seconds to full loudness; an instant start would click.
    bend: float = 0.0  # Octaves away from the pitch at the strike, from where the note slides home.
    bend_time: float = 0.02


WOOD = Instrument(((1, 1, 0.022), (2.57, 0.35, 0.011), (4.2, 0.12, 0.006)), attack=0.0015, bend=0.15, bend_time=0.006)
MARIMBA = Instrument(((1, 1, 0.12), (4, 0.22, 0.035), (9.2, 0.04, 0.012)))
BELL = Instrument(((1, 1, 0.22), (2, 0.25, 0.14), (3.01, 0.1, 0.08), (5.4, 0.03, 0.03)))
CHIME = Instrument(((1, 1, 0.08), (2.76, 0.14, 0.035)), attack=0.002)
BUBBLE = Instrument(((1, 1, 0.03), (2, 0.1, 0.018)), attack=0.004, bend=-0.7, bend_time=0.018)
THUD = Instrument(((1, 1, 0.07), (2, 0.45, 0.05), (3, 0.2, 0.03)), attack=0.005, bend=0.5, bend_time=0.025)


@dataclass(frozen=True)
class Note:
    instrument: Instrument
    pitch: str  # A letter and an octave: "C4" is middle C.
    start: float = 0.0
    loudness: float = 1.0


@dataclass(frozen=True)
class Sound:
    peak: float  # Share of full scale. The more often a sound is heard, the quieter it is.
    notes: list[Note]


def run(instrument, pitches, step, start=0.0, loudness=1.0):
    """The pitches one after another, `step` seconds apart."""
    return [Note(instrument, pitch, start + i * step, loudness) for i, pitch in enumerate(pitches.split())]


def chord(instrument, pitches, start=0.0, loudness=1.0):
    """The pitches together, rolled slightly as a hand would play them."""
    return run(instrument, pitches, 0.012, start, loudness)


SOUNDS = {
    "button_click": Sound(0.35, [Note(BUBBLE, "G5"), Note(WOOD, "C5", loudness=0.5)]),
    "toggle": Sound(0.35, run(WOOD, "E5 A5", 0.055)),
    "tile_pickup": Sound(0.35, [Note(BUBBLE, "E5")]),
    "tile_place": Sound(0.45, [Note(WOOD, "C5"), Note(WOOD, "C4", loudness=0.6)]),
    "tile_put_back": Sound(0.35, [Note(WOOD, "A4"), Note(WOOD, "E4", 0.05, 0.8)]),
    "word_correct": Sound(0.55, run(MARIMBA, "C5 E5 G5", 0.07) + [Note(BELL, "C6", 0.21, 0.8)]),
    "word_wrong": Sound(0.45, run(MARIMBA, "F4 D4", 0.13)),
    "life_lost": Sound(0.5, run(THUD, "A3 F3", 0.15) + run(MARIMBA, "A4 F4", 0.15, loudness=0.4)),
    "shuffle": Sound(0.35, run(WOOD, "G4 D5 A4 E5 C5 G5 D5 A5", 0.048)),
    "booster": Sound(0.45, run(CHIME, "G5 A5 C6 D6 E6", 0.045, loudness=0.7) + [Note(BELL, "G6", 0.225, 0.6)]),
    "fireworks": Sound(0.55, [Note(THUD, "C3")] + run(CHIME, "C7 G6 A6 E6 G6 D6 E6 C6", 0.055, 0.08, 0.35)),
    "level_win": Sound(
        0.65,
        run(MARIMBA, "G4 C5 E5 G5", 0.1)
        + chord(MARIMBA, "F4 C5 A5", 0.45, 0.7)
        + chord(MARIMBA, "G4 D5 B5", 0.65, 0.7)
        + chord(BELL, "C4 G4 E5 C6", 0.87, 0.65)
        + run(CHIME, "E6 G6 C7", 0.08, 1.05, 0.25),
    ),
}


def frequency_of(pitch):
    return 440 * 2 ** (SEMITONES_FROM_A[pitch[0]] / 12 + int(pitch[1:]) - 4)


def strike(instrument, frequency):
    """The samples of one note, until it has died away."""
    partials = [partial for partial in instrument.partials if partial[0] * frequency < SAMPLE_RATE / 2]
    seconds = RING_DECAYS * max(decay for _, _, decay in partials)
    phase = 0.0
    samples = []
    for i in range(round(seconds * SAMPLE_RATE)):
        time = i / SAMPLE_RATE
        rise = math.sin(min(time / instrument.attack, 1) * math.pi / 2) ** 2
        fall = min((seconds - time) / FADE_OUT_SECONDS, 1)
        tone = sum(level * math.exp(-time / decay) * math.sin(phase * ratio) for ratio, level, decay in partials)
        samples.append(rise * fall * tone)
        bend = instrument.bend * math.exp(-time / instrument.bend_time)
        phase += math.tau * frequency * 2**bend / SAMPLE_RATE
    return samples


def render(sound):
    """Mixes the notes and scales the mix to the sound's peak, so nothing can clip."""
    mix = []
    for note in sound.notes:
        samples = strike(note.instrument, frequency_of(note.pitch))
        offset = round(note.start * SAMPLE_RATE)
        mix.extend([0.0] * (offset + len(samples) - len(mix)))
        for i, sample in enumerate(samples, offset):
            mix[i] += note.loudness * sample
    gain = sound.peak / max(map(abs, mix))
    return [gain * sample for sample in mix]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=DEFAULT_OUTPUT, help="folder for the WAV files")
    output = parser.parse_args().output
    output.mkdir(parents=True, exist_ok=True)
    for key, sound in SOUNDS.items():
        write_wav(output / f"{key}.wav", render(sound))


if __name__ == "__main__":
    main()
