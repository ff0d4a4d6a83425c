"""The driver's contract with the scripts that use it. Takes the build folder from PELMORA_BUILD."""

import http.server
import json
import os
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

from PIL import Image

DRIVE = Path(os.environ["PELMORA_BUILD"]) / "pelmora-drive"


def drive(script, *options):
    done = subprocess.run([DRIVE, *options], input=script, capture_output=True, text=True, timeout=120)
    return done, [json.loads(line) for line in done.stdout.splitlines()]


class Driver(unittest.TestCase):
    def test_a_seed_and_a_script_give_the_same_replies_drawn_or_not(self):
        script = "game HighStack 5\n\n# a drop\nwait 3\ntap 320 300\nwait 1\ntree\nstate\n"
        done, replies = drive("draw off\n" + script, "--seed", "7", "--language", "jp")
        self.assertEqual(done.returncode, 0)
        self.assertEqual(replies, drive("draw on\n" + script, "--seed", "7", "--language", "jp")[1])
        self.assertNotEqual(replies, drive("draw off\n" + script, "--seed", "8", "--language", "jp")[1])

        self.assertEqual([reply["scene"] for reply in replies[:2]], ["Welcome", "HighStack"])
        self.assertIn("notify START_GAME_NOTIFICATION", replies[2]["events"])
        self.assertEqual(replies[-1]["state"], dict(red=0, blue=0, rounds=[], chosenRounds=5, paused=False,
                                                    language="jp", musicOff=False, effectOff=False, coins=0))
        self.assertIn(dict(depth=3, type="ScoreLabel", picture="UI_TotalScore_2.png", text="00", tag=-1, x=320, y=852,
                           w=196, h=127, angle=180, opacity=255, visible=True), replies[-2]["nodes"])

    def test_a_soft_body_lists_the_centres_of_its_ring_on_the_screen(self):
        nodes = drive("game HighStack\nwait 3.5\ntree\n")[1][-1]["nodes"]
        blobs = [node for node in nodes if "ring" in node]
        self.assertEqual([blob["type"] for blob in blobs], ["HighStack_Board"] * 2)
        for blob in blobs:
            ring = blob["ring"]
            self.assertEqual(len(ring), 32)
            self.assertAlmostEqual(sum(x for x, _ in ring) / len(ring), blob["x"], delta=2)
            self.assertAlmostEqual(sum(y for _, y in ring) / len(ring), blob["y"], delta=2)
            # In ring order, anticlockwise on the screen, also in blue's half, which is turned
            area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]))
            self.assertGreater(area, 0)
        self.assertLess(blobs[0]["y"], 568)
        self.assertGreater(blobs[1]["y"], 568)
        self.assertEqual({len(node) for node in nodes if "ring" not in node}, {12})

    def test_a_bad_command_changes_nothing_and_fails_the_run(self):
        bad = ["jump", "wait", "wait soon", "wait -1", "wait nan", "up 3", "tap 1", "game Intro", "game Rope 4",
               "draw maybe", "back now", "shot /no/such/folder/a.png"]
        done, replies = drive("\n".join(["tree", *bad, "tree"]))
        self.assertEqual(done.returncode, 1)
        self.assertEqual([reply["ok"] for reply in replies[1:-1]], [False] * len(bad))
        self.assertEqual(replies[0], replies[-1])

    def test_every_reply_is_utf8_whatever_bytes_it_quotes(self):
        # Chinese and Japanese stay as they are. A stray byte, an overlong form, a surrogate, a cut sequence and one
        # past U+10FFFF become U+FFFD, as many as a strict decoder finds.
        word = "胶囊カプセル".encode() + b"\xff\xc0\x80\xed\xa0\x80\xe4\xb8a\xf4\x90\x80\x80"
        done = subprocess.run([DRIVE], input=b"game %s\npost %s\n" % (word, word), capture_output=True, timeout=120)
        error, posted = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
        self.assertEqual(error["error"], "not a game: " + word.decode(errors="replace"))
        self.assertEqual(posted["events"], ["notify " + word.decode(errors="replace")])

    def test_a_finger_held_through_the_background_can_still_be_lifted(self):
        replies = drive("down 1 9 9\nbackground\nforeground\nmove 1 8 8\nup 1\nup 1")[1]
        self.assertEqual([reply["ok"] for reply in replies], [True] * 5 + [False])

    def test_the_next_frame_has_the_answer_of_a_server_that_takes_a_moment(self):
        class Server(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                time.sleep(0.1)
                self.wfile.write(b'HTTP/1.0 200 OK\r\n\r\n{"ads": [{"p0_URL": "http://sale.example/"}]}')

        with http.server.HTTPServer(("127.0.0.1", 0), Server) as server:
            threading.Thread(target=server.handle_request, daemon=True).start()
            os.environ["no_proxy"] = "127.0.0.1"
            replies = drive("menu\nwait 0.02\npost ANDROID_APPACTIVITY_OPEN_ADS_P0_NOTIFICATION",
                            "--ads", "--ad-server", f"http://127.0.0.1:{server.server_port}")[1]
        self.assertIn("web http://sale.example/", replies[-1]["events"])

    def test_a_shot_is_as_large_as_the_frame(self):
        with tempfile.TemporaryDirectory() as folder:
            drive(f"shot {folder}/a.png", "--size", "900x400")
            with Image.open(f"{folder}/a.png") as shot:
                self.assertEqual(shot.size, (900, 400))
                self.assertEqual([shot.getpixel((x, 9)) for x in (9, 450)], [(0, 0, 0), (255, 255, 255)])

    def test_an_empty_resource_folder_is_named_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            done, replies = drive("state", "--resources", folder)
            self.assertEqual((done.returncode, replies), (1, []))
            self.assertEqual([folder in line for line in done.stderr.splitlines()], [True])


if __name__ == "__main__":
    unittest.main()
