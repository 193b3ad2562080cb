"""The instruments that the effects are made of. Each returns a mono signal that peaks near 1 and ends in silence."""

import re

import numpy as np

from dsp import RATE, band, filtered, samples

# Partials as (frequency ratio, amplitude, share of the note's length).
WOOD = [(1, 1, 1), (3.93, 0.25, 0.3), (9.2, 0.04, 0.12)]
BELL = [(1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.4), (4.2, 0.05, 0.2)]
GLASS = [(1, 1, 1), (1.004, 0.5, 0.9), (2.76, 0.15, 0.4), (5.4, 0.03, 0.2)]
COIN = [(1, 1, 1), (1.51, 0.35, 0.6), (2.32, 0.18, 0.4), (3.4, 0.05, 0.25)]
BLOCK = [(1, 1, 1), (1.58, 0.5, 0.6), (2.45, 0.3, 0.4)]

# The first two formants, in hertz.
VOWELS = {"a": (800, 1250), "o": (500, 850), "u": (330, 750), "i": (330, 2200), "m": (250, 330)}

_random = np.random.default_rng(0)


def seed(value):
    global _random
    _random = np.random.default_rng(value)


def between(low, high):
    return _random.uniform(low, high)


def hertz(pitch):
    """A number of hertz as it is, or a note such as "F#5"."""
    if not isinstance(pitch, str):
        return pitch
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", pitch).groups()
    return 440 * 2 ** (("C D EF G A B".index(letter) + len(sharp) - 9) / 12 + int(octave) - 4)


def _progress(seconds):
    return np.linspace(0, 1, samples(seconds))


def _glide(seconds, pitches):
    """A frequency for each sample, passing evenly through `pitches`."""
    stops = np.log([hertz(pitch) for pitch in pitches])
    return np.exp(np.interp(_progress(seconds), np.linspace(0, 1, len(stops)), stops))


def _phase(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def _unit(signal):
    return signal / np.abs(signal).max()


def struck(seconds, attack=0.003):
    """An envelope that rises in `attack` seconds and dies away."""
    along = _progress(seconds)
    return np.sin(np.minimum(along * seconds / attack, 1) * np.pi / 2) ** 2 * np.exp(-4.5 * along) * (1 - along ** 4)


def swell(seconds, crest=0.4):
    """An envelope that is highest at the share `crest` of its length."""
    return np.sin(np.interp(_progress(seconds), [0, crest, 1], [0, np.pi / 2, np.pi])) ** 2


def mix(*layers):
    """Adds up layers, each (start in seconds, level, signal)."""
    out = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        out[samples(start):samples(start) + len(signal)] += level * signal
    return out


def drop(start, end, seconds, attack=0.003):
    """A gliding sine. Rising, it is a bubble, which rings higher as it surfaces; falling and low, it is a thump."""
    return np.sin(_phase(_glide(seconds, [start, end]))) * struck(seconds, attack)


def note(partials, pitch, seconds):
    return _unit(mix(*[(0, level, drop(hertz(pitch) * ratio, hertz(pitch) * ratio, seconds * share, 0.002))
                       for ratio, level, share in partials]))


def run(partials, pitches, step, seconds):
    """The notes named in `pitches`, one every `step` seconds."""
    return _unit(mix(*[(i * step, 1, note(partials, pitch, seconds)) for i, pitch in enumerate(pitches.split())]))


def scatter(count, seconds, make):
    """`count` grains spread unevenly over `seconds`, growing quieter; `make` is told how far along each one is."""
    places = [(i + between(0, 0.8)) / count for i in range(count)]
    return _unit(mix(*[(at * seconds, between(0.5, 1) * (1 - 0.7 * at), make(at)) for at in places]))


def bubbles(count, seconds, first, last):
    """A stream of bubbles whose pitch drifts from `first` to `last`."""
    def bubble(at):
        pitch = first * (last / first) ** at * between(0.75, 1.3)
        return drop(pitch, pitch * between(1.4, 2), 0.03 + 28 / pitch)

    return scatter(count, seconds, bubble)


def sparkle(count, seconds):
    """High glints on a pentatonic scale."""
    return scatter(count, seconds, lambda _: note(GLASS, _random.choice(["G6", "A6", "C7", "D7", "E7"]), 0.25))


def puff(low, high, seconds, attack=0.003):
    """A burst of noise between two frequencies."""
    noise = filtered(_random.standard_normal(samples(seconds)), lambda f: band(low, high)(f) ** 2)
    return _unit(noise * struck(seconds, attack))


def crackle(count, seconds, low, high):
    return scatter(count, seconds, lambda _: puff(low, high * between(0.7, 1.2), between(0.015, 0.035), 0.001))


def rush(pitches, seconds, crest=0.4):
    """Moving water: a band of noise whose centre passes through `pitches`."""
    centre = _glide(seconds, pitches)
    out = np.zeros(len(centre))
    for middle in np.geomspace(centre.min() / 2, centre.max() * 2, 14):
        noise = filtered(_random.standard_normal(len(out)), lambda f: np.exp(-(np.log2(f / middle) / 0.3) ** 2))
        out += noise / noise.std() * np.exp(-(np.log2(centre / middle) / 0.55) ** 2)
    return _unit(out * swell(seconds, crest))


def whistle(pitches, seconds, wobble=0.0, wobble_rate=7, reedy=0.0, crest=0.2):
    """A sliding tone with vibrato (`wobble` is a share of the pitch) and, when `reedy`, overtones."""
    vibrato = 1 + wobble * np.sin(2 * np.pi * wobble_rate * seconds * _progress(seconds))
    phase = _phase(_glide(seconds, pitches) * vibrato)
    return np.sin(phase + reedy * np.sin(phase)) * swell(seconds, crest)


def voice(vowels, pitches, seconds, crest=0.3):
    """A small cartoon voice that passes through `vowels` and `pitches`."""
    pitch = _glide(seconds, pitches)
    first, second = (_glide(seconds, [VOWELS[vowel][i] for vowel in vowels]) for i in (0, 1))
    out = np.zeros(len(pitch))
    for harmonic in range(1, 24):
        at = pitch * harmonic
        resonance = 1 / (1 + ((at - first) / 110) ** 2) + 0.6 / (1 + ((at - second) / 150) ** 2)
        out += np.sin(_phase(at)) * resonance / np.sqrt(harmonic)
    return _unit(out * np.sqrt(swell(seconds, crest)) * swell(seconds, crest) ** 0.25)


def bite(pitch, seconds):
    """Jaws closing under water: a soft snap on a falling knock."""
    return _unit(mix((0, 0.45, puff(pitch * 2, pitch * 6, seconds * 0.4)), (0.004, 1, drop(pitch, pitch * 0.4, seconds))))
