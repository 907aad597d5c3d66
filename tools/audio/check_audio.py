"""Checks the game's sound files: every Ogg passes ogginfo and decodes to a clean,
unclipped signal of a sensible length; looped ones join without a jump; the MIDI
file parses, sets its instruments and ends on a bar line with every note released.

usage: check_audio.py [DATA_DIR] [--report]     (default data/; exit 1 on a fault)

Needs only vorbis-tools (ogginfo, oggdec) and Python's standard library, so the
tests can run it where the generators' packages are not installed.
"""
import argparse
import array
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import midi  # noqa: E402

EFFECTS = [
    "skill_fire.ogg", "skill_flame.ogg", "skill_storm.ogg", "dog.ogg", "skill_slasher1.ogg",
    "skill_ice.ogg", "slash.ogg", "skill_evileye.ogg", "skill_sword.ogg", "skill_wrath.ogg",
    "skill_red.ogg", "skill_green.ogg", "cast.ogg", "cast_storm.ogg", "kick.ogg",
    "damage3.ogg", "damage2.ogg", "korobu.ogg", "seal.ogg", "break.ogg", "book.ogg",
    "drink.ogg", "bottle.ogg", "mapchange.ogg", "switch.ogg", "glass.ogg", "warp.ogg",
    "bubble_enemy.ogg", "bubble_player.ogg", "candle.ogg", "rose.ogg", "down.ogg",
    "korobu2.ogg", "get.ogg", "damage.ogg",
]
LOOPED_EFFECTS = {"skill_slasher1.ogg"}  # played as a loop by the blade attack
MUSIC = ["n44_cat.ogg", "polon.ogg", "boss.ogg", "ayatsuri.ogg", "shinobiashi.ogg",
         "oneesama.ogg", "fairy2.ogg", "n29.ogg", "fairy.ogg"]
MIDI_FILE = "Halvern_kushikospost_mi.mid"

PEAK_LIMIT = 0.995        # decoded peak; at 1.0 the encoder's overshoot has clipped
DC_LIMIT = 0.01           # mean over the whole file
EDGE_LIMIT = 0.02         # first and last sample of a one-shot effect
EFFECT_SECONDS = (0.1, 3.0)
MUSIC_SECONDS = (30.0, 65.0)
SEAM_FACTOR = 8.0         # loop jump allowed, in units of the mean sample step


def decode(path, tmp):
    wav_path = os.path.join(tmp, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", wav_path, path], check=True)
    with wave.open(wav_path, "rb") as w:
        rate, channels = w.getframerate(), w.getnchannels()
        pcm = array.array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm[::channels], rate


def ogginfo_faults(path):
    run = subprocess.run(["ogginfo", path], capture_output=True, text=True)
    bad = [line for line in (run.stdout + run.stderr).splitlines()
           if "WARNING" in line or "ERROR" in line.upper()]
    if run.returncode != 0:
        bad.append(f"ogginfo exit status {run.returncode}")
    return bad


def measures(pcm, rate):
    full = 32768.0
    n = len(pcm)
    step = sum(map(abs, map(int.__sub__, pcm[1:], pcm[:-1]))) / max(n - 1, 1) / full
    return {
        "seconds": n / rate,
        "peak": max(max(pcm), -min(pcm)) / full,
        "dc": sum(pcm) / n / full,
        "rms": (sum(v * v for v in pcm) / n) ** 0.5 / full,
        "step": step + 1e-4,
        "seam": abs(pcm[0] - pcm[-1]) / full,
        "edge": max(abs(pcm[0]), abs(pcm[-1])) / full,
    }


def check_ogg(path, seconds_range, looped, tmp, report):
    if not os.path.isfile(path):
        return [f"{path}: missing"]
    faults = [f"{path}: {line}" for line in ogginfo_faults(path)]
    pcm, rate = decode(path, tmp)
    if len(pcm) < 2:
        return faults + [f"{path}: decodes to nothing"]
    m = measures(pcm, rate)
    if rate != 44100:
        faults.append(f"{path}: sample rate {rate}")
    if not seconds_range[0] <= m["seconds"] <= seconds_range[1]:
        faults.append(f"{path}: {m['seconds']:.2f} s long, expected {seconds_range}")
    if m["peak"] > PEAK_LIMIT:
        faults.append(f"{path}: peak {m['peak']:.3f} clips")
    if abs(m["dc"]) > DC_LIMIT:
        faults.append(f"{path}: DC offset {m['dc']:.4f}")
    if looped and m["seam"] > SEAM_FACTOR * m["step"]:
        faults.append(f"{path}: loop seam jumps {m['seam']:.4f} (mean step {m['step']:.4f})")
    if not looped and m["edge"] > EDGE_LIMIT:
        faults.append(f"{path}: starts or ends at level {m['edge']:.3f} (click)")
    if report:
        print(f"{os.path.basename(path):28s} {m['seconds']:6.2f} s  peak {m['peak']:5.3f}  "
              f"rms {m['rms']:5.3f}  dc {m['dc']:+.4f}  seam {m['seam']:.4f}/{m['step']:.4f}")
    return faults


def check_midi(path, report):
    if not os.path.isfile(path):
        return [f"{path}: missing"]
    try:
        fmt, division, tracks = midi.read_midi(path)
    except (ValueError, IndexError) as error:
        return [f"{path}: does not parse: {error}"]
    faults = []
    if fmt not in (0, 1) or not tracks:
        return [f"{path}: format {fmt}, {len(tracks)} tracks"]
    beats_per_bar = 4
    for tick, status, data in tracks[0]:
        if status == 0xFF and data[0] == 0x58:
            beats_per_bar = data[1]
    bar = beats_per_bar * division
    end = tracks[0][-1][0]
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
        if track[-1][0] != end:
            faults.append(f"{path}: track {number} ends at tick {track[-1][0]}, not {end}")
    if end == 0 or end % bar:
        faults.append(f"{path}: the loop ({end} ticks) is not a whole number of bars")
    if notes == 0 or programs == 0:
        faults.append(f"{path}: {notes} notes, {programs} program changes")
    if report:
        print(f"{os.path.basename(path):28s} format {fmt}, {len(tracks)} tracks, {notes} notes, "
              f"{end / bar:.0f} bars")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", default="data")
    parser.add_argument("--report", action="store_true", help="print the measures of every file")
    args = parser.parse_args()
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for name in EFFECTS:
            faults += check_ogg(os.path.join(args.data_dir, "se", name), EFFECT_SECONDS,
                                name in LOOPED_EFFECTS, tmp, args.report)
        for name in MUSIC:
            faults += check_ogg(os.path.join(args.data_dir, "sound", name), MUSIC_SECONDS,
                                True, tmp, args.report)
    faults += check_midi(os.path.join(args.data_dir, "sound", MIDI_FILE), args.report)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
