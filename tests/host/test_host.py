"""The real Java host, in a real window under Xvfb, clicked by xdotool. Takes the build folder from PELMORA_BUILD."""

import os
import plistlib
import re
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(os.environ["PELMORA_BUILD"])
DESIGN = (640, 1136)

# Points of the design area from its bottom-left corner, and the colours that tell a screen apart there.
LENS = (320, 568)
SETTINGS_CORNER = (580, 60)
CHINESE_BOX = (182, 355)
JAPANESE_BOX = (458, 355)
READY_TOGGLES = [(380, 98), (260, 1038)]  # white until they are on
PAUSE_BUTTON = (598, 545)


def is_red(pixel):
    return pixel[0] > 200 and pixel[1] < 150 and pixel[2] < 140


def is_white(pixel):
    return min(pixel) > 250


def is_gold(pixel):
    return pixel[0] > 230 and 140 < pixel[1] < 225 and pixel[2] < 120


class Host(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.enterContext(server)
        self.addCleanup(server.terminate)
        self.display = ":" + server.stdout.readline().strip()
        self.environment = dict(os.environ, DISPLAY=self.display, XDG_DATA_HOME=str(self.folder), LC_ALL="C.UTF-8",
                                SDL_AUDIODRIVER="dummy")
        self.environment.pop("WAYLAND_DISPLAY", None)

    def launch(self, command=BUILD / "pelmora", **environment):
        self.game = subprocess.Popen([command], env=self.environment | environment, cwd="/", text=True,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.enterContext(self.game)
        self.addCleanup(self.game.kill)

    def until(self, what, condition):
        deadline = time.monotonic() + 60
        while not (result := condition()):
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"gave up waiting for {what}")
            time.sleep(0.1)
        return result

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, capture_output=True, text=True).stdout

    def windows(self, title):
        by = "--classname" if title == "Pelmora" else "--name"  # xdotool cannot read a title as SDL writes it
        return self.xdotool("search", "--onlyvisible", by, f"^{title}$").split()

    def box(self, title):
        window = self.until(title, lambda: self.windows(title))[0]
        box = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return [int(box[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")]

    def on_screen(self, point):
        x, y, width, height = self.box("Pelmora")
        return round(x + point[0] / DESIGN[0] * width), round(y + (1 - point[1] / DESIGN[1]) * height)

    def shows(self, point, colour):
        return colour(ImageGrab.grab(xdisplay=self.display).getpixel(self.on_screen(point)))

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "sleep", 0.1, "click", 1, "sleep", 0.4)

    def tap(self, point):
        self.click(*self.on_screen(point))

    def accept(self, title):
        self.box(title)
        time.sleep(1)  # until it has been centred and drawn
        x, y, width, height = self.box(title)
        self.assertEqual(len(self.windows(title)), 1)
        self.click(x + width * 3 // 4, y + height - 66)

    def menu_is_showing(self):
        return self.shows((620, 200), is_red) and self.shows((500, 20), is_red)

    def ended(self):
        output = self.game.communicate(timeout=30)[0]
        return self.game.returncode, output.splitlines()

    def saved(self):
        return plistlib.loads((self.folder / "pelmora" / "user_defaults.plist").read_bytes())

    def test_a_language_is_chosen_a_game_is_started_and_quitting_saves(self):
        self.launch()
        self.assertLess(self.box("Pelmora")[3], 800, "the window should fit the display")
        self.until("the menu", self.menu_is_showing)
        self.tap(SETTINGS_CORNER)
        first = self.until("the language dialog", lambda: self.tap(CHINESE_BOX) or self.windows("Language Setting"))
        self.until("a dialog about the second choice",
                   lambda: self.tap(JAPANESE_BOX) or self.windows("Language Setting") not in (first, []))
        self.accept("Language Setting")
        time.sleep(1)
        self.until("the menu again", self.menu_is_showing)

        self.until("the loading screen", lambda: self.tap(LENS) or not self.menu_is_showing())
        for toggle in READY_TOGGLES:
            self.until("a toggle", lambda: self.shows(toggle, is_white))
            self.until("a ready player", lambda: self.tap(toggle) or time.sleep(0.5) or not self.shows(toggle, is_white))
        self.until("the game", lambda: self.shows(PAUSE_BUTTON, is_gold))
        peak_kib = int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{self.game.pid}/status").read_text())[1])
        print(f"The process has needed {peak_kib // 1024} MiB at most")

        self.xdotool("windowfocus", self.windows("Pelmora")[0], "sleep", 0.3, "key", "Escape", "key", "--window",
                     self.windows("Pelmora")[0], "Escape")
        self.accept("Quit Game")
        self.assertEqual(self.ended(), (0, []))
        self.assertEqual(self.saved()["user_language"], "jp")

    def test_the_installed_game_runs_without_sound_passes_the_jni_checks_and_saves_on_a_signal(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder / "usr"], check=True, capture_output=True)
        self.launch(self.folder / "usr/bin/pelmora", SDL_AUDIODRIVER="none", JDK_JAVA_OPTIONS="-Xcheck:jni")
        self.until("the menu", self.menu_is_showing)
        self.game.send_signal(signal.SIGTERM)
        status, output = self.ended()
        self.assertEqual(status, 128 + signal.SIGTERM)
        self.assertEqual([line.split(",")[0] for line in output if "JDK_JAVA_OPTIONS" not in line], ["no sound device"])
        self.assertTrue(self.saved()["user_default_set"])

    def test_without_a_display_it_says_so_in_one_line(self):
        del self.environment["DISPLAY"]
        self.launch(SDL_VIDEODRIVER="x11")
        status, output = self.ended()
        self.assertEqual((status, ["no display" in line for line in output]), (1, [True]))


if __name__ == "__main__":
    unittest.main()
