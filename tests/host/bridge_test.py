"""The bridge in both directions. Probe.java calls from a thread other than the game's."""

import re
import signal
import socket
import unittest
from pathlib import Path

from desktop import BUILD, DesktopTest, wait_until

PROBE = [
    f"-Djava.library.path={BUILD}/tests/host",
    "-cp", f"{BUILD}/host.jar:{BUILD}/tests/host/probe.jar",
    "com.fivedishes.Probe",
]
REWARD = "V4VC_PlayVideo1"


class Bridge(DesktopTest):
    def setUp(self):
        super().setUp()
        self.game = self.start("--size", "96x128", java=PROBE)
        self.game.wait_for_line("Ads: hideAd")

    def tell(self, command):
        self.game.process.stdin.write(f"{command}\n".encode())
        self.game.process.stdin.flush()

    def ask(self, command):
        answered = len(self.game.log("= "))
        self.tell(command)
        return self.game.wait_for_line("= ", times=answered + 1).removeprefix("= ")

    def end(self):
        self.tell("endGame")
        self.assert_ends(self.game, 0)

    def test_the_host_answers_every_ad_call_and_logs_no_identifier(self):
        self.tell("askForAds")
        self.assert_ends(self.game, 0)  # The last call is "closeApp".

        calls = "loadApp hideAd hideAd showAd loadAdmob loadChartboost".split()
        calls.append("setValueForCheckScreen closeApp")
        self.assertEqual(self.game.log("Ads: "), [f"Ads: {call}" for call in calls])
        cache = (BUILD / "CMakeCache.txt").read_text()
        identifiers = re.findall(r"^FIVEDISHES_(?:ADMOB|CHARTBOOST)\w+:STRING=(.+)", cache, re.M)
        self.assertEqual(len(identifiers), 6)
        for identifier in identifiers:
            self.assertNotIn(identifier, "\n".join(self.game.log()))

    def test_a_desktop_has_no_ad_and_knows_whether_it_is_online(self):
        self.ask("AvailAd")
        self.assertEqual(self.ask("isAvail"), "true")
        self.ask("isAvailAd")
        self.assertEqual(self.ask("isAvail"), "false")

        answer = self.ask("isInternetConnected")
        if [name for _, name in socket.if_nameindex()] == ["lo"]:
            self.assertEqual(answer, "false")
        elif len(Path("/proc/net/route").read_text().splitlines()) > 1:
            self.assertEqual(answer, "true")
        self.assertEqual(self.game.log("No Java method"), [])
        self.end()

    def test_a_missing_or_throwing_method_is_logged_and_spoils_no_other_call(self):
        self.ask("callAwkwardMethods")
        self.end()
        expected = [
            "No Java method com/fivedishes/Nobody.absent()V",
            "No Java method com/fivedishes/Probe.absent()V",
            "Java exception in explode",
            "No Java method com/fivedishes/Probe.absent()Z",
            "absent: false",
            "Java exception in explodeWhenAsked",
            "explodeWhenAsked: false",
            "no: false",
            "yes: true",
        ]
        self.assertEqual([line for line in self.game.log() if line in expected], expected)

    def test_any_bytes_cross_as_text(self):
        cases = {
            "crème €🍑".encode(): "crème €🍑",
            b"a\0b": "a\0b",
            b"a\xc0\x80b": "a\0b",  # As Java itself writes it.
            b"\xed\xa0\xbc\xed\xbd\x91": "🍑",  # Likewise.
            b"\xffa\x80": "\ufffda\ufffd",
            b"cut\xe2\x82": "cut\ufffd\ufffd",
            b"\xc0\xaf": "\ufffd" * 2,  # A slash in disguise.
            b"\xf4\x90\x80\x80": "\ufffd" * 4,  # Beyond the last character.
        }
        for sent, text in cases.items():
            self.assertEqual(self.ask(f"send {sent.hex()}"), " ".join(f"{ord(c):x}" for c in text))
        self.end()

    def test_texts_are_released_once_they_have_crossed(self):
        self.ask("sendMegabytes 64")  # Several times the heap.
        self.assertEqual(self.game.log("Java exception"), [])
        self.end()

    def test_only_web_links_and_the_photo_are_opened_each_as_one_argument(self):
        opened = self.home / "opened"
        opened.touch()
        opener = self.home / "xdg-open"
        # It stays for as long as the game does, as a browser would.
        opener.write_text(f'#!/bin/sh\necho "$# $1" >>{opened}\nexec tail -f /dev/null --pid $PPID\n')
        opener.chmod(0o755)

        links = ["http://example.com/", "HTTPS://example.com/a b;$(touch hacked)`id`'\"&é"]
        for link in ["file:///etc/passwd", "--manual", "httpx://a", "mailto:http://a", "", *links]:
            self.ask(f"showMoreApps {link}")
        self.ask("share")

        expected = [f"1 {target}" for target in [*links, self.home / "fivedishes/RenderedImage.jpg"]]
        wait_until(lambda: opened.read_text().count("\n") >= len(expected), "xdg-open")
        self.end()
        self.assertCountEqual(opened.read_text().splitlines(), expected)
        self.assertEqual(self.game.log("ComeToShar"), ["ComeToShar"])

    def grant_a_reward(self):
        """Sets a value that nothing flushes."""
        wait_until((self.home / "fivedishes/store.json").exists, "the launch's values")
        self.ask("myCppFunction")
        self.assertFalse(self.game.stored()[REWARD])

    def test_a_reward_outlasts_the_end_of_the_game(self):
        self.grant_a_reward()
        self.end()
        self.assertTrue(self.game.stored()[REWARD])

    def test_a_signal_ends_the_game_behind_a_message_box_and_loses_nothing(self):
        self.grant_a_reward()
        self.ask("myInternetMessage")
        self.display.window("No Ad to show")
        self.game.process.send_signal(signal.SIGTERM)
        self.assert_ends(self.game, 1)
        self.assertTrue(self.game.stored()[REWARD])

    def test_losing_the_display_loses_nothing_else(self):
        self.grant_a_reward()
        self.display.server.terminate()
        self.assert_ends(self.game, 1)
        self.assertTrue(self.game.stored()[REWARD])


if __name__ == "__main__":
    unittest.main()
