"""The program that scripts/play starts."""

import signal
import time
import unittest
from pathlib import Path

from desktop import DesktopTest, Display, wait_until

SCREEN_MADE = "Ads: hideAd"  # The loading screen and the main screen each hide the banner.


class Program(DesktopTest):
    def size_of(self, window):
        return self.display.xdotool("getwindowgeometry", window).split()[-1]

    def test_plays_music_takes_the_mouse_and_saves_when_the_window_is_closed(self):
        recording = self.home / "sound.raw"
        game = self.start(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))
        window = self.display.window("My Game")
        self.assertEqual(self.size_of(window), "768x1024")

        def click(x, y):
            self.display.xdotool("mousemove", "--window", window, x, 1024 - y, "click", 1)

        game.wait_for_line(SCREEN_MADE, times=2)
        self.assertTrue(any(recording.read_bytes()), "the loading screen is silent")

        def title_takes_clicks():
            # Both screens log a click's place, and the loading screen a second line after it.
            click(20, 500)
            return len(game.log("Vec2(20.000000,500.000000)")) > len(game.log("tempPoint")) + 1

        wait_until(title_takes_clicks, "the title")
        click(709, 135)  # The sound switch
        wait_until(lambda: not any(recording.read_bytes()[-100_000:]), "silence")

        self.display.close(window)
        self.assertEqual(game.status(), 0)
        self.assertFalse(game.stored()["isSound"])

    def test_fits_a_small_display_unless_told_a_size(self):
        self.display = Display("1024x600")
        self.addCleanup(self.display.end)
        for arguments, size in ([], "450x600"), (["--size", "640x480"], "640x480"):
            game = self.start(*arguments)
            game.wait_for_line(SCREEN_MADE)
            window = self.display.window("My Game")
            self.assertEqual(self.size_of(window), size)
            self.display.close(window)
            self.assert_ends(game, 0)

    def test_says_in_one_line_why_it_cannot_start(self):
        elsewhere = ["-Dfivedishes.assets=/no/crème", "com.fivedishes.HostActivity"]
        bad_sizes = ["", "768", "768x", "0x0", "-768x1024", "768x99999", "7x6x8", "wide"]
        cases = [
            *((["--size", size], {}, "--size WxH") for size in bad_sizes),
            (["--size"], {}, "--size WxH"),
            (["--big", "768x1024"], {}, "--size WxH"),
            ([], {"DISPLAY": ""}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2"),
            ([], {"java": elsewhere}, "no asset folder at /no/crème"),
        ]
        for arguments, circumstances, reason in cases:
            with self.subTest(arguments=arguments, **circumstances):
                game = self.start(*arguments, **circumstances)
                self.assertIn(game.status(), (1, 2))
                [complaint] = game.log("fivedishes: ")
                self.assertIn(reason, complaint)
                self.assertEqual(game.log()[-1], complaint)

    def test_plays_on_without_sound_and_without_a_writable_folder(self):
        game = self.start(SDL_AUDIODRIVER="none", XDG_DATA_HOME="/dev/null")
        game.wait_for_line("No audio device")
        game.wait_for_line("Cannot write /dev/null/fivedishes/")
        game.wait_for_line(SCREEN_MADE, times=2)
        self.display.close(self.display.window("My Game"))
        self.assert_ends(game, 0)

    def test_ends_cleanly_on_a_signal(self):
        # A shell's background jobs hand down an ignored SIGINT.
        signal.signal(signal.SIGINT, signal.default_int_handler)
        for number in signal.SIGINT, signal.SIGTERM:
            game = self.start()
            game.wait_for_line(SCREEN_MADE)
            game.process.send_signal(number)
            self.assert_ends(game, 128 + number)

    def test_rests_while_its_window_is_away(self):
        game = self.start()
        game.wait_for_line(SCREEN_MADE)
        window = self.display.window("My Game")

        def is_resting():
            def ticks():
                fields = Path(f"/proc/{game.process.pid}/stat").read_text().split()
                return int(fields[13]) + int(fields[14])

            before = ticks()
            time.sleep(1)
            return ticks() - before < 5

        self.display.xdotool("windowunmap", window)
        wait_until(is_resting, "rest")
        self.display.xdotool("windowmap", window)
        game.wait_for_line(SCREEN_MADE, times=2)


if __name__ == "__main__":
    unittest.main()
