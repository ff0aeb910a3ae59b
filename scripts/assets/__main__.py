"""Turns assets/ into the flat folder that the game reads: in parallel, and only what changed.

usage: python3 scripts/assets OUTPUT_FOLDER
"""

import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pictures
import sounds
from job import SOURCES, AssetError, copied

FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")


def all_jobs():
    particles = [copied(source) for source in sorted(SOURCES.rglob("*.plist"))]
    font = copied(FONT, "Arial_Rounded_MT_Bold.ttf")
    by_name = {}
    for job in [*sounds.jobs(), *pictures.jobs(), *particles, font]:
        first = by_name.setdefault(job.name, job)
        if first is not job:
            raise AssetError(f"{job.name} is made by both {first.source} and {job.source}")
    return by_name


def build(folder):
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(folder.name + ".json")
    made = json.loads(ledger.read_text()) if ledger.exists() else {}
    jobs = all_jobs()

    for name in made.keys() - jobs.keys():
        (folder / name).unlink(missing_ok=True)
        del made[name]

    def make(job):
        made.pop(job.name, None)
        try:
            job.make(folder / job.name)
        except AssetError as error:
            raise AssetError(f"{job.source}: {job.name}: {error}") from error
        made[job.name] = job.fingerprint

    stale = [
        job
        for job in jobs.values()
        if made.get(job.name) != job.fingerprint or not (folder / job.name).exists()
    ]
    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(make, stale))
    finally:
        ledger.write_text(json.dumps(made))
    if stale:
        print(f"assets: made {len(stale)} of {len(jobs)}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        build(Path(sys.argv[1]).resolve())
    except AssetError as error:
        sys.exit(f"assets: {error}")
