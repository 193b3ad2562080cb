"""Signal tools shared by the sound scripts. A signal is a float array at RATE: mono (n) or stereo (n, 2)."""

import subprocess

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def channels(signal):
    """The signal as (n, channels), whichever shape it has."""
    return signal.reshape(len(signal), -1)


def shape_spectrum(signal, response):
    """Filters with `response(hertz)`, without phase shift. The signal is treated as a loop."""
    curve = response(np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3))
    spectrum = np.fft.rfft(channels(signal), axis=0) * curve[:, None]
    return np.fft.irfft(spectrum, len(signal), axis=0).reshape(signal.shape)


def band(low, high):
    """The response of a second-order high-pass at `low` and low-pass at `high`."""
    return lambda hertz: 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))


def padded(signal, length):
    return np.concatenate([signal, np.zeros((length - len(signal),) + signal.shape[1:])])


def fast_length(length):
    return 1 << (length - 1).bit_length()


def filtered(signal, response):
    """Like `shape_spectrum`, for a signal that has silence on both sides."""
    return shape_spectrum(padded(signal, fast_length(len(signal) + 4096)), response)[:len(signal)]


def _powers(signal, window):
    """Mean power of overlapping windows, weighted for the ear roughly as broadcast meters do."""
    weighted = filtered(signal, lambda f: band(55, 1e6)(f) * (1 + 0.58 / (1 + (1500 / f) ** 2)))
    size = samples(window)
    energy = np.cumsum(np.concatenate([[0], (channels(weighted) ** 2).mean(axis=1), np.zeros(size)]))
    return (energy[size:] - energy[:-size])[::size // 8] / size


def loudness(signal):
    """Loudness in dB of the stretches in which something sounds."""
    powers = _powers(signal, 0.4)
    return decibels(np.sqrt(powers[powers > powers.mean() / 10].mean()))


def burst_loudness(signal):
    """Loudness in dB of the loudest 0.15 s, which is how a short sound is heard."""
    return decibels(np.sqrt(_powers(signal, 0.15).max()))


def reverberate(signal, seconds, wet_decibels):
    """Adds a dark, diffuse room that dies away in `seconds`. The result is longer by that much."""
    dry = channels(signal)
    time = np.arange(samples(seconds))[:, None] / RATE
    noise = np.random.default_rng(1).standard_normal((len(time), dry.shape[1]))
    room = filtered(noise, band(220, 1400)) * gain(-60 * time / seconds)
    room += 0.5 * filtered(noise, band(1400, 5000)) * gain(-110 * time / seconds)
    room *= np.clip((time - 0.012) / 0.02, 0, 1)
    room *= gain(wet_decibels) / np.sqrt((room ** 2).sum(axis=0)) / 3  # its energy lies in a ninth of the spectrum
    length = len(dry) + len(room)
    size = fast_length(length)
    wet = np.fft.irfft(np.fft.rfft(dry, size, axis=0) * np.fft.rfft(room, size, axis=0), size, axis=0)[:length]
    return (padded(dry, length) + wet).reshape((length,) + signal.shape[1:])


def write_ogg(path, signal, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(signal * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels(signal).shape[1]}", f"--raw-rate={RATE}",
                    f"--quality={quality}", "--serial=1", "-o", str(path), "-"], input=pcm, check=True)


def read_ogg(path):
    """The file as (n, 2)."""
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-c", "2", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, 2).astype(float)
