"""Generates every sound effect and tune of the game into OUTDIR/se and OUTDIR/sound.

usage: make_audio.py OUTDIR [--only NAME ...] [--keep-wav DIR]

The same inputs give the same bytes: every random source is seeded per file and
each Ogg stream gets a fixed serial number; oggenc adds no date.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import midi  # noqa: E402
import music  # noqa: E402
import tunes  # noqa: E402
from synth import SR, edge_fades, normalise, remove_dc, samples  # noqa: E402

EFFECT_SERIAL_BASE = 1000
MUSIC_SERIAL_BASE = 2000
EFFECT_QUALITY = "3"
MUSIC_QUALITY = "2"


def write_wav(path, signal):
    pcm = np.clip(np.round(signal * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def encode(wav_path, ogg_path, serial, quality):
    subprocess.run(["oggenc", "-Q", "-q", quality, "-s", str(serial), "-o", ogg_path, wav_path],
                   check=True)


def make_effect(number, name, volume, recipe, out_dir, work_dir):
    rng = np.random.default_rng(7000 + number)
    signal = recipe(rng)
    if name in effects.LOOPED:
        signal = remove_dc(signal, circular=True)
    else:
        # A few milliseconds of silence first keep the codec's pre-echo of a sharp
        # attack from turning into a click at the very first sample.
        lead_in = np.zeros(samples(0.008))
        signal = np.concatenate([lead_in, edge_fades(remove_dc(signal))])
    signal = normalise(signal, effects.master_peak(volume))
    wav_path = os.path.join(work_dir, name.replace(".ogg", ".wav"))
    write_wav(wav_path, signal)
    encode(wav_path, os.path.join(out_dir, "se", name), EFFECT_SERIAL_BASE + number, EFFECT_QUALITY)


def make_tune(track, name, volume, tune, out_dir, work_dir):
    rng = np.random.default_rng(9000 + track)
    signal = tunes.master(music.render(tune, rng), volume)
    wav_path = os.path.join(work_dir, name.replace(".ogg", ".wav"))
    write_wav(wav_path, signal)
    encode(wav_path, os.path.join(out_dir, "sound", name), MUSIC_SERIAL_BASE + track, MUSIC_QUALITY)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", help="the data folder to write into (se/ and sound/ are made)")
    parser.add_argument("--only", nargs="*", default=None,
                        help="file names to make (default: all)")
    parser.add_argument("--keep-wav", default=None, help="also keep the WAV masters here")
    args = parser.parse_args()

    os.makedirs(os.path.join(args.out_dir, "se"), exist_ok=True)
    os.makedirs(os.path.join(args.out_dir, "sound"), exist_ok=True)
    wanted = (lambda n: True) if args.only is None else (lambda n: n in args.only)

    with tempfile.TemporaryDirectory() as tmp:
        work_dir = args.keep_wav or tmp
        os.makedirs(work_dir, exist_ok=True)
        for number, name, volume, recipe in effects.EFFECTS:
            if wanted(name):
                make_effect(number, name, volume, recipe, args.out_dir, work_dir)
        for track, name, volume, tune in tunes.TRACKS:
            if wanted(name):
                make_tune(track, name, volume, tune, args.out_dir, work_dir)
        track, name, volume, tune = tunes.MIDI_TRACK
        if wanted(name):
            midi.write_midi(tune, os.path.join(args.out_dir, "sound", name))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except music.ScriptError as error:
        print(f"make_audio: {error}", file=sys.stderr)
        sys.exit(1)
