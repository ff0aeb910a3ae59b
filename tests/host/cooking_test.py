"""Cooks the gazpacho with a real mouse, through the Java host, in a real window.

It plays in real time, about three minutes. Like a child it keeps trying until the game goes on,
which it learns from the ad calls in the log, so a slow machine only makes it slower.
"""

import itertools
import time
import unittest
from pathlib import Path

from desktop import DesktopTest, wait_until

HEIGHT = 1024
LONGEST_SCENE = 400  # Seconds.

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


class MouseTest(DesktopTest):
    def cook_gazpacho(self, game):
        """From the launch to Share. Returns what was handed to xdg-open."""
        self.game = game
        self.window = self.display.window("My Game")
        opened = self.home / "opened"
        opener = self.home / "xdg-open"
        opener.write_text(f'#!/bin/sh\necho "$@" > "{opened}"\n')
        opener.chmod(0o755)

        pouring = self.dragging(TOOL, (440, 565), JUG)
        onward = self.dragging(NEXT_OR_CAMERA)
        self.until_logged("Ads: loadAdmob", self.dragging(PLAY))
        self.until_logged("Ads: showAd", self.dragging(FIRST_CARD))
        self.until_logged("Ads: loadChartboost", pouring, self.dragging(MIXER_KNOB), onward)
        self.until_logged("Ads: loadAdmob", pouring, onward)
        self.until_logged("Ads: hideAd", self.dragging(SOUP, pause=2), onward)
        self.until(lambda: opened.exists() and opened.read_text(), "Share", self.dragging(SHARE))
        return Path(opened.read_text().strip())

    def dragging(self, *places, pause=0.05):
        """The gesture through these places; through one, a click."""
        moves = [["mousemove", "--window", self.window, x, HEIGHT - y] for x, y in places]
        moves[0] += ["mousedown", 1]
        words = [word for move in moves for word in [*move, "sleep", pause]]
        return lambda: self.display.xdotool(*words, "mouseup", 1)

    def until(self, is_so, what, *gestures):
        turns = itertools.cycle(gestures)

        def try_next():
            if is_so():
                return True
            self.assertIsNone(self.game.process.poll(), "\n".join(self.game.log()[-20:]))
            next(turns)()
            return is_so()

        wait_until(try_next, what, LONGEST_SCENE)

    def until_logged(self, line, *gestures):
        before = len(self.game.log(line))
        self.until(lambda: len(self.game.log(line)) > before, line, *gestures)


class Cooking(MouseTest):
    def test_gazpacho_is_cooked_drunk_and_shared(self):
        game = self.start()
        photo = self.cook_gazpacho(game)
        self.assertEqual(photo, self.home / "fivedishes/RenderedImage.jpg")
        self.assertEqual(photo.read_bytes()[:2], b"\xff\xd8")

        self.until_logged("Ads: loadAdmob", self.dragging(HOME))
        time.sleep(1)  # Until the fade is over, a key would open the dish's own dialog.
        self.until_logged("Ads: isAvailAd", lambda: self.display.xdotool("key", "space"))

        def has_quit():
            self.dragging(YES)()
            return game.process.poll() is not None

        wait_until(has_quit, "the game to quit")
        self.assert_ends(game, 0)


if __name__ == "__main__":
    unittest.main()
