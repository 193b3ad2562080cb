#!/usr/bin/python3
"""Renders assets/sound/source/ to the Ogg files beside it: everything, or only the sounds named as arguments.

Needs python3-numpy, abcmidi, fluidsynth, musescore-general-soundfont-small and vorbis-tools. The results are
committed, so building and playing the game need none of them.
"""

import runpy
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import dsp
import score
import synth

SOUND = Path(__file__).resolve().parents[2] / "assets" / "sound"
RECIPES = runpy.run_path(str(SOUND / "source" / "effects.py"))["RECIPES"]

MUSIC_LOUDNESS = -27  # dB, well under the quietest effect
JINGLE_LOUDNESS = -16
PEAK = -6  # dB: leaves room for the music and for effects that overlap
SILENCE = -54  # dB under its peak, where an effect's tail is cut
LEAD_IN = 0.008  # seconds: the codec smears a sharp attack backwards, which must not reach the first sample


def finish_effect(signal, loudness):
    """Takes off rumble and fizz, cuts the tail, closes both ends and sets the level."""
    signal = dsp.channels(dsp.filtered(signal, dsp.band(35, 8000)))
    size = np.abs(signal).max(axis=1)
    signal = signal[:np.flatnonzero(size > size.max() * dsp.gain(SILENCE))[-1] + dsp.samples(0.02)]
    ends = [0, dsp.samples(0.001), len(signal) - dsp.samples(0.03), len(signal) - 1]
    signal = signal * np.interp(np.arange(len(signal)), ends, [0, 1, 1, 0])[:, None]
    signal = np.pad(signal, [(dsp.samples(LEAD_IN), 0), (0, 0)])
    return signal * dsp.gain(min(loudness - dsp.burst_loudness(signal), PEAK - dsp.decibels(np.abs(signal).max())))


def render_effect(name):
    recipe, loudness, room = RECIPES[name]
    synth.seed(zlib.crc32(name.encode()))
    signal = dsp.reverberate(synth.mix(*recipe()), *room)
    dsp.write_ogg(SOUND / "effects" / f"{name}.ogg", finish_effect(signal, loudness), quality=5)


def render_jingle(name):
    signal = score.render(SOUND / "source" / "jingles" / f"{name}.abc")
    dsp.write_ogg(SOUND / "effects" / f"{name}.ogg", finish_effect(signal, JINGLE_LOUDNESS), quality=4)


def render_music(name):
    loop = dsp.shape_spectrum(score.render_loop(SOUND / "source" / "music" / f"{name}.abc"), dsp.band(38, 9000))
    # The file starts a moment before the first beat, where the music is calmest: the codec is least exact at its ends.
    loop = np.roll(loop, dsp.samples(0.02), axis=0)
    dsp.write_ogg(SOUND / "music" / f"{name}.ogg", loop * dsp.gain(MUSIC_LOUDNESS - dsp.loudness(loop)), quality=4)


def main(wanted):
    jobs = {path.stem: render_music for path in (SOUND / "source" / "music").glob("*.abc")}
    jobs |= {path.stem: render_jingle for path in (SOUND / "source" / "jingles").glob("*.abc")}
    jobs |= {name: render_effect for name in RECIPES}
    if unknown := set(wanted) - set(jobs):
        sys.exit(f"No such sound: {', '.join(sorted(unknown))}")
    with ProcessPoolExecutor(4) as pool:
        for job in [pool.submit(jobs[name], name) for name in wanted or jobs]:
            job.result()


if __name__ == "__main__":
    main(sys.argv[1:])
