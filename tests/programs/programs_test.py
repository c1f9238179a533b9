#!/usr/bin/env python3
"""Tests of the finished programs, in a real window on a virtual display. ORVANE_PRESET names the build."""

import contextlib
import os
import random
import re
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PRESET = os.environ.get("ORVANE_PRESET", "release")
GAME = ROOT / "build" / PRESET / "bin" / "orvane"
WIDTH, HEIGHT = 1024, 576
PATIENCE = 240  # seconds; only a failure takes that long


class Display:
    """An X server of the window's own size, on a free number, whose screen can be read from a file."""

    def __init__(self, folder, size=(WIDTH, HEIGHT)):
        self._screen = folder / "Xvfb_screen0"
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size[0]}x{size[1]}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()

    def close(self):
        if self._server.returncode is not None:
            return
        self._server.terminate()
        self._server.communicate()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name},
                              check=True, capture_output=True, text=True).stdout

    def click(self, point):
        self.xdotool("mousemove", *point, "click", 1)

    def is_sun(self, point):
        """Whether the pixel has the yellow of the game's primary buttons."""
        dump = self._screen.read_bytes()
        header = struct.unpack_from(">25I", dump)
        header_size, bytes_per_line, colours = header[0], header[12], header[19]
        blue, green, red = struct.unpack_from("3B", dump, header_size + 12 * colours + bytes_per_line * point[1] + 4 * point[0])
        return red > 245 and 175 < green < 225 and blue < 115


def query(database, sql):
    """The rows, or none while the database is not there yet or busy."""
    try:
        with contextlib.closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as connection:
            return connection.execute(sql).fetchall()
    except sqlite3.OperationalError:
        return []


class Programs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.display = self.enterContext(contextlib.closing(Display(self.folder)))
        self.environment = {
            **os.environ,
            "ORVANE_PRESET": PRESET,
            "DISPLAY": self.display.name,
            "SDL_VIDEODRIVER": "x11",
            # Nothing of the user's is touched: not their folders, their keyring or their speakers.
            "XDG_DATA_HOME": str(self.folder / "xdg"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "ALSOFT_DRIVERS": "null",
            # The display's drivers keep memory until the end; the headless tests check ours.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def write(self, name, text):
        (self.folder / name).write_text(text)
        return self.folder / name

    def test_bad_input_ends_in_one_clear_line(self):
        no_display = {"DISPLAY": None, "WAYLAND_DISPLAY": None, "SDL_VIDEODRIVER": None}
        data = ["--data", self.folder / "data"]
        cases = [
            (["--settings", self.folder / "absent.toml", *data], {}, "absent.toml"),
            (["--settings", self.write("broken.toml", "servers = ["), *data], {}, "broken.toml:1"),
            (["--frobnicate"], {}, "--frobnicate"),
            (data, no_display, "no display"),
            (["--data", self.write("file", "") / "data"], {}, "cannot create the folder"),
            (["--settings", self.write("font.toml", 'fonts.bold = "/absent.otf"'), *data], {}, "/absent.otf"),
        ]
        for arguments, changes, expected in cases:
            with self.subTest(expected):
                environment = {name: value for name, value in {**self.environment, **changes}.items() if value is not None}
                result = subprocess.run([GAME, *arguments], env=environment, capture_output=True, text=True, timeout=PATIENCE)
                self.assertGreater(result.returncode, 0)
                lines = (result.stdout + result.stderr).splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(expected, lines[0])

    def test_a_new_player_registers_with_a_real_pointer(self):
        # The left rim of the start prompt, and the face of the agree button beside its label.
        start, agree = (343, 516), (548, 516)
        data, log = self.folder / "data", self.folder / "log"
        with log.open("w") as output:
            run = subprocess.Popen([ROOT / "run", "--data", data], env=self.environment, stdout=output,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(self.end_group, run)

        def wait_for(what, condition):
            deadline = time.monotonic() + PATIENCE
            while not (result := condition()):
                if run.poll() is not None or time.monotonic() > deadline:
                    self.fail(f"gave up waiting for {what}:\n{log.read_text()}")
                time.sleep(0.1)
            return result

        wait_for("the start prompt", lambda: self.display.is_sun(start))
        self.assertFalse(self.display.is_sun(agree))
        self.display.click(start)
        wait_for("the terms", lambda: self.display.is_sun(agree))
        self.assertEqual(query(data / "server.sqlite", "SELECT count(*) FROM accounts"), [(0,)])
        self.display.click(agree)
        stored = wait_for("the registration",
                          lambda: query(data / "preferences.sqlite", "SELECT value FROM preferences WHERE key = 'UserId'"))
        self.assertEqual(query(data / "server.sqlite", "SELECT user_id FROM accounts"), stored)

        # To the game, this signal is a click on its window's close box.
        os.kill(int(self.display.xdotool("search", "--name", "^Orvane$", "getwindowpid")), signal.SIGTERM)
        self.assertEqual(run.wait(PATIENCE), 0, log.read_text())
        self.assertNotIn(" error: ", log.read_text())

    def test_full_screen_without_a_window_manager_shows_the_whole_picture(self):
        # A display larger than the window, with nobody to act on a request for full screen.
        self.display.close()
        self.display = self.enterContext(contextlib.closing(Display(self.folder, (1280, 720))))
        self.environment["DISPLAY"] = self.display.name
        data, log = self.folder / "data", self.folder / "log"
        with log.open("w") as output:
            run = subprocess.Popen([ROOT / "run", "--data", data], env=self.environment, stdout=output,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(self.end_group, run)

        def wait_for(what, condition):
            deadline = time.monotonic() + PATIENCE
            while not condition():
                if run.poll() is not None or time.monotonic() > deadline:
                    self.fail(f"gave up waiting for {what}:\n{log.read_text()}")
                time.sleep(0.1)

        # The start prompt's left rim in the centred window, then on the whole screen at 1.25 times the size.
        wait_for("the start prompt", lambda: self.display.is_sun((128 + 343, 72 + 516)))
        window = self.display.xdotool("search", "--name", "^Orvane$").split()[0]
        self.display.xdotool("key", "--window", window, "F11")
        wait_for("the whole screen", lambda: self.display.is_sun((429, 645)))
        self.assertIn("Geometry: 1280x720", self.display.xdotool("getwindowgeometry", window))
        self.display.xdotool("key", "--window", window, "F11")
        wait_for("the window again", lambda: self.display.is_sun((128 + 343, 72 + 516)))
        self.assertIn("Geometry: 1024x576", self.display.xdotool("getwindowgeometry", window))

    def test_a_kill_at_any_moment_of_the_first_run_loses_nothing(self):
        drive = ROOT / "build" / PRESET / "bin" / "orvane-drive"
        data = self.folder / "data"
        server, preferences = data / "server.sqlite", data / "preferences.sqlite"
        chance = random.Random(15)
        for attempt in range(4):
            with subprocess.Popen([drive, "--data", data, "--seed", str(attempt)], stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self.environment,
                                  text=True) as run:
                run.stdin.write("trip first-run\n")
                run.stdin.flush()
                time.sleep(chance.uniform(0.3, 4))
                run.kill()
            accounts = query(server, "SELECT user_id FROM accounts")
            self.assertLessEqual(len(accounts), 1)
            stored = query(preferences, "SELECT value FROM preferences WHERE key = 'UserId'")
            if stored:
                self.assertEqual(accounts, stored)
        for database in server, preferences:
            if database.exists():
                self.assertEqual(query(database, "PRAGMA integrity_check"), [("ok",)])

        # The same data then goes on to the end of the first run, owning what an uninterrupted one owns.
        result = subprocess.run([drive, "--data", data], input="trip first-run\n", capture_output=True,
                                env=self.environment, text=True, timeout=PATIENCE)
        self.assertEqual(result.returncode, 0, result.stderr)
        clean = subprocess.run([drive, "--data", self.folder / "clean"], input="trip first-run\n",
                               capture_output=True, env=self.environment, text=True, timeout=PATIENCE)
        self.assertEqual(result.stdout, clean.stdout)

    @staticmethod
    def end_group(process):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Defaults(unittest.TestCase):
    @staticmethod
    def default_of(program, option):
        """The default that a program's --help gives for an option."""
        text = subprocess.run([GAME.parent / program, "--help"], capture_output=True, text=True, check=True).stdout
        line = next(line for line in text.splitlines() if line.strip().startswith(option + " "))
        return Path(re.search(r"=(\S+)", line).group(1))

    def test_the_packer_writes_where_the_server_serves(self):
        packed = self.default_of("orvane-content", "--output")
        self.assertEqual(packed, self.default_of("orvane-server", "--content"))
        self.assertEqual(packed, (ROOT / "build" / PRESET / "packed").resolve())


if __name__ == "__main__":
    unittest.main()
