"""Measures the sounds as SDL2_mixer decodes them: levels, headroom, lengths and loop joins.

usage: python3 tests/sound_levels.py ASSET_FOLDER
"""

import ctypes
import math
import operator
import os
import sys
from array import array
from pathlib import Path

VOICE_TABLE = Path(__file__).resolve().parents[1] / "assets/sounds/voices.txt"
RATE = 44100
MUSIC = "bg.mp3"
LOOPS = [
    MUSIC, "Freezer running.mp3", "add_powder.mp3", "automatic_ice_crusher.mp3", "drink.mp3",
    "mixer_1.mp3", "oven_work.mp3", "pour_milk.mp3", "stir_1.mp3",
]
# What the game does next would cut across anything longer.
LONGEST = {
    "title.mp3": 1.87, "towel.mp3": 0.7, "Gazpacho.mp3": 2, "Brusketta.mp3": 2,
    "Cookie Shaved milk ice.mp3": 2, "Peach cobbler.mp3": 2, "salmon.mp3": 2,
}


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def open_mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    signed_16_bit = 0x8010
    if mixer.Mix_OpenAudio(RATE, signed_16_bit, 2, 1024) != 0:
        sys.exit("the mixer does not open")
    return mixer


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-6))


def rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples)) / 32768


def sharpest_bend(samples):
    return max(abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:]))


class Sound:
    def __init__(self, mixer, file):
        stream = ctypes.c_void_p(mixer.SDL_RWFromFile(bytes(file), b"rb"))
        chunk = mixer.Mix_LoadWAV_RW(stream, 1)
        if not chunk:
            sys.exit(f"{file.name}: cannot be decoded")
        stereo = array("h", ctypes.string_at(chunk.contents.data, chunk.contents.size))
        mixer.Mix_FreeChunk(chunk)

        self.left = stereo[::2]
        self.seconds = len(self.left) / RATE
        self.peak = max(max(stereo), -min(stereo)) / 32768
        step = RATE // 20
        levels = [rms(self.left[at : at + step]) for at in range(0, len(self.left), step)]
        loudest = max(levels)
        sounding = [level**2 for level in levels if level >= loudest / 10]
        self.loudest = decibels(loudest)
        self.loudness = decibels(math.sqrt(sum(sounding) / len(sounding)))

    def join_fault(self):
        moment = RATE // 200
        end, start = self.left[-4 * moment :], self.left[: 4 * moment]
        if decibels(min(rms(end[-moment:]), rms(start[:moment]))) < self.loudness - 30:
            return "a gap"
        nearby = max(sharpest_bend(end[:-8]), sharpest_bend(start[8:]))
        if sharpest_bend(end[-8:] + start[:8]) > 2 * nearby:
            return "a click"
        return None


def faults(sounds, voices):
    music = sounds[MUSIC]
    quietest_voice = min(sounds[name].loudness for name in voices)
    usual_voice = sorted(sounds[name].loudness for name in voices)[len(voices) // 2]
    for name, sound in sounds.items():
        if sound.loudness < -40:
            yield f"{name}: as good as silent at {sound.loudness:.1f} dB"
        if name in voices and abs(sound.loudness - usual_voice) > 1:
            yield f"{name}: {sound.loudness - usual_voice:+.1f} dB from the other voices"
        if sound.loudest > usual_voice + (8 if name in voices else 2):
            yield f"{name}: startles, reaching {sound.loudest:.1f} dB"
        if sound.seconds > LONGEST.get(name, math.inf):
            yield f"{name}: lasts {sound.seconds:.2f} s, more than {LONGEST[name]} s"
        if name in LOOPS and (fault := sound.join_fault()):
            yield f"{name}: {fault} where the loop joins"
    if music.loudness > quietest_voice - 9:
        yield f"{MUSIC}: only {quietest_voice - music.loudness:.1f} dB below the voices"
    if music.seconds < 30:
        yield f"{MUSIC}: repeats after only {music.seconds:.1f} s"
    for peak, names in pile_ups(sounds, voices):
        if peak >= 1:
            yield f"{' + '.join(names)}: may clip, at {decibels(peak):+.1f} dB"


def pile_ups(sounds, voices):
    """What plays together at the busiest moments, and its height if all the peaks met."""
    voice = max(voices, key=lambda name: sounds[name].peak)
    effect = max(sounds.keys() - voices - {MUSIC}, key=lambda name: sounds[name].peak)
    groups = [
        [MUSIC, voice, "particle.mp3", "button.mp3"],
        [MUSIC, voice, "button.mp3", "button.mp3"],
        [MUSIC, voice, effect],
    ]
    return [(sum(sounds[name].peak for name in names), names) for names in groups]


def summary(sounds, voices):
    effects = sounds.keys() - voices - {MUSIC}
    for kind, names in ("voices", voices), ("effects", effects), ("music", [MUSIC]):
        levels = [sounds[name].loudness for name in names]
        peak = decibels(max(sounds[name].peak for name in names))
        longest = max(sounds[name].seconds for name in names)
        yield (
            f"{kind}: {len(names)}, loudness {min(levels):.1f} to {max(levels):.1f} dB, "
            f"peak {peak:.1f} dB, up to {longest:.2f} s"
        )
    yield f"busiest moment: peak at most {decibels(max(pile_ups(sounds, voices))[0]):.1f} dB"


def main(folder):
    rows = VOICE_TABLE.read_text().splitlines()
    voices = {row.split("|")[0].strip() for row in rows if row.strip() and row[0] != "#"}
    mixer = open_mixer()
    sounds = {file.name: Sound(mixer, file) for file in sorted(folder.glob("*.mp3"))}
    mixer.Mix_CloseAudio()
    if missing := {*voices, *LOOPS, *LONGEST} - sounds.keys():
        sys.exit("\n".join(f"{name}: missing" for name in sorted(missing)))
    print(*summary(sounds, voices), sep="\n")
    sys.exit("\n".join(faults(sounds, voices)) or 0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
