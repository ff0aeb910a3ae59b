"""A desktop to run the real program on: a virtual display, a mouse, and an empty home."""

import ctypes
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("FIVEDISHES_BUILD", Path(__file__).parents[2] / "build/release"))
PATIENCE = 60  # Seconds. Nothing here is a test of speed.


def wait_until(answer, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not (result := answer()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return result


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of an XEvent."""

    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message", ctypes.c_ulong),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 17),
    ]


class Display:
    def __init__(self, size="1280x1100"):
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", f"{size}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        )
        self.name = ":" + self.server.stdout.readline().strip()

    def end(self):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *command):
        environment = {**os.environ, "DISPLAY": self.name}
        done = subprocess.run(
            ["xdotool", *map(str, command)], env=environment, capture_output=True, check=False
        )
        return done.stdout.decode().strip()

    def window(self, title):
        def find():
            # xdotool's own search by name cannot read the titles that SDL writes.
            windows = self.xdotool("search", "--onlyvisible", "--class", "").split()
            return [each for each in windows if self.xdotool("getwindowname", each) == title]

        return wait_until(find, f"the window {title}")[0]

    def close(self, window):
        """What a window manager sends for the close button; Debian's xdotool cannot."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        client_message = 33
        event = ClientMessage(type=client_message, window=int(window), format=32)
        event.message = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        xlib.XSendEvent(display, ctypes.c_ulong(event.window), False, ctypes.c_long(0), ctypes.byref(event))
        xlib.XCloseDisplay(display)


class Game:
    """One run of the program, with the virtual machine checking every use of JNI."""

    def __init__(self, home, environment, command):
        self.home = home
        self.log_file = home / "log"
        with self.log_file.open("w") as log:
            self.process = subprocess.Popen(
                ["java", f"@{BUILD}/game.args", "-Xcheck:jni", *command],
                env=environment, cwd=home, stdin=subprocess.PIPE, stdout=log, stderr=log,
            )

    def end(self):
        self.process.kill()
        self.process.communicate()

    def log(self, start=""):
        lines = self.log_file.read_text(errors="replace").split("\n")[:-1]
        return [line for line in lines if line.startswith(start)]

    def wait_for_line(self, start, times=1):
        def has_come():
            has_ended = self.process.poll() is not None
            return len(self.log(start)) >= times or has_ended

        wait_until(has_come, start)
        if len(self.log(start)) < times:
            raise AssertionError("\n".join([f"the game ended without {start}:", *self.log()]))
        return self.log(start)[times - 1]

    def status(self):
        return self.process.wait(PATIENCE)

    def stored(self):
        return json.loads((self.home / "fivedishes/store.json").read_text())


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.display = Display()
        self.addCleanup(self.display.end)
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="fivedishes-")))

    def start(self, *arguments, java=("com.fivedishes.HostActivity",), **variables):
        environment = {
            "PATH": f"{self.home}:{os.environ['PATH']}",
            "LANG": "C.UTF-8",
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "DISPLAY": self.display.name,
            "SDL_AUDIODRIVER": "dummy",
            "FIVEDISHES_WEB_HOST": "127.0.0.1:1",
            **variables,
        }
        game = Game(self.home, environment, [*java, *arguments])
        self.addCleanup(game.end)
        return game

    def assert_ends(self, game, status):
        actual = game.status()
        log = "\n".join(game.log())
        self.assertEqual(actual, status, log)
        self.assertNotRegex(log, r"WARNING|Warning|FATAL|A fatal error|Missing or broken")
