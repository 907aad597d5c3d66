"""Signal building blocks for the game's sound effects and music.

Everything works on mono float64 numpy arrays at 44.1 kHz. Nothing here reads
the clock or an unseeded random source, so the same calls give the same samples.
"""
import math

import numpy as np

SR = 44100


def samples(seconds):
    return int(round(seconds * SR))


def times(n):
    return np.arange(n) / SR


def as_array(value, n):
    return np.broadcast_to(np.asarray(value, dtype=float), (n,)).astype(float)


# ---------------------------------------------------------------- envelopes

def line(a, b, n):
    return np.linspace(a, b, n, endpoint=False)


def sweep(f0, f1, n):
    """Exponential glide from f0 to f1 over n samples."""
    return f0 * (f1 / f0) ** (np.arange(n) / max(n, 1))


def decay(n, tau):
    return np.exp(-times(n) / tau)


def ar(n, attack, release):
    """Linear attack, flat, linear release (all in seconds)."""
    env = np.ones(n)
    a = min(samples(attack), n)
    r = min(samples(release), n - a)
    if a > 0:
        env[:a] = np.linspace(0.0, 1.0, a, endpoint=False)
    if r > 0:
        env[n - r:] *= np.linspace(1.0, 0.0, r)
    return env


def attack_decay(n, attack, tau):
    env = decay(n, tau)
    a = min(samples(attack), n)
    if a > 0:
        env[:a] *= np.linspace(0.0, 1.0, a, endpoint=False)
    return env


def breakpoints(n, points):
    """Piecewise-linear envelope through (seconds, level) points."""
    xs = [samples(p[0]) for p in points]
    ys = [p[1] for p in points]
    return np.interp(np.arange(n), xs, ys)


# -------------------------------------------------------------- oscillators

def phase(freq, n):
    return 2.0 * math.pi * np.cumsum(as_array(freq, n)) / SR


def sine(freq, n, start=0.0):
    return np.sin(phase(freq, n) + start)


def additive(freq, n, amplitude_of, max_harmonics=40):
    """Band-limited sum of harmonics k with amplitude amplitude_of(k)."""
    f = as_array(freq, n)
    ph = phase(f, n)
    top = float(np.max(f))
    out = np.zeros(n)
    for k in range(1, max_harmonics + 1):
        if k * top >= SR * 0.45:
            break
        amp = amplitude_of(k)
        if amp:
            out += amp * np.sin(k * ph)
    return out


def saw(freq, n, max_harmonics=40):
    return additive(freq, n, lambda k: 1.0 / k, max_harmonics)


def square(freq, n, max_harmonics=40):
    return additive(freq, n, lambda k: (1.0 / k) if k % 2 else 0.0, max_harmonics)


def triangle(freq, n):
    return additive(freq, n, lambda k: ((-1) ** ((k - 1) // 2)) / (k * k) if k % 2 else 0.0, 15)


def fm(carrier, ratio, index, n):
    """Two-operator FM: index may be an envelope array."""
    c = as_array(carrier, n)
    mod = np.sin(phase(c * ratio, n))
    return np.sin(phase(c, n) + as_array(index, n) * mod)


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


# ------------------------------------------------------------------ filters

def svf(x, cutoff, q=0.707, mode="lp"):
    """Zero-delay state-variable filter; cutoff may vary per sample."""
    n = len(x)
    fc = np.clip(as_array(cutoff, n), 10.0, SR * 0.45)
    g = np.tan(math.pi * fc / SR)
    k = 1.0 / q
    a1 = 1.0 / (1.0 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    xs = x.tolist()
    a1l, a2l, a3l = a1.tolist(), a2.tolist(), a3.tolist()
    out = [0.0] * n
    ic1 = ic2 = 0.0
    want = {"lp": 0, "bp": 1, "hp": 2}[mode]
    for i in range(n):
        v0 = xs[i]
        v3 = v0 - ic2
        v1 = a1l[i] * ic1 + a2l[i] * v3
        v2 = ic2 + a2l[i] * ic1 + a3l[i] * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if want == 0:
            out[i] = v2
        elif want == 1:
            out[i] = v1
        else:
            out[i] = v0 - k * v1 - v2
    return np.array(out)


def band(x, low, high):
    """Static band-pass by a smooth spectral mask. Circular: a looped signal stays looped."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1.0 / SR)
    mask = np.ones_like(f)
    if low > 0:
        mask *= 1.0 / (1.0 + (low / np.maximum(f, 1e-3)) ** 4)
    if high is not None:
        mask *= 1.0 / (1.0 + (f / high) ** 4)
    return np.fft.irfft(spectrum * mask, n)


def circular_reverb(x, seconds, wet, rng):
    """Convolves with a decaying noise tail, wrapping around: a loop stays seamless."""
    n = len(x)
    m = min(samples(seconds), n)
    ir = noise(m, rng) * decay(m, seconds / 6.0)
    ir = band(ir, 200.0, 6000.0)
    ir /= np.sqrt(np.sum(ir * ir)) + 1e-12
    padded = np.zeros(n)
    padded[:m] = ir
    tail = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(padded), n)
    return x + wet * tail


def plain_reverb(x, seconds, wet, rng):
    """Like circular_reverb, but the tail extends the sound instead of wrapping."""
    out = np.concatenate([x, np.zeros(samples(seconds))])
    return circular_reverb(out, seconds, wet, rng)


# ------------------------------------------------------------------ mixing

def fade_tail(x, seconds):
    """Brings the end of a snippet smoothly to zero, so cutting it off makes no click."""
    r = min(samples(seconds), len(x) // 4)
    if r < 2:
        return x
    y = x.copy()
    y[len(y) - r:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, math.pi, r))
    return y


def mix_into(dst, src, at):
    """Adds src into dst starting at sample at, clipped to dst's length; the
    snippet's last milliseconds are faded so it never ends on a step."""
    if at >= len(dst):
        return
    src = fade_tail(src, 0.01)
    end = min(len(dst), at + len(src))
    dst[at:end] += src[:end - at]


def remove_dc(x, circular=False):
    if circular:
        return band(x, 20.0, None)
    return x - np.mean(x)


def edge_fades(x, fade_in=0.002, fade_out=0.01):
    n = len(x)
    a = min(samples(fade_in), n)
    r = min(samples(fade_out), n)
    y = x.copy()
    if a:
        y[:a] *= np.linspace(0.0, 1.0, a)
    if r:
        y[n - r:] *= np.linspace(1.0, 0.0, r)
    return y


def normalise(x, peak):
    top = float(np.max(np.abs(x)))
    return x * (peak / top) if top > 0 else x
