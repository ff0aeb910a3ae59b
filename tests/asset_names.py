"""Checks that every asset the game names is built, and that none is built that it never names.

usage: python3 tests/asset_names.py ASSET_FOLDER
"""

import plistlib
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
# The game writes every asset's name out in full, so that a search finds it.
NAME = re.compile(r'"([^"\n%]+\.(?:png|mp3|plist|ttf))"')


def names_in(source):
    code = [line for line in source.read_text().splitlines() if not line.lstrip().startswith("//")]
    return NAME.findall("\n".join(code))


def faults(folder):
    built = {file.name for file in folder.iterdir()}
    named = {
        name: source.name
        for pattern in ("*.cpp", "*.h")
        for source in SOURCES.rglob(pattern)
        for name in names_in(source)
    }
    for definition in [name for name in named if name.endswith(".plist") and name in built]:
        if picture := plistlib.loads((folder / definition).read_bytes()).get("picture"):
            named[picture] = definition

    for name in sorted(named.keys() - built):
        yield f"{name}: named by {named[name]}, but not built"
    for name in sorted(built - named.keys()):
        yield f"{name}: built, but nothing names it"


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
