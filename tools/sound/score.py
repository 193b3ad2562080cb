"""Plays an ABC score on sampled instruments and mixes it.

Each voice is rendered alone and brought to a measured level, so the balance does not depend on how loud the sound
font's instruments happen to be. Three directives of our own say how:

    %%bars COUNT              in the header of a loop: how many bars are played, repeats included
    %%room SECONDS DECIBELS   in the header: the length and level of the reverberation
    %%mix DECIBELS PAN        in each voice: its loudness beside the melody's, and its place from -1 (left) to 1
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RELEASE_SECONDS = 4  # room for the last notes to ring out


def _directive(text, name):
    return [float(word) for word in re.search(rf"^%%{name} (.*)$", text, re.M).group(1).split()]


def _bar_seconds(header):
    def fraction(text):
        top, bottom = text.split("/")
        return int(top) / int(bottom)

    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
    return fraction(re.search(r"^M:(\S+)", header, re.M).group(1)) / fraction(beat) * 60 / int(per_minute)


def _play(abc):
    """One voice as stereo samples, with a rest after it."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        source.write_text(f"{abc}%%MIDI drumoff\nM:4/4\nL:1/4\nQ:1/4=60\nz{RELEASE_SECONDS} |\n%%MIDI control 7 0\n")
        report = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True, check=True).stdout
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{report}\n{abc}")
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{dsp.RATE}", "-Ofloat", "-Traw", "-F", raw,
                        "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, midi], capture_output=True, check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def render(path):
    """The whole score, with its last notes and its room dying away."""
    header, *voices = re.split(r"^(?=V:)", path.read_text(), flags=re.M)
    stems = []
    for voice in voices:
        level, pan = _directive(voice, "mix")
        stem = _play(header + re.sub(r"^V:\w+", "V:1", voice))
        stem /= np.sqrt((stem ** 2).mean(axis=0))  # centred, wherever the samples were recorded
        stems.append(stem * dsp.gain(level - dsp.loudness(stem)) * np.sqrt([1 - pan, 1 + pan]))
    length = max(map(len, stems))
    return dsp.reverberate(sum(dsp.padded(stem, length) for stem in stems), *_directive(header, "room"))


def render_loop(path):
    """The score as a loop: whatever rings past the last bar is laid over the first."""
    text = path.read_text()
    length = dsp.samples(_directive(text, "bars")[0] * _bar_seconds(text))
    music = render(path)
    return dsp.padded(music, -(-len(music) // length) * length).reshape(-1, length, 2).sum(axis=0)
