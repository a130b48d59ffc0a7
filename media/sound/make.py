#!/usr/bin/python3
"""Makes the game's music, effects and speech as Ogg Vorbis files in resources/audio.

    media/sound/make.py                      every clip
    media/sound/make.py music effects/beep   the clips whose names start with one of these

Needs the Debian packages python3-numpy, sox, vorbis-tools, abcmidi, fluidsynth, fluid-soundfont-gm,
espeak-ng, flite, festival and festvox-us-slt-hts.

The tunes are the .abc files beside this script. The narrator reads the hints of resources/Languages.xml;
the other spoken lines are in lines.txt.

To replace a clip with a recording, put it in recorded/ under the clip's name, for example
recorded/narration/es/tutorialpesar.wav (or .ogg, .flac): it is trimmed and levelled like the others.
A file put straight into resources/audio is left alone: only files that carry OWN_TAG are overwritten.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, replace
from functools import partial
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
RESOURCES = HERE.parent.parent / "resources"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
OWN_TAG = "MADE_BY=media/sound/make.py"
RATE = 44100


@dataclass(frozen=True)
class Kind:
    """How a kind of clip is finished. Levels are in dB below full scale."""

    loudness: float  # RMS of the clip's loudest stretch
    stretch: float  # that stretch's length in seconds
    ceiling: float  # highest peak
    channels: int = 1
    loops: bool = False


# The game plays every clip at full volume, so the balance is set here.
# The ceilings of speech, an effect, the music and the belt add up to less than full scale.
SPEECH = Kind(loudness=-15.5, stretch=0.3, ceiling=-6.5)
EFFECT = Kind(loudness=-21, stretch=0.05, ceiling=-11)
SOFT_EFFECT = replace(EFFECT, loudness=-25)
FOOTSTEP = replace(EFFECT, loudness=-29)
MUSIC = Kind(loudness=-30, stretch=3, ceiling=-17, channels=2, loops=True)
BELT = Kind(loudness=-36, stretch=1, ceiling=-24, loops=True)


# Tools and files


def run(*command, stdin=b""):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def read(path, channels, *sox_effects):
    """A sound file as an array with one row per sample and one column per channel."""
    raw = run("sox", "-v", 0.5, path, "-t", "f32", "-r", RATE, "-c", channels, "-", *sox_effects)
    return np.frombuffer(raw, np.float32).astype(float).reshape(-1, channels)


def write(path, sound):
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged clip the same byte for byte.
    ogg = run("oggenc", "--raw", "--raw-rate", RATE, "--raw-chan", sound.shape[1], "--quality", 4,
              "--serial", 1, "--comment", OWN_TAG, "-", stdin=pcm)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(ogg)


def may_write(path):
    return not path.exists() or OWN_TAG.encode() in path.read_bytes()


def recording_of(name):
    paths = (HERE / "recorded" / (name + suffix) for suffix in (".wav", ".ogg", ".flac"))
    return next((path for path in paths if path.exists()), None)


# Finishing


def samples(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def moving_average(values, width):
    """The mean of every run of `width` values."""
    sums = np.concatenate([[0], np.cumsum(values)])
    return (sums[width:] - sums[:-width]) / width


def trim(sound):
    """Cuts the silence off both ends and fades the cuts."""
    size = np.abs(sound).max(axis=1)
    start = np.flatnonzero(size > size.max() * amplitude(-36))[0]
    end = np.flatnonzero(size > size.max() * amplitude(-50))[-1]
    sound = sound[max(0, start - samples(0.003)):end + 1]
    index = np.arange(len(sound))
    fade = np.minimum(index / samples(0.0005), index[::-1] / samples(0.01)).clip(max=1)
    return sound * fade[:, None]


def limit(sound, ceiling):
    """Turns the sound down smoothly for a few milliseconds around each peak that passes the ceiling."""
    reach = samples(0.004)
    gain = ceiling / np.abs(sound).max(axis=1).clip(min=ceiling)
    windows = np.lib.stride_tricks.sliding_window_view(np.pad(gain, 2 * reach, "wrap"), 2 * reach + 1)
    return sound * moving_average(windows.min(axis=1), 2 * reach + 1)[:, None]


def finish(sound, kind):
    if not kind.loops:
        sound = trim(sound)
    width = samples(kind.stretch)
    power = moving_average(np.pad((sound ** 2).mean(axis=1), width), width).max()
    return limit(sound * amplitude(kind.loudness) / np.sqrt(power), amplitude(kind.ceiling))


def wrap(sound, period):
    """One period of the sound repeated for ever: what rings on past the end is heard under the start."""
    padded = np.pad(sound, ((0, -len(sound) % period), (0, 0)))
    return padded.reshape(-1, period, sound.shape[1]).sum(axis=0)


# Music


def tune_seconds(abc):
    beats_per_bar = int(re.search(r"^M:(\d+)/4$", abc, re.M)[1])
    beats_per_minute = int(re.search(r"^Q:1/4=(\d+)$", abc, re.M)[1])
    bars = re.split(r"^V:", abc, flags=re.M)[1].count("|")
    return bars * beats_per_bar * 60 / beats_per_minute


def tune(source):
    with tempfile.TemporaryDirectory() as folder:
        midi, wav = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        run("abc2midi", source, "-o", midi)
        run("fluidsynth", "-ni", "--chorus=0", "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6",
            "-r", RATE, "-O", "float", "-F", wav, SOUND_FONT, midi)
        sound = read(wav, 2, "highpass", 60)
    loop = wrap(sound, samples(tune_seconds(source.read_text(encoding="utf-8"))))
    # Start at the quietest sample just before the first beat, so that the first play has no click either.
    lead_in = 1 + np.abs(loop[::-1][:samples(0.02)]).max(axis=1).argmin()
    return np.roll(loop, lead_in, axis=0)


# Speech

LANGUAGES = ("es", "en")
NARRATOR = "f"
# Commands that read a text on their standard input and write the file named after them.
VOICES = {
    ("f", "es"): ["espeak-ng", "-v", "es+f3", "-s", 145, "-a", 70, "-w"],
    ("m", "es"): ["espeak-ng", "-v", "es+m3", "-s", 145, "-a", 70, "-w"],
    ("f", "en"): ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)",
                  "-eval", """(set! hts_engine_params (cons '("-r" 0.8) hts_engine_params))""", "-o"],
    ("m", "en"): ["flite", "-voice", "rms", "-f", "/dev/stdin", "-o"],
}


def speech(sex, language, text):
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder, "speech.wav")
        run(*VOICES[sex, language], wav, stdin=f"{text}\n".encode())
        return read(wav, 1, "highpass", 80)


def spoken_lines():
    """Yields (kind, name, language, text) for every line of lines.txt and every hint."""
    for line in (HERE / "lines.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            kind, name, *texts = (cell.strip() for cell in line.split("|"))
            for language, text in zip(LANGUAGES, texts, strict=True):
                yield kind, name, language, text
    texts = ElementTree.parse(RESOURCES / "Languages.xml")
    for language in LANGUAGES:
        for entry in texts.findall(f"language[@name='{language}']/entry"):
            if re.fullmatch("tutorial.+", entry.get("tag")):
                yield "narration", entry.get("tag"), language, entry.text


# What the effects are made of. Times are in seconds, pitches in hertz.


def clock(length):
    return np.arange(samples(length)) / RATE


def shaped(sound, *levels):
    """The sound with a volume that passes through the given levels, evenly spread over its length."""
    return sound * np.interp(np.linspace(0, 1, len(sound)), np.linspace(0, 1, len(levels)), levels)


def struck(sound):
    """The sound with a sharp start, dying away over its length."""
    return sound * np.exp(np.linspace(0, -7, len(sound))) * (np.arange(len(sound)) / samples(0.001)).clip(max=1)


def tone(length, start, end=None, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(np.geomspace(start, end or start, samples(length))) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(length, low, high):
    """Noise between two pitches, about as loud as a tone. It repeats without a seam."""
    count = samples(length)
    pitch = np.fft.rfftfreq(count, 1 / RATE).clip(min=1)
    band = 1 / np.sqrt((1 + (low / pitch) ** 6) * (1 + (pitch / high) ** 6))
    white = np.random.default_rng([count, low, high]).standard_normal(count)
    sound = np.fft.irfft(np.fft.rfft(white) * band, count)
    return 0.5 * sound / sound.std()


def mix(*layers):
    """Adds up layers of (start, level, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start):samples(start) + len(sound)] += level * sound
    return total


def ring(length, *pitches):
    """A struck body. Each further pitch is weaker and dies sooner."""
    return mix(*((0, 1 / rank, struck(tone(length / rank ** 0.5, pitch))) for rank, pitch in enumerate(pitches, 1)))


def knock(length, pitch):
    """A tap on wood or hard plastic."""
    return mix((0, 1, ring(length, pitch, 2.3 * pitch, 3.9 * pitch)), (0, 0.5, struck(noise(0.02, pitch, 6 * pitch))))


def rustle(length):
    """A thin bag crinkling."""
    crinkles = np.random.default_rng(samples(length)).random(round(length * 160)) ** 3
    return shaped(shaped(noise(length, 1500, 6500), *(crinkles + 0.1)), 0.6, 1, 0.7, 0.4, 0)


def rollers(length):
    """A drawer running on its rails."""
    return shaped(noise(length, 350, 2200) * (1 + 0.5 * tone(length, 35, 60)), 0.3, 0.8, 1, 1, 0.5)


def coins():
    clinks = ((0, 1, 3300), (0.04, 0.7, 4150), (0.07, 0.8, 3700), (0.13, 0.4, 4500), (0.18, 0.25, 3500))
    return mix(*((start, level, ring(0.16, pitch, 1.7 * pitch)) for start, level, pitch in clinks))


# Effects


def key_press():
    return mix((0, 1, knock(0.09, 720)), (0.055, 0.25, knock(0.04, 1150)))


def scale_pan():
    return mix((0, 1, knock(0.16, 230)), (0.005, 0.5, ring(0.5, 610, 1045, 1730, 2590)), (0, 0.25, rustle(0.14)))


def printer():
    motor = tone(0.18, 410, harmonics=(0.5, 0.6, 0.7, 0.4, 0.4, 0.2, 0.15))
    head = (motor + noise(0.18, 1800, 5000)) * (0.6 + 0.4 * tone(0.18, 55))
    feed = tone(0.06, 560, 680, harmonics=(1, 0.5, 0.4))
    return mix((0, 1, shaped(head, 0.7, 1, 1, 1, 1, 1, 1, 0)), (0.19, 0.6, shaped(feed, 0, 1, 1, 0)))


def sticker():
    peel = shaped(noise(0.1, 2000, 6000) * (1 + 0.8 * tone(0.1, 90, 220)), 0.4, 0.7, 1, 0)
    pat = struck(noise(0.09, 400, 2500)) + struck(tone(0.09, 420, 260))
    return mix((0, 0.2, peel), (0.1, 1, pat))


def scanner_beep():
    return shaped(tone(0.13, 1568, harmonics=(1, 0.08, 0.1)), 0, *[1] * 20, 0.5, 0)


def scanner_lifted():
    return mix((0, 0.8, knock(0.06, 560)), (0.02, 0.3, shaped(noise(0.12, 900, 3500), 1, 0.6, 0)),
               (0.04, 0.5, shaped(tone(0.13, 480, 960), 0, 1, 0.7, 0)))


def scanner_docked():
    return mix((0, 0.6, knock(0.06, 640)), (0.06, 1, knock(0.15, 340)))


def bag_lifted():
    return mix((0, 1, rustle(0.26)), (0, 0.3, shaped(tone(0.1, 330, 620), 0, 1, 0.5, 0)))


def bag_dropped():
    return mix((0, 1, struck(tone(0.18, 300, 150))), (0, 0.6, struck(noise(0.1, 200, 1100))),
               (0.08, 0.35, struck(tone(0.12, 340, 200))), (0, 0.45, rustle(0.22)))


def drawer_opened():
    return mix((0, 0.9, knock(0.07, 520)), (0.03, 0.25, rollers(0.27)), (0.08, 0.8, ring(1.2, 2093, 2099, 4390, 5650)),
               (0.3, 0.8, knock(0.14, 260)), (0.31, 0.25, coins()))


def drawer_closed():
    return mix((0, 0.22, rollers(0.2)), (0.19, 1, knock(0.22, 210)), (0.215, 0.5, knock(0.05, 950)),
               (0.21, 0.2, coins()))


def footstep():
    heel = struck(noise(0.1, 150, 900)) + 0.7 * struck(tone(0.1, 210, 130))
    return mix((0, 1, heel), (0.05, 0.25, struck(noise(0.09, 400, 1800))))


def swoosh():
    bands = ((0, 0.6, 300), (0.06, 0.9, 600), (0.12, 1, 1200), (0.18, 0.5, 2400))
    return mix(*((start, level, shaped(noise(0.3, low, 2 * low), 0.1, 0.7, 1, 0.5, 0.15, 0))
                 for start, level, low in bands))


def belt():
    """A motor's hum and rumbling rollers. Everything in it fits a whole number of times into the loop."""
    length = 3
    hum = tone(length, 98, harmonics=(0.6, 1, 0.5, 0.35, 0.15))
    rumble = noise(length, 150, 900) * (1 + 0.25 * tone(length, 4))
    joints = mix(*((0.2 + 0.5 * joint, 1, struck(noise(0.08, 300, 1400 + 100 * joint))) for joint in range(6)))
    return mix((0, 0.35, hum), (0, 0.8, rumble), (0, 0.8, joints))


EFFECTS = {
    "press": (SOFT_EFFECT, key_press),
    "bascula": (EFFECT, scale_pan),
    "printer": (SOFT_EFFECT, printer),
    "sticker": (EFFECT, sticker),
    "beep": (EFFECT, scanner_beep),
    "pistola_out": (SOFT_EFFECT, scanner_lifted),
    "pistola_in": (SOFT_EFFECT, scanner_docked),
    "itemcoger": (SOFT_EFFECT, bag_lifted),
    "itemdejar": (EFFECT, bag_dropped),
    "opencash": (EFFECT, drawer_opened),
    "opencash_cerrar": (EFFECT, drawer_closed),
    "footstep": (FOOTSTEP, footstep),
    "swoosh": (SOFT_EFFECT, swoosh),
    "cinta": (BELT, belt),
}


def clips():
    """Yields (name, kind, function that synthesises it) for every clip."""
    for source in sorted(HERE.glob("*.abc")):
        yield f"music/{source.stem}", MUSIC, partial(tune, source)
    for name, (kind, synthesise) in EFFECTS.items():
        yield f"effects/{name}", kind, synthesise
    for kind, name, language, text in spoken_lines():
        if kind == "narration":
            yield f"narration/{language}/{name}", SPEECH, partial(speech, NARRATOR, language, text)
        else:
            for sex in "fm":
                yield f"effects/{sex}_{language}_{name}", SPEECH, partial(speech, sex, language, text)


def main(prefixes):
    chosen = [clip for clip in clips() if not prefixes or clip[0].startswith(prefixes)]
    if not chosen:
        sys.exit(__doc__)
    for name, kind, synthesise in chosen:
        path = RESOURCES / "audio" / f"{name}.ogg"
        if not may_write(path):
            print(f"{name}: kept, as this script did not make it")
            continue
        recording = recording_of(name)
        sound = read(recording, kind.channels) if recording else synthesise().reshape(-1, kind.channels)
        sound = finish(sound, kind)
        write(path, sound)
        print(f"{name}: {len(sound) / RATE:.2f} s{', recorded' if recording else ''}")


if __name__ == "__main__":
    main(tuple(sys.argv[1:]))
