#!/usr/bin/python3
"""Prints the length, peak, loudness, offset and ends of every rendered sound, for whoever is working on them.

With a file name as its argument it also draws their spectrograms there. Needs sox, python3-numpy and python3-pil.
The limits that must hold are checked by the tests (tests/foundation/sound/).
"""

import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

import dsp

SOUND = Path(__file__).resolve().parents[2] / "assets" / "sound"
SHEET_WIDTH, ROW_HEIGHT, EFFECTS_PER_ROW = 1800, 130, 9


def spectrogram(signal, width, window):
    """Time across; 50 Hz to 10 kHz upwards, by octaves; 60 dB from black to white."""
    mono = np.pad(signal.mean(axis=1), window // 2)
    frames = mono[np.linspace(0, len(signal) - 1, width).astype(int)[:, None] + np.arange(window)]
    bins = np.round(np.geomspace(10000, 50, ROW_HEIGHT - 2) * window / dsp.RATE).astype(int)
    levels = 20 * np.log10(np.abs(np.fft.rfft(frames * np.hanning(window)))[:, bins].T + 1e-9)
    return Image.fromarray((np.clip((levels - levels.max()) / 60 + 1, 0, 1) * 255).astype(np.uint8))


def draw_sheet(path, effects, tracks):
    effect_rows = -(-len(effects) // EFFECTS_PER_ROW)
    sheet = Image.new("RGB", (SHEET_WIDTH, ROW_HEIGHT * (effect_rows + len(tracks))), "navy")
    width = SHEET_WIDTH // EFFECTS_PER_ROW
    cells = [(name, spectrogram(signal, width - 2, 1024), i % EFFECTS_PER_ROW * width, i // EFFECTS_PER_ROW)
             for i, (name, signal) in enumerate(effects.items())]
    cells += [(name, spectrogram(signal, SHEET_WIDTH, 4096), 0, effect_rows + i)
              for i, (name, signal) in enumerate(tracks.items())]
    for name, picture, left, row in cells:
        sheet.paste(picture, (left, row * ROW_HEIGHT))
        ImageDraw.Draw(sheet).text((left + 3, row * ROW_HEIGHT), name, "yellow")
    sheet.save(path)


def main(arguments):
    effects, tracks = ({path.stem: dsp.read_ogg(path) for path in sorted((SOUND / folder).glob("*.ogg"))}
                       for folder in ("effects", "music"))
    print(f"{'':18} seconds    peak    loud  offset    ends  (dB; ends: an effect's edge, or a loop's jump)")
    for name, signal in (effects | tracks).items():
        looped = name in tracks
        ends = signal[0] - signal[-1] if looped else signal[[0, -1]]
        figures = [len(signal) / dsp.RATE, dsp.decibels(np.abs(signal).max()),
                   dsp.loudness(signal) if looped else dsp.burst_loudness(signal),
                   dsp.decibels(abs(signal.mean())), dsp.decibels(np.abs(ends).max())]
        print(f"{name:18}" + "".join(f"{figure:8.1f}" for figure in figures))
    if arguments:
        draw_sheet(arguments[0], effects, tracks)


if __name__ == "__main__":
    main(sys.argv[1:])
