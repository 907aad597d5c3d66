"""The note-script sequencer and the instruments the tunes are played with.

A tune (see tunes.py) is a tempo, a metre, one chord per bar (or two, split by a
comma) and a list of voices. A voice is either written out note by note
("A5:1.5 G5:0.5 | ..."; bars are checked to add up), or a one-bar pattern over
the chords ("b:1 c:1 c:1" = bass root, then the whole chord twice; digits pick
chord tones upward from the voice's octave, b and f
are the chord's bass note and the fifth above it), or a drum pattern (one character a
step: k kick, s snare, h hat, o open hat, t tick, b triangle, . rest).

`events` turns a tune into note events (beat, length, MIDI key, velocity, voice);
`render` plays them into a loop whose last notes ring over into its start.
"""
import math
from fractions import Fraction

import numpy as np

from synth import (SR, additive, attack_decay, band, circular_reverb, decay, fade_tail, noise,
                   remove_dc, samples, sine, sweep, times)

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "aug": (0, 4, 8),
}

DRUM_KEYS = {"k": 36, "s": 38, "h": 42, "o": 46, "t": 76, "b": 81}


class ScriptError(ValueError):
    pass


def key_of(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    letter = name[0].upper()
    if letter not in NOTE_OFFSETS:
        raise ScriptError(f"bad note name {name!r}")
    rest = name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise ScriptError(f"bad octave in note {name!r}") from None
    return 12 * (octave + 1) + NOTE_OFFSETS[letter] + shift


def parse_chord(symbol):
    """'Am' -> (root pitch class, intervals, bass pitch class)."""
    main, _, bass = symbol.partition("/")
    root_len = 2 if len(main) > 1 and main[1] in "#b" else 1
    root = key_of(main[:root_len] + "0") % 12
    quality = main[root_len:]
    if quality not in CHORD_SHAPES:
        raise ScriptError(f"unknown chord quality in {symbol!r}")
    bass_pc = key_of(bass + "0") % 12 if bass else root
    return root, CHORD_SHAPES[quality], bass_pc


def parse_length(text):
    return Fraction(text)


def chord_at(tune, beat):
    bar = int(beat // tune["beats"])
    symbols = tune["chords"][bar % len(tune["chords"])].split(",")
    within = beat - bar * tune["beats"]
    part = int(within * len(symbols) // tune["beats"])
    return parse_chord(symbols[part].strip())


def chord_tones(chord, octave):
    root, shape, _ = chord
    base = 12 * (octave + 1) + root
    return [base + i for i in shape]


def written_notes(voice, tune):
    """Events of a voice written note by note; the script repeats to fill the tune."""
    beats = tune["beats"]
    out = []
    position = Fraction(0)
    for bar_no, bar in enumerate(voice["notes"].split("|")):
        bar_start = position
        for token in bar.split():
            what, _, length_text = token.partition(":")
            if not length_text:
                raise ScriptError(f"{tune['name']}: token {token!r} has no length")
            length = parse_length(length_text)
            velocity = 1.0
            if what.endswith("!"):
                what, velocity = what[:-1], 1.25
            if what != "r":
                for name in what.split("+"):
                    out.append((position, length, key_of(name), velocity))
            position += length
        if position - bar_start != beats:
            raise ScriptError(f"{tune['name']}/{voice['name']}: bar {bar_no + 1} "
                              f"has {position - bar_start} beats, not {beats}")
    total = Fraction(beats * len(tune["chords"]))
    if total % position:
        raise ScriptError(f"{tune['name']}/{voice['name']}: {position} beats do not "
                          f"divide the tune's {total}")
    repeated = []
    for copy in range(int(total / position)):
        repeated += [(b + copy * position, l, k, v) for (b, l, k, v) in out]
    return repeated


def pattern_notes(voice, tune):
    """Events of a one-bar pattern played over every bar's chord."""
    beats = tune["beats"]
    tokens = voice["pattern"].split()
    out = []
    for bar in range(len(tune["chords"])):
        position = Fraction(bar * beats)
        for token in tokens:
            what, _, length_text = token.partition(":")
            length = parse_length(length_text)
            chord = chord_at(tune, position)
            tones = chord_tones(chord, voice["octave"])
            if what == "c":
                keys = tones
            elif what == "b":
                keys = [12 * (voice["octave"] + 1) + chord[2]]
            elif what == "f":
                keys = [12 * (voice["octave"] + 1) + chord[2] + 7]
            elif what == "r":
                keys = []
            else:
                index = int(what)
                keys = [tones[index % len(tones)] + 12 * (index // len(tones))]
            for key in keys:
                out.append((position, length, key, 1.0))
            position += length
        if position != (bar + 1) * beats:
            raise ScriptError(f"{tune['name']}/{voice['name']}: pattern is not one bar")
    return out


def drum_notes(voice, tune):
    beats = tune["beats"]
    bars = voice["drums"]
    out = []
    for bar in range(len(tune["chords"])):
        steps = bars[bar % len(bars)]
        step_len = Fraction(beats, len(steps))
        for i, ch in enumerate(steps):
            if ch == ".":
                continue
            if ch not in DRUM_KEYS:
                raise ScriptError(f"{tune['name']}: unknown drum {ch!r}")
            accent = 1.0 if i % (len(steps) // beats or 1) == 0 else 0.7
            out.append((bar * beats + i * step_len, step_len, DRUM_KEYS[ch], accent))
    return out


def events(tune):
    """All note events of a tune: (beat, length in beats, key, velocity, voice)."""
    result = []
    for voice in tune["voices"]:
        if "notes" in voice:
            notes = written_notes(voice, tune)
        elif "pattern" in voice:
            notes = pattern_notes(voice, tune)
        else:
            notes = drum_notes(voice, tune)
        result += [(b, l, k, v, voice) for (b, l, k, v) in notes]
    return result


# ------------------------------------------------------------- instruments

def hz(key):
    return 440.0 * 2.0 ** ((key - 69) / 12.0)


def release_tail(body, hold, release):
    """Holds the note for `hold` samples, then fades it over `release` seconds."""
    r = samples(release)
    env = np.ones(len(body))
    end = min(hold + r, len(body))
    env[hold:end] = np.exp(-np.arange(end - hold) / (r / 5.0 + 1))
    env[end:] = 0.0
    return body * env


def vibrato(n, rate, depth, delay):
    t = times(n)
    ramp = np.clip((t - delay) / 0.3, 0.0, 1.0)
    return 1.0 + depth * ramp * np.sin(2 * math.pi * rate * t)


def struck(freq, n, brightness, tau, partials=10):
    """Piano/harp-like: harmonics that die away faster the higher they are."""
    t = times(n)
    out = np.zeros(n)
    for k in range(1, partials + 1):
        if k * freq > SR * 0.45:
            break
        out += np.sin(2 * math.pi * k * freq * t) * (brightness ** (k - 1)) * np.exp(-t * k / (tau * 2.0)) / k
    return out * np.exp(-t / tau) * attack_decay(n, 0.003, 1e9)


def inst_piano(freq, hold):
    n = hold + samples(0.3)
    return release_tail(struck(freq, n, 0.55, 1.2), hold, 0.25)


def inst_harp(freq, hold):
    n = max(hold, samples(1.0)) + samples(0.2)
    return struck(freq, n, 0.5, 0.7, 8)


def inst_pizz(freq, hold):
    n = samples(0.35)
    return struck(freq, n, 0.4, 0.12, 6)


def inst_musicbox(freq, hold):
    n = max(hold, samples(1.2))
    t = times(n)
    tone = np.sin(2 * math.pi * freq * t) + 0.25 * np.sin(2 * math.pi * freq * 5.43 * t) * np.exp(-t / 0.05)
    return tone * attack_decay(n, 0.001, 0.45)


def inst_marimba(freq, hold):
    n = samples(0.5)
    t = times(n)
    tone = np.sin(2 * math.pi * freq * t) + 0.3 * np.sin(2 * math.pi * freq * 3.93 * t) * np.exp(-t / 0.03)
    return tone * attack_decay(n, 0.002, 0.16)


def inst_xylo(freq, hold):
    n = samples(0.35)
    t = times(n)
    tone = np.sin(2 * math.pi * freq * t) + 0.4 * np.sin(2 * math.pi * freq * 3.0 * t) * np.exp(-t / 0.02)
    return tone * attack_decay(n, 0.001, 0.09)


def inst_bell(freq, hold):
    n = max(hold, samples(1.5))
    env = decay(n, 0.6)
    mod = np.sin(2 * math.pi * freq * 3.5 * times(n))
    return np.sin(2 * math.pi * freq * times(n) + 1.8 * env * mod) * env * attack_decay(n, 0.002, 1e9)


def sustained(freq, hold, attack, release, amplitude_of, vib_depth, harmonics):
    n = hold + samples(release)
    f = freq * vibrato(n, 5.2, vib_depth, 0.2)
    body = additive(f, n, amplitude_of, harmonics)
    a = min(samples(attack), n)
    body[:a] *= np.linspace(0.0, 1.0, a, endpoint=False) ** 2
    return release_tail(body, hold, release)


def inst_flute(freq, hold):
    return sustained(freq, hold, 0.06, 0.08, lambda k: (1.0, 0.25, 0.08, 0.03)[k - 1] if k <= 4 else 0.0,
                     0.006, 4)


def inst_strings(freq, hold):
    voice = lambda f: sustained(f, hold, 0.18, 0.3, lambda k: 1.0 / k ** 1.4, 0.005, 16)
    return (voice(freq) + voice(freq * 1.004) * 0.7) * 0.6


def inst_pad(freq, hold):
    voice = lambda f: sustained(f, hold, 0.4, 0.6, lambda k: 1.0 / k ** 2, 0.0, 8)
    return (voice(freq) + voice(freq * 1.006) + voice(freq * 0.995)) * 0.35


def inst_reed(freq, hold):
    """Bassoon-ish: odd harmonics, short and woody."""
    return sustained(freq, hold, 0.02, 0.05,
                     lambda k: (1.0 / k) if k % 2 else 0.25 / k, 0.0, 12)


def inst_brass(freq, hold):
    return sustained(freq, hold, 0.04, 0.12, lambda k: 1.0 / k ** 1.1, 0.004, 20)


def inst_bass(freq, hold):
    n = hold + samples(0.08)
    t = times(n)
    body = np.sin(2 * math.pi * freq * t) + 0.35 * np.sin(4 * math.pi * freq * t) + 0.12 * np.sin(6 * math.pi * freq * t)
    return release_tail(body * attack_decay(n, 0.004, 0.8), hold, 0.06)


INSTRUMENTS = {
    "piano": inst_piano, "harp": inst_harp, "pizz": inst_pizz, "musicbox": inst_musicbox,
    "marimba": inst_marimba, "xylo": inst_xylo, "bell": inst_bell, "flute": inst_flute,
    "strings": inst_strings, "pad": inst_pad, "reed": inst_reed, "brass": inst_brass,
    "bass": inst_bass,
}


def drum_kit(rng):
    kick_n = samples(0.3)
    kick = sine(sweep(130, 42, kick_n), kick_n) * attack_decay(kick_n, 0.001, 0.1)
    snare_n = samples(0.25)
    snare = (band(noise(snare_n, rng), 900, 8000) * decay(snare_n, 0.07)
             + 0.5 * sine(185.0, snare_n) * decay(snare_n, 0.04))
    hat_n = samples(0.08)
    hat = band(noise(hat_n, rng), 7000, None) * decay(hat_n, 0.018)
    open_n = samples(0.3)
    open_hat = band(noise(open_n, rng), 6000, None) * decay(open_n, 0.09)
    tick_n = samples(0.06)
    tt = times(tick_n)
    tick = (np.sin(2 * math.pi * 1250 * tt) + 0.5 * np.sin(2 * math.pi * 2810 * tt)) * decay(tick_n, 0.012)
    tri_n = samples(0.8)
    tri = (np.sin(2 * math.pi * 3950 * times(tri_n)) + 0.3 * np.sin(2 * math.pi * 6120 * times(tri_n))) * decay(tri_n, 0.25)
    kick, snare, hat, open_hat, tick, tri = (fade_tail(d, 0.02) for d in (kick, snare, hat, open_hat, tick, tri))
    return {36: kick, 38: snare * 0.7, 42: hat * 0.5, 46: open_hat * 0.4, 76: tick * 0.5, 81: tri * 0.2}


def loop_samples(tune):
    total_beats = tune["beats"] * len(tune["chords"])
    return int(round(total_beats * 60.0 / tune["bpm"] * SR))


def render(tune, rng):
    """Plays the tune into exactly one loop; sound ringing past the end wraps to the start."""
    length = loop_samples(tune)
    seconds_per_beat = 60.0 / tune["bpm"]
    buffer = np.zeros(length + samples(4.0))
    kit = drum_kit(rng)
    cache = {}
    for beat, beats_long, key, velocity, voice in events(tune):
        start = int(round(float(beat) * seconds_per_beat * SR))
        hold = int(round(float(beats_long) * seconds_per_beat * SR * voice.get("legato", 0.92)))
        if "drums" in voice:
            sound = kit[key]
        else:
            cache_key = (voice["instrument"], key, hold)
            if cache_key not in cache:
                # Struck instruments are cut at a fixed length while still ringing softly.
                cache[cache_key] = fade_tail(INSTRUMENTS[voice["instrument"]](hz(key), hold), 0.08)
            sound = cache[cache_key]
        level = voice["level"] * velocity * (1.0 + rng.uniform(-0.06, 0.06))
        end = min(len(buffer), start + len(sound))
        buffer[start:end] += sound[:end - start] * level
    loop = buffer[:length].copy()
    loop[:len(buffer) - length] += buffer[length:]
    loop = circular_reverb(loop, tune.get("reverb_seconds", 1.6), tune.get("reverb", 0.25), rng)
    return remove_dc(loop, circular=True)
