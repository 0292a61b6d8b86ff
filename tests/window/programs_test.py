#!/usr/bin/env python3
"""Runs the real programs: the game in a window under Xvfb, clicked with xdotool, and the driver through its pipes.

Usage: programs_test.py BIN_FOLDER [unittest options]
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1)).resolve()
PATIENCE = 60


class ProgramsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        unset = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LANGUAGE")
        self.env = {name: value for name, value in os.environ.items() if name not in unset}
        self.env.update(SDL_AUDIODRIVER="none-such", LANG="en_US.UTF-8", TZ="UTC")

    def command(self, program, *options, data="data"):
        return [BIN / program, "--data-dir", self.folder / data, *options]

    def run_to_end(self, command, script=""):
        return subprocess.run(command, env=self.env, input=script, capture_output=True, text=True, timeout=PATIENCE)

    def launch(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def assert_refused(self, command, reason):
        result = self.run_to_end(command)
        self.assertGreater(result.returncode, 0)
        self.assertIn(reason, result.stderr)
        return result.stderr

    def drive(self, script, *options):
        result = self.run_to_end(self.command("mornetta-drive", *options, data="driven"), script)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def start_display(self):
        server = self.launch(["Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-fbdir", self.folder],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.use_display(":" + server.stdout.readline().strip())

    def use_display(self, name):
        self.env["DISPLAY"] = name
        # The system's graphics drivers keep memory to the end. The other tests look for our own leaks.
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"

    def xdotool(self, *words):
        result = self.run_to_end(["xdotool", *map(str, words)])
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def resting_picture(self, other_than):
        """The screen's pixels, once they differ from the given ones and have stayed the same for two seconds."""
        deadline = time.monotonic() + PATIENCE
        last, since = None, 0
        while (now := time.monotonic()) < deadline:
            picture = (self.folder / "Xvfb_screen0").read_bytes()
            if picture != last:
                last, since = picture, now
            elif picture != other_than and now - since > 2:
                return picture
            time.sleep(0.1)
        self.fail("The window came to rest on no new picture.")

    def test_a_click_in_the_window_changes_the_picture_with_no_sound_device(self):
        # The driver answers the first start's questions, so that later ones go straight to the tutorial.
        self.drive("wait 10\n")
        nodes = self.drive("wait 10\nlook\n")[1]["nodes"]
        x, y, width, height = next(n["rect"] for n in nodes if n["tappable"] and n["name"] == "SkipTutorial")
        (self.folder / "driven").rename(self.folder / "data")

        self.start_display()
        game = self.launch(self.command("mornetta"), stderr=subprocess.PIPE)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Mornetta$").strip()
        self.assertIn("540x960", self.xdotool("getwindowgeometry", window))
        # The pointer is part of the picture, so it is put in place first.
        self.xdotool("mousemove", "--window", window, x + width // 2, y + height // 2)
        before = self.resting_picture(other_than=None)
        self.xdotool("click", 1)
        self.resting_picture(other_than=before)

        self.assert_refused(self.command("mornetta"), "already running")
        game.terminate()
        log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertIn("No sound device", log)
        self.assertIn("Entered: LevelCompleteState", log)
        self.assertNotIn("error:", log)

    def test_no_display_is_one_clear_line(self):
        self.assertEqual(len(self.assert_refused(self.command("mornetta"), "display").splitlines()), 1)
        self.use_display(":4711")
        self.assertEqual(len(self.assert_refused(self.command("mornetta"), "display").splitlines()), 1)

    def test_a_bad_option_is_named(self):
        for program, *options in (("mornetta", "--colour"), ("mornetta", "--settings", "lost.json"),
                                  ("mornetta-drive", "--assets", "lost"), ("mornetta-drive", "--size", "0x5"),
                                  ("mornetta-drive", "--now", "2026-02-30T12:00:00"),
                                  ("mornetta-drive", "--profile", "fast")):
            with self.subTest(options):
                self.assert_refused(self.command(program, *options), options[-1])
        (self.folder / "a file").touch()
        self.assert_refused([BIN / "mornetta-drive", "--data-dir", self.folder / "a file" / "data"], "data folder")

    def test_play_prints_every_option_with_its_default_before_any_build(self):
        # Alone in a folder, the script has nothing to install or build with.
        play = self.folder / "play"
        play.write_bytes((Path(__file__).resolve().parents[2] / "play").read_bytes())
        play.chmod(0o755)
        result = subprocess.run([play, "--dev", "--help"], capture_output=True, text=True, timeout=5)
        self.assertEqual(result.returncode, 0, result.stderr)
        game = self.run_to_end(self.command("mornetta") + ["--help"]).stdout
        options = {word.split("=")[0] for word in game.split() if word.startswith("--")}
        self.assertIn("--data-dir", options)
        for option in options | {"--dev"}:
            line = next((line for line in result.stdout.splitlines() if line.lstrip().startswith(option)), None)
            self.assertIsNotNone(line, option)
        self.assertIn("~/.local/share/Mornetta", result.stdout)
        self.assertEqual(result.stdout.count("(default"), 4)

    def test_the_driver_answers_each_line_until_it_quits(self):
        shot = self.folder / "a shot.png"
        answers = self.drive(f"wait 0.5\n\nnonsense\nstats\nshot {shot}\nquit\nlook\n",
                             "--size", "360x800", "--now", "2026-03-07T12:00:00")
        self.assertEqual([(a["ok"], a["errors"]) for a in answers], [(ok, []) for ok in (True, False, True, True, True)])
        self.assertEqual(answers[2]["frames"], 30)
        self.assertEqual(struct.unpack(">II", shot.read_bytes()[16:24]), (360, 800))

    def test_a_kill_frees_the_data_folder(self):
        command = self.command("mornetta-drive")
        first = self.launch(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        print("wait 1", file=first.stdin, flush=True)
        first.stdout.readline()
        self.assert_refused(command, "already running")
        first.kill()
        first.wait()
        self.assertEqual(self.run_to_end(command).returncode, 0)


if __name__ == "__main__":
    unittest.main()
