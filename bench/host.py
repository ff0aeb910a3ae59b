"""Measures the real program under Xvfb: how soon it shows, and how much memory it takes."""

import statistics
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "tests/host"))
import cooking_test

LAUNCHES = 9


class Figures(cooking_test.MouseTest):
    def first_launch(self):
        """With no stored values, and no shaders in the driver's cache."""
        empty = tempfile.mkdtemp(dir=self.home)
        return self.start(XDG_DATA_HOME=empty, XDG_CACHE_HOME=empty)

    def time_to_first_frame(self):
        started = time.monotonic()
        game = self.first_launch()
        while not game.log("The first frame is on the screen"):
            self.assertIsNone(game.process.poll())
            time.sleep(0.002)
        taken = time.monotonic() - started
        game.process.kill()
        return taken

    def test_first_frame(self):
        times = [self.time_to_first_frame() for _ in range(LAUNCHES)]
        print(
            f"host start to first frame, {LAUNCHES} first launches (goal: under 0.5 s): "
            f"median {statistics.median(times):.2f} s, slowest {max(times):.2f} s"
        )

    def test_peak_memory(self):
        game = self.first_launch()
        self.cook_gazpacho(game)
        status = Path(f"/proc/{game.process.pid}/status").read_text()
        megabytes = int(status.split("VmHWM:")[1].split()[0]) * 1024 / 1e6
        print(f"peak memory from the launch to a shared photo (goal: under 200 MB): {megabytes:.0f} MB")


if __name__ == "__main__":
    unittest.main(verbosity=0)
