"""Checks the baker, and the resources that it baked into the folder named by PELMORA_RESOURCES."""

import contextlib
import ctypes
import ctypes.util
import functools
import io
import itertools
import os
import plistlib
import re
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from bake import __main__ as baker, pictures, sounds

RESOURCES = Path(os.environ["PELMORA_RESOURCES"])
RATE = 44100
EFFECTS = [f"fx{number}" for number in (*range(1, 9), *range(10, 28), "15a")]
LOOPS = ["bgm_menu", "bgm_game01", "bgm_game02"]


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@functools.cache
def mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0"))
    library.SDL_RWFromFile.restype = ctypes.c_void_p
    library.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    signed_16_bit = 0x8010
    assert library.Mix_OpenAudioDevice(RATE, signed_16_bit, 2, 1024, None, 0) == 0
    return library


@functools.cache
def decode(name):
    """Stereo samples, just as the game's mixer reads them."""
    stream = mixer().SDL_RWFromFile(bytes(RESOURCES / "Audios" / f"{name}.mp3"), b"rb")
    chunk = mixer().Mix_LoadWAV_RW(ctypes.c_void_p(stream), 1).contents
    return np.frombuffer(ctypes.string_at(chunk.data, chunk.size), "<i2").reshape(-1, 2) / 32768


def levels(samples, seconds):
    """The RMS, in decibels, of every stretch of that length."""
    window = round(seconds * RATE)
    energy = np.cumsum(np.mean(samples ** 2, axis=1))
    return 10 * np.log10((energy[window:] - energy[:-window]) / window + 1e-12)


class BakedResources(unittest.TestCase):
    def test_sounds_start_at_once_and_never_clip(self):
        for name in (*EFFECTS, *LOOPS, "GameOver"):
            with self.subTest(name):
                size = np.abs(decode(name))
                self.assertLess(size.max(), 0.9)
                self.assertGreater(size[:RATE // 100].max(), 0.02)

    def test_effects_are_short_evenly_loud_and_end_without_a_click(self):
        for name in EFFECTS:
            with self.subTest(name):
                samples = decode(name)
                self.assertLess(len(samples), 1.5 * RATE)
                self.assertAlmostEqual(levels(np.pad(samples, ((RATE, RATE), (0, 0))), 0.1).max(), -19, delta=1)
                self.assertLess(np.abs(samples[-20:]).max(), 0.01)

    def test_music_is_evenly_loud_and_loops_in_time_without_a_gap_or_a_click(self):
        for name in LOOPS:
            with self.subTest(name):
                samples = decode(name)
                self.assertGreater(len(samples), 30 * RATE)
                self.assertLess(np.abs(levels(samples, 6) + 19).max(), 3)

                tempo = int(re.search(r"Q:1/4=(\d+)", (sounds.SOUND / "music" / f"{name}.abc").read_text())[1])
                bar = 4 * 60 * RATE / tempo
                self.assertAlmostEqual(len(samples), round(len(samples) / bar) * bar, delta=RATE / 1000)

                seam = np.concatenate([samples[-1000:], samples[:1000]])
                self.assertGreater(levels(seam, 0.002).min(), -55)
                steps = np.abs(np.diff(seam, axis=0)).max(axis=1)
                self.assertLess(steps[999], 1.5 * np.delete(steps, 999)[980:1020].max())

    def test_frames_lie_within_their_sheet_and_apart(self):
        sheets = list(RESOURCES.glob("Images/*/*/*-hd.plist"))
        self.assertTrue(sheets)
        for path in sheets:
            with self.subTest(path.name), pictures.Image.open(path.with_suffix(".png")) as image:
                frames = plistlib.loads(path.read_bytes())["frames"]
                boxes = {name: (x - 1, y - 1, x + w + 1, y + h + 1)  # with the rim that filtering reads
                         for name, frame in frames.items() for x, y, w, h in [frame["corner"] + frame["stored"]]}
                for name, (left, top, right, bottom) in boxes.items():
                    self.assertTrue(min(left, top) >= 0 and right <= image.width and bottom <= image.height, name)
                for (one, a), (other, b) in itertools.combinations(boxes.items(), 2):
                    self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (one, other))


class Baker(unittest.TestCase):
    SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">{}</svg>'
    RECIPE = "from bake.synth import tone\nSOUND = tone(0.1, {})"
    SCORE = "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nCDEF|{}|CDEF|]\n"

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(pictures, "ART", self.root / "art"))
        self.enterContext(mock.patch.object(sounds, "SOUND", self.root / "sound"))
        self.write("art/_kit.svg", self.SVG.format(""))

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def bake(self, build="build"):
        with contextlib.redirect_stderr(io.StringIO()) as complaints:
            return baker.main(self.root / build), complaints.getvalue()

    def test_a_broken_source_fails_the_bake_and_is_named(self):
        for name, text in (("art/Toy/cut_short.svg", "<svg"),
                           ("art/Toy/dangling.svg", self.SVG.format('<use href="#nothing"/>')),
                           ("sound/effects/misspelt.py", self.RECIPE.format("hihg")),
                           ("sound/effects/silent.py", self.RECIPE.format(440) + " * 0"),
                           ("sound/music/short_bar.abc", self.SCORE.format("GAB"))):
            with self.subTest(name):
                source = self.write(name, text)
                status, complaints = self.bake()
                source.unlink()
                self.assertEqual(status, 1)
                self.assertIn(str(source), complaints)

    def test_only_a_changed_source_is_baked_again(self):
        self.write("art/Toy/dot.svg", self.SVG.format('<circle r="4"/>'))
        self.write("sound/effects/kept.py", self.RECIPE.format(440))
        self.write("sound/effects/changed.py", self.RECIPE.format(440))
        self.assertEqual(self.bake(), (0, ""))
        outputs = list((self.root / "build/resources").rglob("*.*"))
        for path in outputs:
            os.utime(path, (0, 0))
        self.write("sound/effects/changed.py", self.RECIPE.format(880))
        self.assertEqual(self.bake(), (0, ""))
        self.assertEqual([path.name for path in outputs if path.stat().st_mtime], ["changed.mp3"])

    def test_a_sound_always_bakes_to_the_same_bytes(self):
        self.write("sound/effects/noise.py", "from bake.synth import hiss\nSOUND = hiss(0.1, 900)")
        self.write("sound/music/bgm_scale.abc", self.SCORE.format("GABc"))
        self.assertEqual([self.bake("one"), self.bake("two")], [(0, "")] * 2)
        for name in ("noise.mp3", "bgm_scale.mp3"):
            one, two = (self.root / build / "resources/Audios" / name for build in ("one", "two"))
            self.assertEqual(one.read_bytes(), two.read_bytes())


if __name__ == "__main__":
    unittest.main()
