"""Synthesised sound effects and the menu music loop.

Everything is made from seeded noise and oscillators, so each run writes the same samples.
WAVs are 16-bit mono PCM; MP3s are encoded by lame without tags that carry dates.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from common import FX

RATE = 22050


def write_wav(path, x, rate=RATE):
    x = np.asarray(x, np.float64)
    peak = np.max(np.abs(x)) or 1.0
    x = x / peak * 0.89
    pcm = (x * 32767).round().astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def wav(name, x, rate=RATE):
    path = os.path.join(FX, name)
    write_wav(path, x, rate)
    return path


def mp3(name, x, rate=RATE, kbps=64):
    path = os.path.join(FX, name)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        write_wav(src, x, rate)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", str(kbps), src, path],
                       check=True)
    return path


def t_of(seconds, rate=RATE):
    return np.arange(int(seconds * rate)) / rate


def env_ad(n, attack, decay, rate=RATE):
    t = np.arange(n) / rate
    return np.minimum(t / max(attack, 1e-4), 1.0) * np.exp(-t / decay)


def fft_filter(x, lo, hi, rate=RATE, order=3):
    """Band-pass in the frequency domain with Butterworth-like slopes."""
    n = len(x)
    f = np.maximum(np.fft.rfftfreq(n, 1 / rate), 1e-3)
    g = np.ones_like(f)
    if lo > 0:
        g /= np.sqrt(1 + (lo / f) ** (2 * order))
    if hi:
        g /= np.sqrt(1 + (f / hi) ** (2 * order))
    return np.fft.irfft(np.fft.rfft(x) * g, n)


def fade(x, fin=0.005, fout=0.02, rate=RATE):
    x = x.copy()
    a, b = int(fin * rate), int(fout * rate)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def click(rng):
    t = t_of(0.07)
    body = np.sin(2 * np.pi * 1800 * t * (1 - 0.4 * t / 0.07)) * np.exp(-t / 0.012)
    tick = rng.standard_normal(len(t)) * np.exp(-t / 0.002) * 0.6
    return fade(body + fft_filter(tick, 2000, 9000), 0.0005, 0.01)


def kick(rng, pitch, thump, length=0.32):
    t = t_of(length)
    f = pitch * (1 + 1.6 * np.exp(-t / 0.012))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    boom = np.sin(phase) * np.exp(-t / thump)
    slap = fft_filter(rng.standard_normal(len(t)), 600, 5000) * np.exp(-t / 0.008)
    leather = fft_filter(rng.standard_normal(len(t)), 200, 1200) * np.exp(-t / 0.03) * 0.5
    return fade(boom + slap * 0.9 + leather, 0.0005, 0.03)


def whistle(rng, blasts):
    """A referee's pea whistle: a bright tone warbled by the pea, with breath noise."""
    pieces = []
    for length, gap in blasts:
        t = t_of(length)
        warble = 1 + 0.035 * np.sin(2 * np.pi * 28 * t + rng.uniform(0, 6))
        f = 2750 * warble
        phase = 2 * np.pi * np.cumsum(f) / RATE
        am = 0.75 + 0.25 * np.sin(2 * np.pi * 28 * t)
        tone = (np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase)) * am
        breath = fft_filter(rng.standard_normal(len(t)), 2200, 4500) * 0.08
        env = np.minimum(t / 0.02, 1) * np.minimum((length - t) / 0.04, 1)
        pieces.append((tone + breath) * env)
        pieces.append(np.zeros(int(gap * RATE)))
    return np.concatenate(pieces)


def crowd(rng, seconds, excitement=0.3, swell=None, chant=False):
    """Many voices: shaped noise for the roar plus a few hundred buzzing vowel voices."""
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    roar = fft_filter(rng.standard_normal(n), 180, 1400 + 900 * excitement, order=2)
    roar += 0.8 * fft_filter(rng.standard_normal(n), 550, 1000)
    voices = np.zeros(n)
    for _ in range(90):
        f0 = rng.uniform(110, 320) * (1 + excitement * 0.6)
        vib = 1 + 0.02 * np.sin(2 * np.pi * rng.uniform(3, 7) * t + rng.uniform(0, 6))
        glide = 1 + excitement * 0.15 * np.sin(2 * np.pi * rng.uniform(0.1, 0.4) * t + rng.uniform(0, 6))
        phase = 2 * np.pi * np.cumsum(f0 * vib * glide) / RATE
        v = np.sign(np.sin(phase)) * 0.3 + np.sin(phase)
        start = rng.uniform(-seconds, seconds)
        dur = rng.uniform(0.6, 3.0) * (1 + excitement)
        e = np.clip(1 - np.abs((t - start) / dur - 0.5) * 2, 0, 1) ** 0.5
        voices += v * e * rng.uniform(0.3, 1.0)
    # vowel-like formants, 'ah' and 'oh', make the noise into voices
    voices = fft_filter(voices, 500, 1100) + 0.6 * fft_filter(voices, 250, 600) + 0.2 * fft_filter(voices, 1900, 2800)
    # the murmur breathes: slow random swells
    pts = rng.uniform(0.65, 1.0, int(seconds * 2) + 2)
    pts[0] = pts[-1] = 0.85  # every crowd piece starts and ends alike, so any two chain smoothly
    slow = np.interp(t, np.linspace(0, seconds, len(pts)), pts)
    mix = roar + voices * (0.7 + 0.5 * excitement) / (np.std(voices) + 1e-9) * np.std(roar)
    mix *= slow
    if swell is not None:
        mix *= swell(t)
    if chant:
        # a two-note terrace chant floating on top
        beat = 0.5
        melody = [392, 392, 330, 392, 440, 392, 330, 0]
        c = np.zeros(n)
        for k in range(int(seconds / beat)):
            f = melody[k % len(melody)]
            if not f:
                continue
            i0 = int(k * beat * RATE)
            seg = t_of(beat * 0.9)
            i1 = min(n, i0 + len(seg))
            seg = seg[: i1 - i0]
            sound = np.zeros(len(seg))
            for voice in range(12):
                ff = f * (1 + rng.normal(0, 0.012)) / 2
                ph = 2 * np.pi * ff * seg + rng.uniform(0, 6)
                sound += np.sin(ph) + 0.5 * np.sin(2 * ph) + 0.3 * np.sin(3 * ph)
            c[i0:i1] += sound * np.minimum(seg / 0.05, 1) * np.exp(-seg / 0.6)
        mix += fft_filter(c, 150, 1500) / (np.std(c) + 1e-9) * np.std(mix) * 0.35
    return mix


def claps(rng, seconds, rate_per_s, env=None):
    n = int(seconds * RATE)
    out = np.zeros(n)
    clap = None
    count = int(seconds * rate_per_s)
    times = np.sort(rng.uniform(0, seconds, count))
    for tc in times:
        if env is not None and rng.uniform() > env(tc):
            continue
        length = int(0.03 * RATE)
        tt = np.arange(length) / RATE
        burst = rng.standard_normal(length) * np.exp(-tt / rng.uniform(0.004, 0.01))
        i = int(tc * RATE)
        j = min(n, i + length)
        out[i:j] += burst[: j - i] * rng.uniform(0.4, 1.0)
    return fft_filter(out, 700, 6500)


def post(rng):
    """The ball on the post: a short metallic ring over a dull thud."""
    t = t_of(0.9)
    ring = np.zeros(len(t))
    for f, a, d in ((523, 1.0, 0.35), (1187, 0.6, 0.25), (1864, 0.45, 0.18), (2793, 0.3, 0.12), (3521, 0.2, 0.08)):
        ring += a * np.sin(2 * np.pi * f * t + rng.uniform(0, 6)) * np.exp(-t / d)
    thud = kick(rng, 90, 0.05, 0.9) * 0.8
    return fade(ring * 0.7 + thud, 0.0005, 0.05)


def applause(rng, seconds):
    env = lambda tc: min(1.0, tc / 0.4) * (1.0 if tc < seconds - 1.5 else max(0.0, (seconds - tc) / 1.5))
    c = claps(rng, seconds, 420, env)
    t = np.arange(len(c)) / RATE
    cheer = crowd(rng, seconds, 0.4) * 0.15
    return fade(c + cheer * np.clip(1 - t / seconds, 0, 1) * np.std(c) / (np.std(cheer) + 1e-9), 0.01, 0.3)


def goal(rng, seconds, excitement, chant=False):
    rise = 0.35

    def swell(t):
        up = np.clip(t / rise, 0, 1) ** 0.6
        down_ = np.clip((seconds - t) / (seconds * 0.5), 0, 1) ** 0.8
        return 0.25 + 0.75 * up * (0.55 + 0.45 * down_)
    x = crowd(rng, seconds, excitement, swell, chant)
    c = claps(rng, seconds, 150)
    x += c / (np.std(c) + 1e-9) * np.std(x) * 0.25
    return fade(x, 0.01, 0.4)


def fans(rng, seconds, excitement, chant=False):
    x = crowd(rng, seconds, excitement, chant=chant)
    return fade(x, 0.03, 0.03)


def make():
    out = []
    out.append(wav("button.wav", click(np.random.default_rng(1))))
    for k, (pitch, thump) in enumerate(((95, 0.05), (120, 0.035), (80, 0.07))):
        out.append(wav("kop%d.wav" % (k + 1), kick(np.random.default_rng(10 + k), pitch, thump)))
    out.append(mp3("gwizdek.mp3", whistle(np.random.default_rng(20), [(0.22, 0.08), (0.7, 0.05)]), kbps=64))
    out.append(mp3("goal1.mp3", goal(np.random.default_rng(30), 5.0, 1.0, chant=True), kbps=48))
    for k in range(3):
        out.append(wav("goal%d.wav" % (k + 2), goal(np.random.default_rng(31 + k), 3.5, 0.8 + 0.1 * k)))
    out.append(wav("fans1.wav", fans(np.random.default_rng(40), 5.0, 0.2)))
    out.append(mp3("fans2.mp3", fans(np.random.default_rng(41), 8.0, 0.3, chant=True), kbps=48))
    out.append(wav("fans3.wav", fans(np.random.default_rng(42), 5.0, 0.25)))
    out.append(wav("fans4.wav", fans(np.random.default_rng(43), 5.0, 0.35, chant=True)))
    out.append(wav("bar.wav", post(np.random.default_rng(50))))
    out.append(mp3("aplauz.mp3", applause(np.random.default_rng(60), 4.0), kbps=48))
    import music
    out.append(music.make(mp3))
    return out


if __name__ == "__main__":
    make()
