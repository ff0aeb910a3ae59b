"""What every kind of asset has in common."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SOURCES = Path(__file__).resolve().parents[2] / "assets"


class AssetError(Exception):
    """A fault in a source, told in one line."""


@dataclass(frozen=True)
class Job:
    """One file of build/assets."""

    name: str
    source: Path
    recipe: bytes  # All that the result depends on: it is made again when this changes.
    make: Callable[[Path], None]

    @property
    def fingerprint(self):
        return hashlib.sha1(self.recipe).hexdigest()


def run(command, **options):
    """Runs a tool quietly and returns its output; only a failure is heard of."""
    done = subprocess.run(command, capture_output=True, check=False, **options)
    if done.returncode != 0:
        raise AssetError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def copied(source, name=None):
    content = source.read_bytes()
    return Job(name or source.name, source, content, lambda target: target.write_bytes(content))
