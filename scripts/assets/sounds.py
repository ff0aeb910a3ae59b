"""Sounds: a table of voices, a book of effects and a tune, each levelled and encoded alike."""

import functools
import math
import operator
import random
import re
import tempfile
from array import array
from pathlib import Path

from job import SOURCES, AssetError, Job, run

FOLDER = SOURCES / "sounds"
PRONUNCIATIONS = FOLDER / "pronunciations.scm"
SPEAKER = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100

# In dB below full scale. The game adds sounds up as they are, so they must leave each other room.
VOICE_LOUDNESS = -20
MUSIC_LOUDNESS = -32
EFFECT_PEAK = -12

# Three semitones higher than the plain voice, with wider intonation and clearer vowels.
VOICE_MANNER = "-fm 3 -jf 2 -b 0.1 -g -6".split()
VOICE_POLISH = (
    "gain -n -9 highpass 110 bass -4 350 equalizer 3200 1q 3 "
    "silence 1 0.005 -58d reverse silence 1 0.005 -58d fade 0.02 reverse fade 0.01 pad 0.02 0.02 "
    "gain -n -3 compand 0.0003,0.04 4:-60,-60,-14,-14,0,-10 0 -20 0.003"
).split()


def raw(channels=1):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels)]


def sox(source, effects, channels=1):
    return array("f", run(["sox", "-R", *source, *raw(channels), "-", *effects]))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def loudness(samples):
    """The RMS of the stretches that sound, so that pauses and tails do not count."""
    step = RATE // 20
    stretches = (samples[start : start + step] for start in range(0, len(samples), step))
    powers = [sum(map(operator.mul, stretch, stretch)) / step for stretch in stretches]
    floor = max(powers) / 100
    sounding = [power for power in powers if power > floor]
    if not sounding:
        raise AssetError("it is silent")
    return math.sqrt(sum(sounding) / len(sounding))


def add(mix, samples, start, gain=1.0):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", [old + gain * new for old, new in zip(mix[start:end], samples)])


def wrapped(samples, length):
    """A loop of that length, in which all that rings on past the end is heard at the start."""
    loop = samples[:length]
    loop.extend([0.0] * (length - len(loop)))
    for start in range(length, len(samples), length):
        add(loop, samples[start : start + length], 0)
    return loop


def without_spikes(samples):
    """Rounds off the lone pulses with which the voice starts some vowels."""
    ceiling = loudness(samples) * amplitude(12)
    return [sample / (1 + (sample / ceiling) ** 8) ** (1 / 8) for sample in samples]


def from_zero_crossing(loop):
    """The encoder takes a file to begin and end in silence, and smears any step out of it."""
    start = min(range(RATE // 100), key=lambda at: sum(abs(loop[at + n]) for n in range(-2, 2)))
    return loop[start:] + loop[:start]


def encode(samples, target, level, peak=-1, channels=1):
    gain = min(amplitude(level) / loudness(samples), amplitude(peak) / max(map(abs, samples)))
    pcm = array("h", [round(sample * gain * 32767) for sample in samples])
    # Unlike sox, lame notes the encoder's delay and padding in the file, so loops have no gap.
    mode = "m" if channels == 1 else "j"
    source = ["-r", "-s", str(RATE / 1000), "-m", mode]
    quality = ["-b", "160", "--scale", "1", "--noreplaygain"]
    run(["lame", "--quiet", *source, *quality, "-", target], input=pcm.tobytes())


def speak(line, target):
    # Festival works out the phones; the engine speaks them, since only it lets the manner be set.
    with tempfile.TemporaryDirectory() as folder:
        phones, speech = Path(folder, "phones.lab"), Path(folder, "speech.wav")
        script = f'(hts_dump_feats (SynthText "{line}") hts_feats_list "{phones}")'
        run(["festival", "--batch", PRONUNCIATIONS, script])
        pace = "0.88" if len(line.split()) > 2 else "0.78"  # A word or two is soon missed.
        run(["hts_engine", "-m", SPEAKER, "-r", pace, *VOICE_MANNER, "-ow", speech, phones])
        encode(without_spikes(sox([speech], VOICE_POLISH)), target, VOICE_LOUDNESS)


def strikes(when, chance):
    """The time, speed and strength of each copy of a part."""
    scattered = re.fullmatch(r"(\d+) in ([\d.]+)-([\d.]+)", when)
    if not scattered:
        return [(float(time), 1, 1) for time in when.split()]
    count, first, last = int(scattered[1]), float(scattered[2]), float(scattered[3])
    # One copy to each slot of time: pure chance would leave clumps that give a loop away.
    slot = (last - first) / count
    times = [first + (n + chance.random()) * slot for n in range(count)]
    return [(time, 2 ** chance.uniform(-0.5, 0.5), chance.uniform(0.35, 1)) for time in times]


def played_at(speed, samples):
    places = (n * speed for n in range(int((len(samples) - 1) / speed)))
    return [samples[int(at)] * (1 - at % 1) + samples[int(at) + 1] * (at % 1) for at in places]


def synthesise(recipe, target):
    (name, level, *loop), *parts = map(columns, recipe.splitlines())
    chance = random.Random(name)
    mix = array("f")
    for when, peak, effects in parts:
        part = sox(["-r", str(RATE), "-n"], effects.split())
        gain = amplitude(float(peak)) / max(map(abs, part))
        for time, speed, strength in strikes(when, chance):
            copy = part if speed == 1 else played_at(speed, part)
            add(mix, copy, round(time * RATE), gain * strength)
    if loop:
        seconds = float(loop[0].removeprefix("loop"))
        mix = from_zero_crossing(wrapped(mix, round(seconds * RATE)))
    else:
        inaudible = max(map(abs, mix)) * amplitude(-50)
        while abs(mix[-1]) < inaudible:
            mix.pop()
    encode(mix, target, float(level), EFFECT_PEAK)


def seconds_of(tune):
    melody = tune.split("\nV:")[1]
    beats_in_bar = int(re.search(r"^M:(\d+)/4", tune, re.MULTILINE)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", tune, re.MULTILINE)[1])
    return melody.count("|") * beats_in_bar * 60 / tempo


def perform(tune, target):
    with tempfile.TemporaryDirectory() as folder:
        midi, take = Path(folder, "tune.mid"), Path(folder, "take.wav")
        run(["abc2midi", tune, "-o", midi])
        dry = ["-R", "0", "-C", "0", "-g", "0.4", "-r", str(RATE), "-O", "float"]
        run(["fluidsynth", "-niq", *dry, "-F", take, SOUNDFONT, midi])
        samples = sox([take], "highpass 60 pad 0 2 reverb 35 50 70".split(), channels=2)
    frames = round(seconds_of(tune.read_text()) * RATE)
    encode(wrapped(samples, 2 * frames), target, MUSIC_LOUDNESS, channels=2)


def columns(line):
    return [column.strip() for column in line.split("|")]


def entries(source):
    """Each unindented line of a table together with the indented ones below it."""
    return re.findall(r"^[^#\s].*(?:\n +\S.*)*", source.read_text(), re.MULTILINE)


def jobs():
    method = Path(__file__).read_bytes()
    voices, effects, tune = FOLDER / "voices.txt", FOLDER / "effects.txt", FOLDER / "bg.abc"
    yield Job("bg.mp3", tune, method + tune.read_bytes(), functools.partial(perform, tune))
    manner = method + PRONUNCIATIONS.read_bytes()
    for name, line in map(columns, entries(voices)):
        yield Job(name, voices, manner + line.encode(), functools.partial(speak, line))
    for recipe in entries(effects):
        name = columns(recipe)[0]
        yield Job(name, effects, method + recipe.encode(), functools.partial(synthesise, recipe))
