"""The game's ten tunes as note scripts (the format is described in music.py).

Each entry: file name, the volume the game starts it at, and the tune. Track 9
is written as a Standard MIDI File; its voices carry General MIDI programs.
"""
import numpy as np


def voice(name, instrument, level, **kind):
    return dict(name=name, instrument=instrument, level=level, **kind)


def drums(level, *bars):
    return dict(name="drums", instrument="drums", level=level, drums=list(bars))


# Title: gentle and inviting. Harp arpeggios under a bell melody.
POLON = dict(
    name="polon", bpm=80, beats=4, reverb=0.35,
    chords="F C/E Dm Bb F C Bb C Dm Am Bb F Gm C F C7".split(),
    voices=[
        voice("melody", "bell", 0.33, notes="""
            A5:1.5 G5:0.5 F5:1 C5:1 | E5:1 F5:0.5 G5:0.5 G5:2 | F5:1.5 E5:0.5 D5:1 A4:1 |
            Bb4:1 C5:1 D5:2 | A5:1.5 G5:0.5 F5:1 A5:1 | C6:2 Bb5:1 A5:1 |
            G5:1 F5:0.5 G5:0.5 D5:2 | E5:1 F5:0.5 E5:0.5 C5:2 | D5:1 F5:1 A5:1.5 G5:0.5 |
            E5:2 C5:1 E5:1 | D5:1 F5:1 Bb5:1.5 A5:0.5 | A5:2 F5:2 |
            G5:1 Bb5:1 D6:1.5 C6:0.5 | Bb5:1 A5:1 G5:2 | A5:1 F5:1 C5:1 F5:1 | G5:1.5 E5:0.5 C5:2"""),
        voice("harp", "harp", 0.16, octave=4,
              pattern="0:0.5 1:0.5 2:0.5 3:0.5 4:0.5 3:0.5 2:0.5 1:0.5"),
        voice("pad", "pad", 0.10, octave=4, pattern="c:4"),
        voice("bass", "bass", 0.24, octave=2, pattern="b:2 f:2"),
    ])

# Exploring the castle: light and curious. Marimba over pizzicato and ticks.
N44_CAT = dict(
    name="n44_cat", bpm=112, beats=4, reverb=0.2,
    chords="Am D Am E7 Am D F E F G Em Am Dm G F E7".split(),
    voices=[
        voice("melody", "marimba", 0.45, notes="""
            A4:0.5 C5:0.5 E5:0.5 r:0.5 D5:0.5 C5:0.5 B4:0.5 r:0.5 |
            A4:0.5 r:0.5 F#5:0.5 r:0.5 E5:1 D5:1 |
            C5:0.5 E5:0.5 A5:0.5 r:0.5 G5:0.5 E5:0.5 C5:1 |
            B4:0.5 D5:0.5 G#4:0.5 B4:0.5 E5:2 |
            A4:0.5 C5:0.5 E5:0.5 r:0.5 D5:0.5 C5:0.5 B4:0.5 r:0.5 |
            F#5:0.5 r:0.5 A5:0.5 r:0.5 G5:0.5 F#5:0.5 E5:1 |
            F5:0.5 E5:0.5 C5:0.5 A4:0.5 C5:1 F5:1 |
            E5:1.5 D5:0.5 B4:1 G#4:1 |
            C5:1 F5:0.5 G5:0.5 A5:1 r:1 | B4:1 D5:0.5 E5:0.5 G5:1 r:1 |
            G5:0.5 F#5:0.5 E5:0.5 B4:0.5 E5:1 G5:1 | A5:2 r:1 E5:1 |
            F5:0.5 E5:0.5 D5:0.5 A4:0.5 D5:1 F5:1 | G5:0.5 F5:0.5 D5:0.5 B4:0.5 D5:1 G5:1 |
            A5:0.5 G5:0.5 F5:0.5 C5:0.5 A4:1 C5:1 | B4:1 G#4:0.5 B4:0.5 E5:1 r:1"""),
        voice("flute", "flute", 0.12, notes="""
            r:4 | r:4 | r:4 | r:4 | E6:4 | F#6:4 | A5:4 | G#5:4 |
            A5:4 | B5:4 | G5:4 | E5:4 | F5:4 | D5:4 | C6:4 | B5:4"""),
        voice("chords", "pizz", 0.14, octave=4, pattern="r:0.5 c:0.5 r:0.5 c:0.5 r:0.5 c:0.5 r:0.5 c:0.5"),
        voice("bass", "pizz", 0.45, octave=2, pattern="b:1 f:1 b:1 f:0.5 b:0.5"),
        drums(0.35, "k...t.t.k...t.t.", "k...t.t.k.k.t.th"),
    ])

# The fights with Carabosse: tense and driving.
BOSS = dict(
    name="boss", bpm=144, beats=4, reverb=0.15,
    chords="Cm Cm Ab Ab Bb Bb G G Cm Cm Ab Bb Fm Fm G G7 Ab Bb Cm Cm Ab Bb G G".split(),
    voices=[
        voice("lead", "brass", 0.22, notes="""
            C5:1.5 D5:0.5 Eb5:1 G5:1 | F5:1 Eb5:1 D5:2 | C5:1.5 Bb4:0.5 Ab4:1 C5:1 | Eb5:3 r:1 |
            D5:1.5 Eb5:0.5 F5:1 Bb5:1 | Ab5:1 G5:1 F5:2 | G5:1.5 F5:0.5 Eb5:1 D5:1 | B4:3 r:1 |
            G5:0.5 G5:0.5 G5:0.5 Ab5:0.5 G5:1 Eb5:1 | C6:2 Bb5:1 G5:1 | Ab5:1.5 G5:0.5 F5:1 Eb5:1 |
            F5:1 G5:1 D5:2 | C5:1 F5:1 Ab5:1 C6:1 | Bb5:1 Ab5:1 F5:2 | D5:1 F5:1 B5:1 D6:1 |
            B5:2 G5:2 | Eb5:1 C5:1 Ab4:1 C5:1 | D5:1 F5:1 Bb5:2 | G5:1.5 F5:0.5 Eb5:1 D5:1 |
            C5:3 r:1 | C6:1 Bb5:1 Ab5:1 G5:1 | F5:1 G5:1 Ab5:1 Bb5:1 | B5:2 D6:2 | G5:2 r:2"""),
        voice("strings", "strings", 0.10, octave=4, pattern="c:1.5 c:1.5 c:1"),
        voice("bass", "bass", 0.25, octave=2, pattern="b:0.5 b:0.5 b:0.5 b:0.5 b:0.5 b:0.5 f:0.5 b:0.5"),
        drums(0.6, "k.h.s.h.k.hks.h.", "k.h.s.h.k.hks.ss"),
    ])

# The princess's room: a music box that is slightly wrong, over a ticking clock.
AYATSURI = dict(
    name="ayatsuri", bpm=100, beats=3, reverb=0.4,
    chords=("Em Em Am B7 Em Em C B "
            "Am Em F#dim B7 Em C Am B7 "
            "Em Em Am B7 Em Em C Em").split(),
    voices=[
        voice("melody", "musicbox", 0.30, notes="""
            E6:1 G6:1 B6:1 | A#6:1 B6:1 G6:1 | A6:1 C7:1 E6:1 | D#6:1.5 F#6:0.5 A6:1 |
            G6:1 F#6:1 E6:1 | D#6:1 E6:1 B5:1 | C6:1 E6:1 G6:1 | F#6:2 r:1 |
            A5:0.5 C6:0.5 E6:0.5 A6:0.5 G#6:1 | G6:1 E6:1 B5:1 | C6:1 A5:1 F#5:1 |
            D#6:0.5 F#6:0.5 A6:1 F#6:1 | E6:0.5 D#6:0.5 E6:0.5 G6:0.5 B6:1 | E7:1 C7:1 G6:1 |
            A6:1 E6:1 C6:1 | B5:1 D#6:1 F#6:1 |
            E6:1 G6:1 B6:1 | A#6:1 B6:1 G6:1 | A6:1 C7:1 E6:1 | D#6:1.5 F#6:0.5 A6:1 |
            G6:1 F#6:1 E6:1 | D#6:1 E6:1 B5:1 | C6:1 E6:1 G6:1 | E6:2 r:1"""),
        voice("low box", "musicbox", 0.20, octave=4, pattern="b:1 1:1 2:1"),
        voice("drone", "strings", 0.05, octave=3, pattern="c:3"),
        drums(0.7, "t.t.t.", "t.t.t.", "t.t.t.", "t.t.tb"),
    ])

# Carabosse's room: sneaking on tiptoe.
SHINOBIASHI = dict(
    name="shinobiashi", bpm=96, beats=4, reverb=0.2,
    chords="Dm Dm Gm A7 Dm Dm Bb A7 Gm Gm Dm Dm Bb A7 Dm A7".split(),
    voices=[
        voice("melody", "reed", 0.30, legato=0.6, notes="""
            r:1 D5:0.25 r:0.25 E5:0.25 r:0.25 F5:0.5 r:0.5 E5:0.5 r:0.5 |
            D5:0.5 r:0.5 C#5:0.5 r:0.5 D5:1 r:1 |
            r:1 G4:0.25 r:0.25 A4:0.25 r:0.25 Bb4:0.5 r:0.5 D5:0.5 r:0.5 |
            C#5:0.5 r:0.5 E5:0.5 r:0.5 A4:1 r:1 |
            r:1 F5:0.25 r:0.25 G5:0.25 r:0.25 A5:0.5 r:0.5 G#5:0.5 r:0.5 |
            A5:0.5 r:0.5 F5:0.5 r:0.5 D5:1 r:1 |
            r:0.5 D5:0.5 F5:0.5 Bb5:0.5 A5:0.5 G5:0.5 F5:0.5 r:0.5 |
            E5:0.5 r:0.5 C#5:0.5 r:0.5 A4:1 r:1 |
            r:2 G5:0.5 r:0.5 F#5:0.5 r:0.5 | G5:0.5 r:0.5 Bb5:0.5 r:0.5 D5:1 r:1 |
            r:2 F5:0.5 r:0.5 E5:0.5 r:0.5 | F5:0.5 r:0.5 A5:0.5 r:0.5 D5:1 r:1 |
            Bb4:0.5 r:0.5 D5:0.5 r:0.5 F5:0.5 r:0.5 Bb5:0.5 r:0.5 |
            A5:0.5 r:0.5 G5:0.5 r:0.5 E5:0.5 r:0.5 C#5:0.5 r:0.5 |
            D5:0.5 r:0.5 F5:0.5 r:0.5 E5:0.5 D5:0.5 C#5:0.5 r:0.5 |
            D5:0.5 r:1.5 A4:0.5 r:1.5"""),
        voice("bass", "pizz", 0.45, octave=2, pattern="0:0.5 r:0.5 2:0.5 r:0.5 3:0.5 r:0.5 1:0.5 r:0.5"),
        voice("shadow", "pad", 0.06, octave=3, pattern="c:4"),
        drums(0.9, "t.......t...h...", "t.......t...h.h."),
    ])

# The epilogue: an elegant, melancholic waltz.
ONEESAMA = dict(
    name="oneesama", bpm=84, beats=3, reverb=0.35,
    chords=("Am Am Dm Dm G G C E7 Am Am Dm Dm F E7 Am Am "
            "F G Em Am Dm E7 Am E7").split(),
    voices=[
        voice("melody", "strings", 0.30, notes="""
            E5:2 A5:1 | C6:1.5 B5:0.5 A5:1 | F5:2 A5:1 | D6:2 C6:1 | B5:1.5 A5:0.5 G5:1 |
            D5:2 G5:1 | E5:1 G5:1 C6:1 | B5:2 G#5:1 | A5:2 C6:1 | E6:1.5 D6:0.5 C6:1 |
            D6:2 F6:1 | A5:2 D6:1 | C6:1.5 B5:0.5 A5:1 | G#5:2 B5:1 | A5:3 | r:1 E5:1 A5:1 |
            C6:2 A5:1 | B5:2 D6:1 | G5:1.5 F#5:0.5 E5:1 | A5:2 E5:1 | F5:1 A5:1 D6:1 |
            B5:1.5 A5:0.5 G#5:1 | A5:3 | r:1 G#5:1 B5:1"""),
        voice("waltz", "piano", 0.14, octave=4, pattern="r:1 c:1 c:1"),
        voice("bass", "piano", 0.28, octave=2, pattern="b:3"),
    ])

# Gaugau's room: whimsical and bouncy.
FAIRY2 = dict(
    name="fairy2", bpm=126, beats=4, reverb=0.2,
    chords="G G C G D D7 G G C C G Em A7 A7 D D7 G C D7 G".split(),
    voices=[
        voice("melody", "xylo", 0.5, notes="""
            G5:0.5 A5:0.5 B5:0.5 G5:0.5 D6:1 B5:1 | C6:0.5 B5:0.5 A5:0.5 G5:0.5 A5:1 r:1 |
            E5:0.5 G5:0.5 C6:0.5 E6:0.5 D6:1 C6:1 | B5:0.5 D6:0.5 G5:1 r:2 |
            F#5:0.5 A5:0.5 D6:0.5 A5:0.5 F#5:1 D5:1 | C6:0.5 B5:0.5 A5:0.5 F#5:0.5 A5:1 r:1 |
            B5:1 G5:0.5 B5:0.5 D6:1 G6:1 | F#6:0.5 E6:0.5 D6:0.5 B5:0.5 G5:1 r:1 |
            E6:1.5 D6:0.5 C6:1 G5:1 | A5:0.5 B5:0.5 C6:0.5 D6:0.5 E6:1 r:1 |
            D6:1.5 C6:0.5 B5:1 G5:1 | E5:0.5 F#5:0.5 G5:0.5 A5:0.5 B5:1 r:1 |
            C#6:1 A5:0.5 C#6:0.5 E6:1 G6:1 | E6:0.5 C#6:0.5 A5:0.5 G5:0.5 A5:1 r:1 |
            F#5:0.5 A5:0.5 D6:0.5 F#6:0.5 A6:1 F#6:1 | E6:0.5 D6:0.5 C6:0.5 A5:0.5 F#5:1 r:1 |
            G5:0.5 B5:0.5 D6:0.5 B5:0.5 G5:1 B5:1 | C6:0.5 E6:0.5 G6:0.5 E6:0.5 C6:1 r:1 |
            A5:0.5 C6:0.5 F#5:0.5 A5:0.5 D5:1 F#5:1 | G5:1 r:1 D5:0.5 r:0.5 r:1"""),
        voice("bassoon", "reed", 0.17, octave=2, legato=0.5, pattern="b:1 f:1 b:1 f:1"),
        voice("chords", "pizz", 0.14, octave=4, pattern="r:1 c:1 r:1 c:1"),
        drums(0.3, "k...t.h.k.k.t.h.", "k...t.h.k...t.hb"),
    ])

# The garden: pastoral. Flute over harp and a soft pad.
N29 = dict(
    name="n29", bpm=92, beats=4, reverb=0.3,
    chords="C G/B Am Em F C F G C Em F C Dm G C G".split(),
    voices=[
        voice("melody", "flute", 0.30, notes="""
            E5:1.5 D5:0.5 C5:1 G5:1 | D5:2 B4:1 D5:1 | C5:1.5 B4:0.5 A4:1 E5:1 | G5:3 r:1 |
            A5:1.5 G5:0.5 F5:1 C5:1 | E5:1 G5:1 C6:2 | A5:1 G5:1 F5:1 A5:1 | G5:3 r:1 |
            C6:1.5 B5:0.5 G5:1 E5:1 | B5:1.5 A5:0.5 G5:2 | A5:1 C6:1 F5:1 A5:1 | G5:2 E5:2 |
            F5:1 A5:1 D6:1.5 C6:0.5 | B5:1 A5:1 G5:1 F5:1 | E5:1.5 F5:0.5 G5:1 C5:1 | D5:3 r:1"""),
        voice("harp", "harp", 0.15, octave=4,
              pattern="0:0.5 1:0.5 2:0.5 4:0.5 3:0.5 2:0.5 1:0.5 2:0.5"),
        voice("pad", "pad", 0.09, octave=4, pattern="c:4"),
        voice("bass", "bass", 0.22, octave=2, pattern="b:2 f:1 b:1"),
        drums(0.5, "................", "..............b."),
    ])

# The ending roll: warm, a little longer.
FAIRY = dict(
    name="fairy", bpm=76, beats=4, reverb=0.4, reverb_seconds=2.2,
    chords="D A/C# Bm F#m G D/F# Em A D A/C# Bm F#m G A D D Em7 A7".split(),
    voices=[
        voice("melody", "strings", 0.28, notes="""
            F#5:2 A5:1 D6:1 | C#6:2 B5:1 A5:1 | B5:1.5 A5:0.5 F#5:1 D5:1 | A5:3 r:1 |
            B5:1.5 A5:0.5 G5:1 B5:1 | A5:1.5 F#5:0.5 D5:1 F#5:1 | G5:1 F#5:1 E5:1 G5:1 | E5:3 r:1 |
            F#5:1 A5:1 D6:1.5 E6:0.5 | E6:2 C#6:1 A5:1 | D6:1.5 C#6:0.5 B5:1 F#5:1 | A5:2 C#6:2 |
            D6:1.5 C#6:0.5 B5:1 G5:1 | C#6:1.5 B5:0.5 A5:1 E5:1 | F#5:2 D6:2 | D6:3 r:1 |
            G5:1.5 A5:0.5 B5:1 D6:1 | C#6:2 E5:1 r:1"""),
        voice("piano", "piano", 0.18, octave=4,
              pattern="0:0.5 2:0.5 3:0.5 4:0.5 5:0.5 4:0.5 3:0.5 2:0.5"),
        voice("pad", "pad", 0.10, octave=3, pattern="c:4"),
        voice("bass", "bass", 0.25, octave=2, pattern="b:3 f:1"),
    ])

# The fight with Gaugau: energetic. Played as General MIDI (programs are 0-based).
GAUGAU = dict(
    name="Halvern_kushikospost_mi", bpm=152, beats=4,
    chords="Em Em C D Em Em C B7 Am Am Em Em C D B7 B7 Em C D B7".split(),
    voices=[
        voice("lead", "brass", 0.4, program=80, channel=0, notes="""
            E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:0.5 G5:0.5 | F#5:0.5 G5:0.5 E5:1 r:2 |
            E5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:1 G5:1 | A5:0.5 B5:0.5 A5:0.5 F#5:0.5 D5:2 |
            E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:0.5 G5:0.5 | F#5:0.5 G5:0.5 E5:1 r:2 |
            E5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:1 G5:1 | D#5:0.5 F#5:0.5 A5:0.5 B5:0.5 D#6:2 |
            C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | C6:0.5 D6:0.5 C6:0.5 B5:0.5 A5:2 |
            G5:1 F#5:0.5 E5:0.5 B4:1 E5:1 | G5:0.5 A5:0.5 G5:0.5 F#5:0.5 E5:2 |
            E5:0.5 G5:0.5 C6:0.5 E6:0.5 D6:1 C6:1 | D6:0.5 C6:0.5 B5:0.5 A5:0.5 F#5:2 |
            B5:1 A5:0.5 F#5:0.5 D#5:1 F#5:1 | B5:2 r:2 |
            E6:1 D6:0.5 B5:0.5 G5:1 E5:1 | E5:0.5 G5:0.5 C6:1 B5:1 G5:1 |
            F#5:0.5 A5:0.5 D6:1 C6:1 A5:1 | B5:1 D#5:1 F#5:1 B4:1"""),
        voice("strings", "strings", 0.12, program=48, channel=1, octave=4, pattern="c:2 c:2"),
        voice("bass", "bass", 0.25, program=33, channel=2, octave=2,
              pattern="b:0.5 b:0.5 f:0.5 b:0.5 b:0.5 b:0.5 f:0.5 b:0.5"),
        dict(drums(0.45, "k.h.s.h.k.hks.h.", "k.h.s.h.k.hks.ss"), channel=9),
    ])

# (track number, file name, volume the game starts it at, tune)
TRACKS = [
    (1, "n44_cat.ogg", 165, N44_CAT),
    (2, "polon.ogg", 102, POLON),
    (3, "boss.ogg", 76, BOSS),
    (4, "ayatsuri.ogg", 102, AYATSURI),
    (5, "shinobiashi.ogg", 102, SHINOBIASHI),
    (6, "oneesama.ogg", 102, ONEESAMA),
    (7, "fairy2.ogg", 102, FAIRY2),
    (8, "n29.ogg", 102, N29),
    (10, "fairy.ogg", 102, FAIRY),
]

MIDI_TRACK = (9, "Halvern_kushikospost_mi.mid", 102, GAUGAU)


MUSIC_LOUDNESS = 0.055  # RMS the listener hears, after the game's volume
MUSIC_PEAK = 0.88


def master(signal, volume):
    """Scales a tune so that, played at the volume the game starts it at, every
    track sounds about as loud as the others; the peak never passes MUSIC_PEAK."""
    rms = float(np.sqrt(np.mean(signal ** 2)))
    gain = MUSIC_LOUDNESS * 255.0 / volume / rms
    gain = min(gain, MUSIC_PEAK / float(np.max(np.abs(signal))))
    return signal * gain
