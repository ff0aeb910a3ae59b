"""Cooks the gazpacho with a real mouse, through the Java host, in a real window under Xvfb.

usage: python3 tests/real_window.py BUILD_FOLDER

It plays in real time, about three minutes. Like a child it keeps trying until the game goes on,
which it learns from the ad calls in the log, so a slow machine only makes it slower.
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

WIDTH, HEIGHT = 768, 1024
PATIENCE_SECONDS = 400

# Places in the game's own frame: the origin is at the lower left.
PLAY = (378, 311)
FIRST_CARD = (384, 572)
TOOL = (580, 560)
JUG = (300, 570)
MIXER_KNOB = (403, 403)
NEXT_OR_CAMERA = (710, 850)
SOUP = (389, 455)
SHARE = (444, 60)
HOME = (324, 60)
YES = (304, 402)


@contextlib.contextmanager
def display():
    command = ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset"]
    command += ["-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
    quiet = subprocess.DEVNULL  # It complains of every display number that is taken.
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=quiet, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


class Game:
    """The program on its first launch, with a home folder of its own."""

    def __init__(self, build, screen, home):
        self.opened = home / "opened"
        opener = home / "xdg-open"
        opener.write_text(f'#!/bin/sh\necho "$@" > "{self.opened}"\n')
        opener.chmod(0o755)

        self.environment = os.environ | {
            "DISPLAY": screen,
            "PATH": f"{home}:{os.environ['PATH']}",
            "SDL_AUDIODRIVER": "dummy",
            "SDL_VIDEODRIVER": "x11",
            "XDG_CACHE_HOME": str(home),
            "XDG_DATA_HOME": str(home),
        }
        command = ["java", f"@{build}/game.args", "com.fivedishes.HostActivity"]
        self.log = {}  # When each line was written, in seconds from the start.
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            command, env=self.environment, stderr=subprocess.PIPE, text=True
        )
        threading.Thread(target=self._read_log, daemon=True).start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.setdefault(line.strip(), []).append(time.monotonic() - self.started)

    def times_logged(self, line):
        return len(self.log.get(line, []))

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(status.split("VmHWM:")[1].split()[0]) * 1024 / 1e6

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def drag(self, *places, pause=0.05):
        moves = [["mousemove", x, HEIGHT - y] for x, y in places]
        words = moves[0] + ["mousedown", 1, "sleep", pause]
        for move in moves[1:]:
            words += move + ["sleep", pause]
        self.xdotool(*words, "mouseup", 1)

    def click(self, place):
        self.drag(place)

    def until(self, what, is_so, *tries):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while True:
            for attempt in tries or [lambda: None]:
                if is_so():
                    return
                if self.process.poll() is not None or time.monotonic() > deadline:
                    sys.exit(f"The game did not reach {what}. It logged: {list(self.log)[-40:]}")
                attempt()
                time.sleep(0.1)

    def until_logged(self, what, line, *tries):
        before = self.times_logged(line)
        self.until(what, lambda: self.times_logged(line) > before, *tries)


@contextlib.contextmanager
def launched(build, screen):
    with tempfile.TemporaryDirectory() as home:
        game = Game(build, screen, Path(home))
        try:
            yield game
        finally:
            game.process.kill()
            game.process.wait()


def cook_gazpacho(game):
    """From the launch to the shared photo."""

    def clicking(place):
        return lambda: game.click(place)

    def pouring():
        game.drag(TOOL, (440, 565), JUG)

    def sipping():
        game.drag(SOUP, pause=2)

    onward = clicking(NEXT_OR_CAMERA)
    game.until_logged("the chooser", "Ads: loadAdmob", clicking(PLAY))
    game.until_logged("the jug", "Ads: showAd", clicking(FIRST_CARD))
    game.until_logged("the bowl", "Ads: loadChartboost", pouring, clicking(MIXER_KNOB), onward)
    game.until_logged("the soup", "Ads: loadAdmob", pouring, onward)
    game.until_logged("the camera", "Ads: hideAd", sipping, onward)
    game.until("the shared photo", game.opened.exists, clicking(SHARE))


def go_home_and_quit(game):
    def pressing_a_key():
        game.xdotool("key", "space")

    time.sleep(0.5)
    photo = Path(game.opened.read_text().strip())
    if photo.name != "RenderedImage.jpg" or not photo.read_bytes().startswith(b"\xff\xd8"):
        sys.exit(f"What was shared is not the photo: {photo}")

    game.until_logged("the chooser again", "Ads: loadAdmob", lambda: game.click(HOME))
    time.sleep(1)  # Until the fade is over, a key would open the dish's own dialog.
    game.until_logged("the question whether to quit", "Ads: isAvailAd", pressing_a_key)
    game.until("its end", lambda: game.process.poll() is not None, lambda: game.click(YES))


def main(build):
    with display() as screen, launched(build, screen) as game:
        cook_gazpacho(game)
        go_home_and_quit(game)
        missing = [line for line in game.log if line.startswith("Missing or broken asset")]
        if missing or game.process.returncode != 0:
            sys.exit(f"The game ended with status {game.process.returncode}: {missing}")
        print(f"Cooked, drunk, shared and quit in {time.monotonic() - game.started:.0f} s")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve()) if len(sys.argv) == 2 else sys.exit(__doc__)
