"""The 35 sound effects, one recipe each, in sound-effect number order.

Each recipe takes a seeded random generator and returns mono samples. The
table at the end gives the file name and the volume the game plays it at, so
quieter-played effects can be mastered louder.
"""
import math

import numpy as np

from synth import (ar, attack_decay, band, breakpoints, decay, fm,
                   mix_into, noise, plain_reverb, samples, saw, sine, square,
                   svf, sweep, times)


def crackle(n, rng, count, start, end, tau=0.004, low=1500.0):
    """Sparse decaying pops, like burning wood."""
    out = np.zeros(n)
    for _ in range(count):
        at = samples(rng.uniform(start, end))
        m = samples(0.03)
        pop = noise(m, rng) * decay(m, tau) * rng.uniform(0.3, 1.0)
        mix_into(out, pop, at)
    return band(out, low, None)


def thud(n, f0, f1, tau, rng, grit=0.3):
    body = sine(sweep(f0, f1, n), n) * decay(n, tau)
    dirt = svf(noise(n, rng), 900.0, 0.7, "lp") * decay(n, tau * 0.5) * grit
    return body + dirt


def bell(freq, n, ratio=3.5, index=4.0, tau=0.4):
    env = decay(n, tau)
    return fm(freq, ratio, index * env, n) * env


def chirp(n, f0, f1, tau):
    return sine(sweep(f0, f1, n), n) * attack_decay(n, 0.002, tau)


def skill_fire(rng):
    n = samples(0.6)
    whoosh = svf(noise(n, rng), breakpoints(n, [(0, 600), (0.12, 2600), (0.6, 900)]), 1.2, "bp")
    whoosh *= attack_decay(n, 0.02, 0.18) * 1.6
    body = svf(noise(n, rng), 350.0, 0.7, "lp") * attack_decay(n, 0.01, 0.12) * 1.5
    return whoosh + body + crackle(n, rng, 25, 0.02, 0.45) * 0.6


def skill_flame(rng):
    n = samples(1.4)
    env = breakpoints(n, [(0, 0), (0.08, 1), (0.7, 0.8), (1.4, 0)])
    roar = svf(noise(n, rng), breakpoints(n, [(0, 300), (0.2, 1600), (1.4, 400)]), 0.9, "lp")
    rumble = sine(70 + 15 * np.sin(times(n) * 9), n) * 0.5
    hiss = svf(noise(n, rng), sweep(1500, 4000, n), 1.5, "bp") * 0.5
    return (roar * 2.0 + rumble + hiss) * env + crackle(n, rng, 60, 0.05, 1.2) * 0.7


def skill_storm(rng):
    n = samples(2.2)
    t = times(n)
    env = breakpoints(n, [(0, 0), (0.35, 1), (1.4, 0.9), (2.2, 0)])
    howl = svf(noise(n, rng), 650 + 350 * np.sin(2 * math.pi * 1.3 * t) + 300 * t, 5.0, "bp")
    gust = svf(noise(n, rng), 1400 + 700 * np.sin(2 * math.pi * 0.7 * t + 1.0), 3.0, "bp")
    rush = svf(noise(n, rng), 2500.0, 0.7, "lp") * 0.25
    return (howl * 1.6 + gust + rush) * env


def dog(rng):
    n = samples(0.75)
    out = np.zeros(n)
    for at, pitch in ((0.0, 1.0), (0.32, 0.92)):
        m = samples(0.2)
        f0 = sweep(430 * pitch, 250 * pitch, m)
        rough = 1.0 + 0.3 * np.sin(2 * math.pi * 31 * times(m))
        src = saw(f0 * rough ** 0.05, m) + noise(m, rng) * 0.12
        voiced = (svf(src, 800, 3.0, "bp") + svf(src, 1700, 4.0, "bp") * 0.7
                  + svf(src, 400, 0.7, "lp") * 0.5)
        voiced = svf(voiced, 3000.0, 0.7, "lp")
        env = breakpoints(m, [(0, 0), (0.008, 1), (0.05, 0.8), (0.2, 0)])
        mix_into(out, voiced * env, samples(at))
    return out


# Spinning blades: exactly periodic so the looped request has no seam.
SLASHER_PERIOD = 0.6


def skill_slasher1(rng):
    n = samples(SLASHER_PERIOD)
    t = times(n)
    whirl = (0.5 - 0.5 * np.cos(2 * math.pi * 4 * t / SLASHER_PERIOD)) ** 3
    air = band(noise(n, rng), 1200.0, 6000.0) * whirl * 3.0
    ring = np.zeros(n)
    for freq, amp in ((2100.0, 0.3), (3300.0, 0.2), (4700.0, 0.12)):
        ring += amp * np.sin(2 * math.pi * freq * t)
    ring *= 0.4 + 0.6 * whirl
    return air + ring


def skill_ice(rng):
    n = samples(1.0)
    out = band(noise(n, rng), 3000.0, None) * attack_decay(n, 0.001, 0.03) * 1.5
    notes = [2093.0, 2637.0, 3136.0, 3520.0, 4186.0]
    for i in range(7):
        m = samples(0.5)
        tone = bell(notes[rng.integers(0, len(notes))], m, ratio=2.76, index=2.0, tau=0.15)
        mix_into(out, tone * 0.45, samples(0.02 + i * 0.05 + rng.uniform(0, 0.03)))
    shimmer = band(noise(n, rng), 6000.0, None) * attack_decay(n, 0.05, 0.25)
    return out + shimmer * (0.6 + 0.4 * np.sin(2 * math.pi * 18 * times(n)))


def slash(rng):
    n = samples(0.3)
    swish = svf(noise(n, rng), sweep(5500, 700, n), 1.6, "bp") * attack_decay(n, 0.008, 0.07) * 2.5
    return swish + thud(n, 180, 60, 0.04, rng, 0.2) * 0.5


def skill_evileye(rng):
    # Played for at most 147 frames (2.45 s) and cut there: it fades out before.
    n = samples(2.4)
    t = times(n)
    env = breakpoints(n, [(0, 0), (0.6, 1), (1.8, 0.9), (2.4, 0)])
    index = 1.5 + 1.2 * np.sin(2 * math.pi * 0.8 * t)
    low = fm(110.0, 1.5, index, n) + fm(155.6, 1.01, index * 0.7, n) * 0.7
    whine = sine(1760 * (1 + 0.01 * np.sin(2 * math.pi * 6 * t)), n) * 0.12
    whisper = svf(noise(n, rng), 900 + 400 * np.sin(2 * math.pi * 0.5 * t), 4.0, "bp") * 0.5
    return (low * 0.5 + whine + whisper) * env


def skill_sword(rng):
    n = samples(0.5)
    swish = svf(noise(n, rng), sweep(1500, 6000, n), 1.4, "bp") * attack_decay(n, 0.01, 0.08) * 2.0
    ring = np.zeros(n)
    for freq, amp in ((1800.0, 0.3), (2900.0, 0.22), (4300.0, 0.15)):
        ring += amp * np.sin(2 * math.pi * freq * times(n))
    return swish + ring * attack_decay(n, 0.005, 0.14)


def skill_wrath(rng):
    n = samples(1.6)
    boom = sine(sweep(95, 32, n), n) * attack_decay(n, 0.004, 0.35) * 1.2
    blast = svf(noise(n, rng), sweep(3500, 180, n), 0.8, "lp") * attack_decay(n, 0.003, 0.3) * 2.2
    return boom + blast + crackle(n, rng, 40, 0.1, 1.3, low=800.0) * 0.5


def skill_red(rng):
    n = samples(0.9)
    t = times(n)
    pulse = 0.6 + 0.4 * np.sin(2 * math.pi * 12 * t)
    tone = fm(sweep(180, 720, n), 1.0, 3.0 * decay(n, 0.5), n) * pulse
    whoosh = svf(noise(n, rng), sweep(500, 3000, n), 1.2, "bp") * 0.8
    return (tone * 0.6 + whoosh) * breakpoints(n, [(0, 0), (0.05, 1), (0.5, 0.8), (0.9, 0)])


def skill_green(rng):
    n = samples(0.8)
    out = np.zeros(n)
    for i in range(5):
        m = samples(0.14)
        zap = square(sweep(1300 - i * 90, 380, m), m, 12) * attack_decay(m, 0.002, 0.04)
        mix_into(out, zap * 0.5, samples(i * 0.11))
    goo = svf(noise(n, rng), 600 + 300 * np.sin(2 * math.pi * 7 * times(n)), 6.0, "bp")
    return out + goo * breakpoints(n, [(0, 0), (0.1, 0.8), (0.8, 0)])


def cast(rng):
    n = samples(1.0)
    t = times(n)
    env = breakpoints(n, [(0, 0), (0.12, 1), (0.6, 0.8), (1.0, 0)])
    rise = sweep(400, 1600, n)
    glow = (sine(rise, n) + 0.5 * sine(rise * 1.5, n) + 0.3 * sine(rise * 2.01, n))
    glow *= 0.6 + 0.4 * np.sin(2 * math.pi * 14 * t)
    out = glow * env * 0.5
    for _ in range(14):
        m = samples(0.12)
        mix_into(out, chirp(m, rng.uniform(2500, 5000), rng.uniform(3000, 6000), 0.03) * 0.25,
                 samples(rng.uniform(0.05, 0.8)))
    return out


def cast_storm(rng):
    n = samples(1.1)
    env = breakpoints(n, [(0, 0), (0.7, 1), (1.1, 0)])
    wind = svf(noise(n, rng), sweep(300, 3000, n), 3.0, "bp") * 1.5
    shimmer = sine(sweep(600, 1800, n), n) * 0.2 * (0.5 + 0.5 * np.sin(2 * math.pi * 16 * times(n)))
    return (wind + shimmer) * env


def kick(rng):
    n = samples(0.25)
    click = svf(noise(n, rng), 3000.0, 0.7, "hp") * attack_decay(n, 0.0005, 0.004)
    return thud(n, 160, 48, 0.07, rng, 0.5) + click * 0.6


def damage3(rng):
    n = samples(0.3)
    tone = square(sweep(650, 140, n), n, 15) * attack_decay(n, 0.002, 0.08)
    burst = svf(noise(n, rng), 1800.0, 0.8, "lp") * attack_decay(n, 0.001, 0.04)
    return tone * 0.6 + burst


def damage2(rng):
    n = samples(0.45)
    crunch = svf(noise(n, rng), sweep(2500, 400, n), 0.8, "lp") * attack_decay(n, 0.001, 0.07) * 1.5
    return thud(n, 260, 70, 0.1, rng, 0.4) + crunch + sine(sweep(320, 90, n), n) * decay(n, 0.12) * 0.4


def tumble(rng, hits):
    n = samples(hits[-1][0] + 0.4)
    out = np.zeros(n)
    for at, level, f0 in hits:
        m = samples(0.3)
        mix_into(out, thud(m, f0, f0 * 0.45, 0.06, rng, 0.6) * level, samples(at))
    cloth = svf(noise(n, rng), 2500.0, 1.0, "bp") * breakpoints(n, [(0, 0), (0.05, 0.25), (hits[-1][0], 0.15), (hits[-1][0] + 0.15, 0)])
    return out + cloth


def korobu(rng):
    return tumble(rng, [(0.0, 0.6, 140.0), (0.18, 1.0, 120.0)])


def seal(rng):
    n = samples(1.6)
    out = np.zeros(n)
    for i, freq in enumerate((880.0, 1318.5, 1760.0)):
        mix_into(out, bell(freq, n, ratio=1.4, index=2.5, tau=0.5) * 0.4, samples(i * 0.06))
    hum = sine(220.0, n) * breakpoints(n, [(0, 0), (0.2, 0.3), (1.6, 0)])
    return plain_reverb(out + hum, 0.4, 0.25, rng)[:n]


def break_(rng):
    n = samples(1.7)
    out = thud(n, 110, 35, 0.25, rng, 0.8) * 0.8
    out += band(noise(n, rng), 2500.0, None) * attack_decay(n, 0.001, 0.05) * 1.2
    for _ in range(26):
        m = samples(0.25)
        shard = np.zeros(m)
        base = rng.uniform(2500, 6500)
        for ratio in (1.0, 1.53, 2.37):
            shard += np.sin(2 * math.pi * base * ratio * times(m)) / ratio
        mix_into(out, shard * attack_decay(m, 0.001, rng.uniform(0.02, 0.07)) * 0.25,
                 samples(rng.uniform(0.0, 0.8) ** 2))
    return out


def book(rng):
    n = samples(0.6)
    flutter = np.abs(np.sin(2 * math.pi * 22 * times(n))) ** 2
    page = svf(noise(n, rng), 3500.0, 0.9, "bp") * flutter
    page *= breakpoints(n, [(0, 0), (0.04, 1), (0.3, 0.6), (0.6, 0)])
    flap = svf(noise(n, rng), 500.0, 0.7, "lp") * breakpoints(n, [(0, 0), (0.45, 0), (0.47, 1), (0.6, 0)])
    return page * 1.5 + flap


def drink(rng):
    # Cut off after 50 frames: the third gulp ends before.
    n = samples(0.8)
    out = np.zeros(n)
    for i in range(3):
        m = samples(0.16)
        gulp = sine(sweep(340 - i * 20, 150, m), m) * attack_decay(m, 0.01, 0.05)
        gulp += svf(noise(m, rng), 700.0, 2.0, "bp") * attack_decay(m, 0.01, 0.03) * 0.6
        mix_into(out, gulp, samples(0.02 + i * 0.26))
    return out


def bubbles(n, rng, count, start, end, low, high, level):
    out = np.zeros(n)
    for _ in range(count):
        m = samples(0.06)
        f = rng.uniform(low, high)
        mix_into(out, chirp(m, f, f * 2.2, 0.015) * rng.uniform(0.4, 1.0) * level,
                 samples(rng.uniform(start, end)))
    return out


def bottle(rng):
    # Cut off after 60 frames: it ends just before.
    n = samples(0.95)
    clink = bell(2400.0, n, ratio=2.76, index=1.5, tau=0.08) * 0.6
    pour = svf(noise(n, rng), 1200.0, 1.5, "bp") * breakpoints(n, [(0, 0), (0.12, 0), (0.2, 0.5), (0.8, 0.4), (0.95, 0)])
    return clink + pour + bubbles(n, rng, 18, 0.15, 0.8, 500, 1100, 0.5)


def mapchange(rng):
    n = samples(0.7)
    air = svf(noise(n, rng), breakpoints(n, [(0, 400), (0.3, 1800), (0.7, 400)]), 0.8, "lp")
    tone = sine(sweep(220, 330, n), n) * 0.15
    return (air * 1.4 + tone) * breakpoints(n, [(0, 0), (0.3, 1), (0.7, 0)])


def switch(rng):
    n = samples(0.2)
    out = np.zeros(n)
    for at, freq in ((0.0, 1900.0), (0.06, 950.0)):
        m = samples(0.08)
        tick = band(noise(m, rng), 2000.0, None) * attack_decay(m, 0.0003, 0.003)
        tick += np.sin(2 * math.pi * freq * times(m)) * attack_decay(m, 0.0005, 0.015) * 0.6
        mix_into(out, tick, samples(at))
    return out


def glass(rng):
    n = samples(1.4)
    out = np.zeros(n)
    for i in range(9):
        m = samples(0.9)
        base = rng.uniform(1800, 4200)
        chime = np.zeros(m)
        for ratio, amp in ((1.0, 1.0), (2.32, 0.5), (4.25, 0.25)):
            chime += amp * np.sin(2 * math.pi * base * ratio * times(m))
        mix_into(out, chime * attack_decay(m, 0.001, 0.2) * 0.3, samples(i * 0.045 + rng.uniform(0, 0.02)))
    return out


def warp(rng):
    n = samples(1.1)
    t = times(n)
    f = sweep(200, 2200, n) * (1 + 0.06 * np.sin(2 * math.pi * 9 * t))
    tone = fm(f, 0.5, 2.0, n) + fm(f * 1.007, 0.5, 2.0, n)
    air = svf(noise(n, rng), sweep(400, 5000, n), 2.0, "bp")
    return (tone * 0.4 + air * 0.8) * breakpoints(n, [(0, 0), (0.15, 1), (0.8, 0.8), (1.1, 0)])


def bubble_enemy(rng):
    n = samples(0.75)
    return bubbles(n, rng, 12, 0.0, 0.55, 450, 950, 1.0)


def bubble_player(rng):
    n = samples(1.3)
    low = svf(noise(n, rng), 500.0, 1.0, "lp") * breakpoints(n, [(0, 0), (0.1, 0.5), (1.3, 0)])
    return bubbles(n, rng, 22, 0.0, 1.1, 250, 700, 1.0) + low


def candle(rng):
    n = samples(0.5)
    whoomp = svf(noise(n, rng), breakpoints(n, [(0, 200), (0.1, 2000), (0.5, 500)]), 0.8, "lp")
    return whoomp * attack_decay(n, 0.03, 0.12) * 2.0 + crackle(n, rng, 6, 0.1, 0.4) * 0.3


def rose(rng):
    n = samples(0.6)
    out = np.zeros(n)
    for i in range(4):
        m = samples(0.09)
        munch = svf(noise(m, rng), 2200.0, 1.2, "bp") * attack_decay(m, 0.003, 0.025)
        mix_into(out, munch * 1.6, samples(i * 0.12 + rng.uniform(0, 0.02)))
    return out


def down(rng):
    n = samples(0.9)
    fall = sine(sweep(800, 180, samples(0.35)), samples(0.35)) * ar(samples(0.35), 0.02, 0.1) * 0.3
    out = np.zeros(n)
    mix_into(out, fall, 0)
    m = samples(0.5)
    mix_into(out, thud(m, 150, 55, 0.09, rng, 0.7), samples(0.36))
    return out


def korobu2(rng):
    return tumble(rng, [(0.05, 1.0, 130.0), (0.25, 0.4, 150.0)])


def get(rng):
    n = samples(1.1)
    out = np.zeros(n)
    notes = (1046.5, 1318.5, 1568.0, 2093.0)
    for i, freq in enumerate(notes):
        m = n - samples(i * 0.08)
        tau = 0.35 if i == len(notes) - 1 else 0.12
        tone = square(freq, m, 8) * 0.5 + sine(freq * 2, m) * 0.3
        mix_into(out, tone * attack_decay(m, 0.003, tau), samples(i * 0.08))
    return out


def damage(rng):
    n = samples(0.25)
    smack = svf(noise(n, rng), 1300.0, 1.0, "bp") * attack_decay(n, 0.001, 0.03) * 2.5
    return smack + thud(n, 230, 100, 0.05, rng, 0.3)


# (number, file name, volume the game plays it at, recipe)
EFFECTS = [
    (0, "skill_fire.ogg", 114, skill_fire),
    (1, "skill_flame.ogg", 114, skill_flame),
    (2, "skill_storm.ogg", 114, skill_storm),
    (3, "dog.ogg", 114, dog),
    (4, "skill_slasher1.ogg", 114, skill_slasher1),
    (5, "skill_ice.ogg", 114, skill_ice),
    (6, "slash.ogg", 255, slash),
    (7, "skill_evileye.ogg", 114, skill_evileye),
    (8, "skill_sword.ogg", 114, skill_sword),
    (9, "skill_wrath.ogg", 114, skill_wrath),
    (10, "skill_red.ogg", 114, skill_red),
    (11, "skill_green.ogg", 114, skill_green),
    (12, "cast.ogg", 153, cast),
    (13, "cast_storm.ogg", 114, cast_storm),
    (14, "kick.ogg", 114, kick),
    (15, "damage3.ogg", 63, damage3),
    (16, "damage2.ogg", 114, damage2),
    (17, "korobu.ogg", 25, korobu),
    (18, "seal.ogg", 114, seal),
    (19, "break.ogg", 114, break_),
    (20, "book.ogg", 114, book),
    (21, "drink.ogg", 114, drink),
    (22, "bottle.ogg", 114, bottle),
    (23, "mapchange.ogg", 114, mapchange),
    (24, "switch.ogg", 114, switch),
    (25, "glass.ogg", 114, glass),
    (26, "warp.ogg", 114, warp),
    (27, "bubble_enemy.ogg", 255, bubble_enemy),
    (28, "bubble_player.ogg", 255, bubble_player),
    (29, "candle.ogg", 114, candle),
    (30, "rose.ogg", 255, rose),
    (31, "down.ogg", 255, down),
    (32, "korobu2.ogg", 178, korobu2),
    (33, "get.ogg", 25, get),
    (34, "damage.ogg", 63, damage),
]

# Effects the game loops: their recipes are exactly periodic and get no edge fades.
LOOPED = {"skill_slasher1.ogg"}


def master_peak(volume):
    """Peak level of the master so that effects sound about equally loud in play:
    one played at 114 peaks at 0.8; louder-played ones are mastered quieter,
    quieter-played ones louder, up to 0.85 to leave the encoder headroom."""
    return min(0.85, 0.8 * 114.0 / volume)
