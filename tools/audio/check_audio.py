"""Checks the game's sound files: every Ogg passes ogginfo and decodes to a clean,
unclipped signal of a sensible length; looped ones join without a jump; the MIDI
file parses and ends on a bar line with every note released.

usage: check_audio.py [DATA_DIR] [--report]     (default data/; exit 1 on a fault)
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
import tunes  # noqa: E402

PEAK_LIMIT = 0.995        # decoded peak; at 1.0 the encoder's overshoot has clipped
DC_LIMIT = 0.01           # mean over the whole file
EFFECT_SECONDS = (0.1, 3.0)
MUSIC_SECONDS = (30.0, 65.0)
SEAM_FACTOR = 4.0         # loop jump allowed, in units of the typical sample step


def decode(path, tmp):
    wav_path = os.path.join(tmp, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", wav_path, path], check=True)
    with wave.open(wav_path, "rb") as w:
        rate = w.getframerate()
        channels = w.getnchannels()
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
    return pcm.reshape(-1, channels).mean(axis=1), rate


def ogginfo_faults(path):
    run = subprocess.run(["ogginfo", path], capture_output=True, text=True)
    text = run.stdout + run.stderr
    bad = [line for line in text.splitlines() if "WARNING" in line or "ERROR" in line.upper()]
    if run.returncode != 0:
        bad.append(f"ogginfo exit status {run.returncode}")
    return bad


def check_ogg(path, seconds_range, looped, tmp, report):
    if not os.path.isfile(path):
        return [f"{path}: missing"]
    faults = [f"{path}: {line}" for line in ogginfo_faults(path)]
    signal, rate = decode(path, tmp)
    duration = len(signal) / rate
    peak = float(np.max(np.abs(signal)))
    dc = float(np.mean(signal))
    rms = float(np.sqrt(np.mean(signal ** 2)))
    step = float(np.percentile(np.abs(np.diff(signal)), 99)) + 1e-4
    seam = abs(float(signal[0] - signal[-1]))
    if rate != 44100:
        faults.append(f"{path}: sample rate {rate}")
    if not seconds_range[0] <= duration <= seconds_range[1]:
        faults.append(f"{path}: {duration:.2f} s long, expected {seconds_range}")
    if peak > PEAK_LIMIT:
        faults.append(f"{path}: peak {peak:.3f} clips")
    if abs(dc) > DC_LIMIT:
        faults.append(f"{path}: DC offset {dc:.4f}")
    if looped and seam > SEAM_FACTOR * step:
        faults.append(f"{path}: loop seam jumps {seam:.4f} (typical step {step:.4f})")
    if not looped:
        edge = max(abs(signal[0]), abs(signal[-1]))
        if edge > 0.02:
            faults.append(f"{path}: starts or ends at level {edge:.3f} (click)")
    if report:
        print(f"{os.path.basename(path):28s} {duration:6.2f} s  peak {peak:5.3f}  "
              f"rms {rms:5.3f}  dc {dc:+.4f}  seam {seam:.4f}/{step:.4f}")
    return faults


def check_midi(path, tune, report):
    if not os.path.isfile(path):
        return [f"{path}: missing"]
    try:
        fmt, division, tracks = midi.read_midi(path)
    except (ValueError, IndexError) as error:
        return [f"{path}: does not parse: {error}"]
    faults = []
    expected_end = tune["beats"] * len(tune["chords"]) * division
    notes = programs = 0
    for number, track in enumerate(tracks):
        sounding = {}
        for tick, status, data in track:
            kind = status & 0xF0
            if kind == 0x90 and data[1] > 0:
                sounding[(status & 0x0F, data[0])] = tick
                notes += 1
            elif kind == 0x80 or (kind == 0x90 and data[1] == 0):
                sounding.pop((status & 0x0F, data[0]), None)
            elif kind == 0xC0:
                programs += 1
        if sounding:
            faults.append(f"{path}: track {number} leaves {len(sounding)} notes on")
        if track[-1][2][:1] != b"\x2f" or track[-1][0] != expected_end:
            faults.append(f"{path}: track {number} does not end at tick {expected_end}")
    if fmt not in (0, 1):
        faults.append(f"{path}: format {fmt}")
    if notes == 0 or programs == 0:
        faults.append(f"{path}: {notes} notes, {programs} program changes")
    if report:
        print(f"{os.path.basename(path):28s} format {fmt}, {len(tracks)} tracks, {notes} notes, "
              f"{expected_end / division / tune['beats']:.0f} bars")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default="data")
    parser.add_argument("--report", action="store_true", help="print the measures of every file")
    args = parser.parse_args()
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for _, name, _, _ in effects.EFFECTS:
            faults += check_ogg(os.path.join(args.data_dir, "se", name), EFFECT_SECONDS,
                                name in effects.LOOPED, tmp, args.report)
        for _, name, _, _ in tunes.TRACKS:
            faults += check_ogg(os.path.join(args.data_dir, "sound", name), MUSIC_SECONDS,
                                True, tmp, args.report)
    _, name, _, tune = tunes.MIDI_TRACK
    faults += check_midi(os.path.join(args.data_dir, "sound", name), tune, args.report)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
