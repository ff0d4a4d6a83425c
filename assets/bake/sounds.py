"""Bakes assets/sound/ into Audios/<name>.mp3, everything at a set loudness.

    effects/<name>.py   a recipe that sets SOUND with the instruments of synth.py
    music/<name>.abc    a score in ABC notation, played on the General MIDI sound font; bgm_* are loops

PELMORA_SOUND_FONT names the sound font where it is not in Debian's place.
"""

import functools
import os
import re
import struct
import tempfile
from pathlib import Path

import numpy as np

from . import synth
from .jobs import ASSETS, Job, fingerprint, tool
from .synth import RATE

SOUND = ASSETS / "sound"
SOUND_FONT = Path(os.environ.get("PELMORA_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))

# Levels are in decibels below full scale. The game turns the music down by a further 8.
EFFECT_LEVEL = -19  # RMS of the loudest tenth of a second; leaves room for both players' sounds at once
MUSIC_LEVEL = -19  # RMS of the whole piece
KNEE, CEILING = 0.55, 0.8  # peaks above the knee are bent so as to stay under the ceiling


def jobs(_cache: Path) -> list[Job]:
    kinds = (("music/*.abc", _make_music, SOUND_FONT.name), ("effects/*.py", _make_effect, Path(synth.__file__)))
    return [Job(source, [f"Audios/{source.stem}.mp3"], fingerprint(Path(__file__), instruments, source),
                functools.partial(make, source))
            for pattern, make, instruments in kinds for source in sorted(SOUND.glob(pattern))]


def _make_effect(source: Path, path: Path):
    recipe = {}
    exec(compile(source.read_text(), source, "exec"), recipe)
    if "SOUND" not in recipe:
        raise ValueError("it sets no SOUND")
    samples = recipe["SOUND"]
    window = RATE // 10
    energy = np.cumsum(np.pad(samples, window) ** 2)
    _encode(samples[:, None], (energy[window:] - energy[:-window]).max() / window, EFFECT_LEVEL, path)


def _make_music(source: Path, path: Path):
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"there is no sound font {SOUND_FONT}")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        # abc2midi succeeds whatever it finds, a bar of the wrong length included.
        report = tool("abc2midi", source, "-o", midi).decode()
        if complaints := re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE):
            raise ValueError("; ".join(complaints))
        length = round(_seconds(midi.read_bytes()) * RATE)
        tool("fluidsynth", "-niq", "-f", os.devnull, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.chorus.active=0", "-T", "raw", "-O", "float", "-E", "little", "-F", raw, SOUND_FONT, midi)
        samples = np.fromfile(raw, "<f4").reshape(-1, 2)
    samples = _fold(samples, length) if source.stem.startswith("bgm_") else _trim(samples)
    _encode(samples, np.mean(samples ** 2), MUSIC_LEVEL, path)


def _fold(samples: np.ndarray, length: int) -> np.ndarray:
    """Makes a loop: what still rings after the last bar is laid over the first."""
    return np.pad(samples, ((0, -len(samples) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def _trim(samples: np.ndarray) -> np.ndarray:
    level = np.abs(samples).max(axis=1)
    audible = np.flatnonzero(level > level.max() / 1000)
    return samples[audible[0]:audible[-1]]


def _seconds(midi: bytes) -> float:
    """The length, in whole beats, of a piece in one tempo as abc2midi writes it."""
    ticks_per_beat, = struct.unpack_from(">H", midi, 12)
    stream = iter(midi[14:])

    def take(count: int) -> bytes:
        return bytes(next(stream) for _ in range(count))

    def number() -> int:
        value = 0
        while (byte := next(stream)) & 0x80:
            value = (value | byte & 0x7f) << 7
        return value | byte

    end_of_track, set_tempo = 0x2f, 0x51
    longest, microseconds_per_beat = 0, 500_000
    for _ in range(midi[11]):
        take(8)
        ticks, kind = 0, None
        while kind != end_of_track:
            ticks += number()
            status = next(stream)
            if status == 0xff:
                kind, data = next(stream), take(number())
                if kind == set_tempo:
                    microseconds_per_beat = int.from_bytes(data, "big")
            else:
                take(1 if 0xc0 <= status < 0xe0 else 2)
        longest = max(longest, ticks)
    return round(longest / ticks_per_beat) * microseconds_per_beat / 1e6


def _encode(samples: np.ndarray, power: float, level: float, path: Path):
    if not power > 0:
        raise ValueError("it makes no sound")
    samples = samples * 10 ** (level / 20) / np.sqrt(power)
    size, room = np.abs(samples), CEILING - KNEE
    samples = np.where(size > KNEE, np.sign(samples) * (KNEE + room * np.tanh((size - KNEE) / room)), samples)
    # Given a file, and not a pipe, LAME adds the header by which a decoder drops the padding at both ends.
    tool("lame", "--quiet", "--noreplaygain", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "--little-endian",
         "-m", "m" if samples.shape[1] == 1 else "j", "-V", 3, "-", path,
         stdin=np.round(samples * 32767).astype("<i2").tobytes())
