"""Writes a tune as a Standard MIDI File (format 1) and reads one back for checks."""
import struct
from fractions import Fraction

TICKS_PER_BEAT = 480


def var_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def track_bytes(timed, end_tick):
    """timed: (tick, order, message bytes); order puts note-offs before note-ons."""
    body = bytearray()
    now = 0
    for tick, _, message in sorted(timed, key=lambda e: (e[0], e[1])):
        body += var_length(tick - now) + message
        now = tick
    body += var_length(end_tick - now) + b"\xff\x2f\x00"
    return chunk(b"MTrk", bytes(body))


def write_midi(tune, path):
    from music import events  # the reader below must work without numpy

    total_beats = tune["beats"] * len(tune["chords"])
    end_tick = int(total_beats * TICKS_PER_BEAT)
    tempo = int(round(60_000_000 / tune["bpm"]))
    denominator_power = 2  # quarter-note beats
    conductor = [
        (0, 0, b"\xff\x03" + var_length(len(tune["name"])) + tune["name"].encode("ascii")),
        (0, 1, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, 2, bytes([0xFF, 0x58, 0x04, tune["beats"], denominator_power, 24, 8])),
    ]
    tracks = [track_bytes(conductor, end_tick)]
    by_voice = {}
    for beat, length, key, velocity, voice in events(tune):
        by_voice.setdefault(voice["name"], (voice, []))[1].append((beat, length, key, velocity))
    for name, (voice, notes) in by_voice.items():
        channel = voice["channel"]
        timed = [(0, 0, b"\xff\x03" + var_length(len(name)) + name.encode("ascii"))]
        if channel != 9:
            timed.append((0, 1, bytes([0xC0 | channel, voice["program"]])))
        base_velocity = min(127, int(40 + 170 * voice["level"]))
        for beat, length, key, velocity in notes:
            on = int(beat * TICKS_PER_BEAT)
            held = length * Fraction(9, 10) if channel != 9 else Fraction(1, 8)
            off = min(end_tick, int((beat + held) * TICKS_PER_BEAT))
            vel = max(1, min(127, int(base_velocity * velocity)))
            timed.append((on, 3, bytes([0x90 | channel, key, vel])))
            timed.append((off, 2, bytes([0x80 | channel, key, 0])))
        tracks.append(track_bytes(timed, end_tick))
    header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TICKS_PER_BEAT))
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))


def read_midi(path):
    """Parses a Standard MIDI File strictly. Returns (format, division, tracks), each
    track a list of (absolute tick, status, data bytes). Raises ValueError on damage."""
    data = open(path, "rb").read()
    if data[:4] != b"MThd" or struct.unpack(">I", data[4:8])[0] != 6:
        raise ValueError("no MThd header")
    fmt, count, division = struct.unpack(">HHH", data[8:14])
    pos = 14
    tracks = []
    for _ in range(count):
        if data[pos:pos + 4] != b"MTrk":
            raise ValueError(f"no MTrk at byte {pos}")
        size = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if len(body) != size:
            raise ValueError("track runs past the end of the file")
        pos += 8 + size
        tracks.append(parse_track(body))
    if pos != len(data):
        raise ValueError("bytes after the last track")
    return fmt, division, tracks


def parse_track(body):
    i = 0
    tick = 0
    status = None
    out = []

    def read_var():
        nonlocal i
        value = 0
        for _ in range(4):
            byte = body[i]
            i += 1
            value = (value << 7) | (byte & 0x7F)
            if not byte & 0x80:
                return value
        raise ValueError("variable-length number too long")

    while i < len(body):
        tick += read_var()
        if body[i] & 0x80:
            status = body[i]
            i += 1
        elif status is None:
            raise ValueError("running status with no status")
        if status == 0xFF:
            kind = body[i]
            i += 1
            size = read_var()
            out.append((tick, 0xFF, bytes([kind]) + body[i:i + size]))
            i += size
            if kind == 0x2F:
                if i != len(body):
                    raise ValueError("events after end of track")
                return out
        elif status in (0xF0, 0xF7):
            size = read_var()
            i += size
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            out.append((tick, status, body[i:i + size]))
            i += size
    raise ValueError("track has no end-of-track event")
