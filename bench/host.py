"""Measures the real program under Xvfb: how soon it shows, and how much memory it takes.

usage: python3 bench/host.py BUILD_FOLDER
"""

import statistics
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "tests"))
from real_window import cook_gazpacho, display, launched

FIRST_FRAME = "The first frame is on the screen"
LAUNCHES = 9


def first_frame(build, screen):
    with launched(build, screen) as game:
        game.until("its first frame", lambda: FIRST_FRAME in game.log)
        return game.log[FIRST_FRAME][0]


def main(build):
    with display() as screen:
        times = [first_frame(build, screen) for _ in range(LAUNCHES)]
        print(
            f"host start to first frame, {LAUNCHES} first launches: "
            f"median {statistics.median(times):.2f} s, slowest {max(times):.2f} s (goal: under 0.5)",
            flush=True,
        )
        with launched(build, screen) as game:
            cook_gazpacho(game)
            print(
                "peak memory with the JVM, from the launch to the shared gazpacho: "
                f"{game.peak_megabytes():.0f} MB (goal: under 200)"
            )


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve()) if len(sys.argv) == 2 else sys.exit(__doc__)
