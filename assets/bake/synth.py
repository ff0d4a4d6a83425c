"""The little synthesiser that the effects are written for. A sound is a numpy array of samples.

Pitches and bands are in hertz; a list of them is a glide through evenly spaced points.
`fade` is how many decibels a sound has lost by its end. Multiply a sound to make it softer.
"""

import numpy as np

RATE = 44100
ATTACK, RELEASE = 0.002, 0.015  # seconds, just enough that nothing clicks

HOLLOW = (1, 0, 0.25, 0, 0.08)  # timbres: the strength of each harmonic
ROUND = (1, 0.3, 0.1)
REEDY = (1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.06)
VOWELS = dict(a=(950, 1500), e=(620, 2300), i=(400, 2900), o=(560, 950), u=(400, 850))


def note(name: str) -> float:
    """The pitch of a note such as "C5" or "F#6"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def tone(seconds, pitch, timbre=(1,), fade=30, vibrato=(0, 0)):
    """A pitched sound. `vibrato` is a rate and a depth in semitones."""
    phase = _phase(_pitch(seconds, pitch, vibrato))
    return _shape(sum(level * np.sin(k * phase) for k, level in enumerate(timbre, 1)), fade)


def voice(seconds, pitch, vowels: str, fade=10, vibrato=(0, 0)):
    """A tiny creature that sings its way through some of the VOWELS."""
    hertz = _pitch(seconds, pitch, vibrato)
    formants = [_glide(seconds, points) for points in zip(*(VOWELS[vowel] for vowel in vowels))]
    wave = sum(np.sin(k * _phase(hertz)) / k * sum(1 / (1 + ((k * hertz - formant) / 220) ** 2) for formant in formants)
               for k in range(1, 13))
    return _shape(wave / np.abs(wave).max(), fade)


def hiss(seconds, band, fade=30, focus=2.0):
    """Noise about a band; the higher the focus, the more it whistles."""
    steps = 2 * np.sin(np.pi * _glide(seconds, band) / RATE)
    noise = np.random.RandomState(len(steps)).uniform(-1, 1, len(steps))
    low = passed = smooth = 0.0
    wave = []
    for step, sample in zip(steps.tolist(), noise.tolist()):
        low += step * passed
        passed += step * (sample - low - passed / focus)
        smooth += min(1.0, step) * (passed - smooth)
        wave.append(smooth)
    return _shape(np.array(wave) / (2 * np.std(wave)), fade)


def wood(seconds, pitch):
    """A struck wooden bar."""
    return mix(tone(seconds, pitch, fade=40), 0.3 * tone(seconds / 3, pitch * 3.9, fade=40))


def bell(seconds, pitch):
    """A tapped glass."""
    return mix(tone(seconds, pitch, fade=42), 0.25 * tone(seconds * 0.7, pitch * 2, fade=42),
               0.12 * tone(seconds * 0.4, pitch * 2.76, fade=42))


def bubble(seconds, pitch):
    """A drop of water, whose pitch leaps an octave as it dies."""
    return tone(seconds, [pitch, pitch * 1.25, pitch * 2], fade=26)


def flutter(sound, rate, depth=0.6):
    """The sound with its loudness shaken `rate` times a second."""
    return sound * (1 - depth * np.sin(np.pi * rate * np.arange(len(sound)) / RATE) ** 2)


def after(seconds, sound):
    return np.pad(sound, (round(seconds * RATE), 0))


def mix(*sounds):
    length = max(map(len, sounds))
    return sum(np.pad(sound, (0, length - len(sound))) for sound in sounds)


def run(gap, sounds):
    """The sounds one after another, their starts `gap` seconds apart."""
    return mix(*(after(index * gap, sound) for index, sound in enumerate(sounds)))


def _glide(seconds, points):
    points = np.log(np.atleast_1d(points))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, round(seconds * RATE)), range(len(points)), points))


def _pitch(seconds, points, vibrato):
    hertz, (rate, depth) = _glide(seconds, points), vibrato
    return hertz * 2 ** (depth / 12 * np.sin(2 * np.pi * rate * np.arange(len(hertz)) / RATE))


def _phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def _shape(wave, fade):
    time = np.arange(len(wave)) / RATE
    edges = np.minimum(1, np.minimum(time / ATTACK, time[::-1] / RELEASE))
    return wave * edges * 10 ** (-fade / 20 * time / time[-1])
