"""Proves that check_audio.py finds the faults it is meant to find: each case
encodes a small damaged signal (or writes a damaged MIDI file) and expects
exactly the named fault. Needs only vorbis-tools and the standard library.

usage: check_audio_selftest.py     (exit 1 if a fault goes unnoticed)
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_audio  # noqa: E402

RATE = 44100


def tone(seconds, level=0.5, freq=440.0, offset=0.0, fade=True, phase=0.0):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        env = min(1.0, i / 441.0, (n - 1 - i) / 441.0) if fade else 1.0
        out.append(offset + level * env * math.sin(2 * math.pi * freq * i / RATE + phase))
    return out


def encode(values, tmp, name):
    wav_path = os.path.join(tmp, name + ".wav")
    pcm = array.array("h", (max(-32768, min(32767, int(round(v * 32767)))) for v in values))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(wav_path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    ogg_path = os.path.join(tmp, name + ".ogg")
    subprocess.run(["oggenc", "-Q", "-q", "3", "-s", "1", "-o", ogg_path, wav_path], check=True)
    return ogg_path


# (name, signal, looped, the fault text expected, or None for a clean file)
def ogg_cases():
    one_period = RATE  # exactly 441 periods of 441 Hz
    loop_clean = [0.4 * math.sin(2 * math.pi * 441 * i / RATE) for i in range(one_period)]
    loop_jump = [0.4 * math.sin(2 * math.pi * 441 * i / RATE) for i in range(one_period - 25)]
    clipped = [max(-1.0, min(1.0, 1.6 * math.sin(2 * math.pi * 220 * i / RATE))) for i in range(RATE)]
    return [
        ("clean", tone(0.5), False, None),
        ("clean_loop", loop_clean, True, None),
        ("clipped", clipped, False, "clips"),
        ("offset", tone(0.5, level=0.3, offset=0.2), False, "DC offset"),
        ("hard_start", tone(0.5, fade=False, phase=math.pi / 2), False, "click"),
        ("loop_jump", loop_jump, True, "loop seam"),
        ("too_short", tone(0.05), False, "s long"),
    ]


def midi_cases(tmp):
    good = bytes.fromhex("4d546864000000060001000101e0")
    header = b"MTrk"
    events = (bytes.fromhex("00ff580404021808") + bytes.fromhex("00c000") +
              bytes.fromhex("00903c64") + bytes.fromhex("8f00803c00") +
              bytes.fromhex("00ff2f00"))
    note_on_forever = (bytes.fromhex("00ff580404021808") + bytes.fromhex("00c000") +
                       bytes.fromhex("00903c64") + bytes.fromhex("8f00ff2f00"))
    half_bar = (bytes.fromhex("00ff580404021808") + bytes.fromhex("00c000") +
                bytes.fromhex("00903c64") + bytes.fromhex("8700803c00") + bytes.fromhex("00ff2f00"))

    def track(body):
        return header + len(body).to_bytes(4, "big") + body

    cases = [
        ("good.mid", good + track(events), None),
        ("truncated.mid", (good + track(events))[:-3], "does not parse"),
        ("hanging.mid", good + track(note_on_forever), "notes on"),
        ("half_bar.mid", good + track(half_bar), "whole number of bars"),
    ]
    out = []
    for name, data, expected in cases:
        path = os.path.join(tmp, name)
        with open(path, "wb") as f:
            f.write(data)
        out.append((name, path, expected))
    return out


def verdict(name, faults, expected):
    if expected is None:
        if faults:
            return f"{name}: clean file reported as faulty: {faults}"
    elif not any(expected in fault for fault in faults):
        return f"{name}: fault '{expected}' not found (got {faults})"
    return None


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, signal, looped, expected in ogg_cases():
            path = encode(signal, tmp, name)
            seconds = (0.1, 3.0)
            faults = check_audio.check_ogg(path, seconds, looped, tmp, False)
            failures.append(verdict(name, faults, expected))
        for name, path, expected in midi_cases(tmp):
            failures.append(verdict(name, check_audio.check_midi(path, False), expected))
    failures = [f for f in failures if f]
    for failure in failures:
        print(failure, file=sys.stderr)
    if not failures:
        print("check_audio finds every planted fault")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
