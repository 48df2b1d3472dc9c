"""The menu music: a 32-second loop at 120 beats a minute in D major.

Notes are mixed into a ring buffer, so tails of the last bar wrap round into the first, and the
band makes a short stop before the loop starts again, so the join has no seam to click at.
"""
import numpy as np

RATE = 44100
BPM = 120
BEAT = 60 / BPM
BARS = 16
N = int(round(BARS * 4 * BEAT * RATE))
OFFSET = 0.02  # the first downbeat starts just after the fade-in

# D, A, Bm, G: one chord a bar
CHORDS = [(50, [62, 66, 69]), (45, [61, 64, 69]), (47, [62, 66, 71]), (43, [62, 67, 71])]

# melody per four-bar phrase: (beat, midi note, length in beats)
PHRASE_A = [(0, 74, 1), (1, 76, 0.5), (1.5, 78, 1.5), (3, 76, 1), (4, 73, 1.5), (5.5, 76, 0.5), (6, 81, 2),
            (8, 78, 1), (9, 76, 0.5), (9.5, 74, 1.5), (11, 78, 1), (12, 79, 1.5), (13.5, 78, 0.5), (14, 76, 1),
            (15, 74, 1)]
PHRASE_B = [(0, 81, 1.5), (1.5, 78, 0.5), (2, 81, 1), (3, 83, 1), (4, 81, 2), (6, 76, 1), (7, 78, 1),
            (8, 79, 1.5), (9.5, 78, 0.5), (10, 76, 1), (11, 74, 1), (12, 76, 1), (13, 78, 1), (14, 74, 2)]


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


class Ring:
    def __init__(self):
        self.buf = np.zeros(N)

    def add(self, start_s, x):
        i0 = int(round((start_s + OFFSET) * RATE)) % N
        idx = (i0 + np.arange(len(x))) % N
        np.add.at(self.buf, idx, x)


def tone(freq, length, shape="saw", vib=0.0, bright=1.0):
    t = np.arange(int(length * RATE)) / RATE
    f = freq * (1 + vib * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.25, 0, 1))
    ph = np.cumsum(f) / RATE
    if shape == "saw":
        # band-limited sawtooth from its first harmonics
        x = np.zeros_like(t)
        k = 1
        while k * freq < 9000 * bright and k <= 24:
            x += np.sin(2 * np.pi * k * ph) / k
            k += 1
    elif shape == "square":
        x = np.zeros_like(t)
        for k in range(1, 16, 2):
            if k * freq > 8000 * bright:
                break
            x += np.sin(2 * np.pi * k * ph) / k
    else:
        x = np.sin(2 * np.pi * ph)
    return x, t


def adsr(t, length, a=0.01, d=0.1, s=0.7, r=0.05):
    e = np.where(t < a, t / a, np.where(t < a + d, 1 - (1 - s) * (t - a) / d, s))
    e *= np.clip((length - t) / r, 0, 1)
    return e


def kick(rng):
    t = np.arange(int(0.35 * RATE)) / RATE
    f = 50 + 110 * np.exp(-t / 0.03)
    x = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t / 0.12)
    return x + 0.3 * rng.standard_normal(len(t)) * np.exp(-t / 0.003)


def snare(rng):
    t = np.arange(int(0.25 * RATE)) / RATE
    noise = rng.standard_normal(len(t))
    noise = np.diff(noise, prepend=0) * 0.6 + noise * 0.4
    body = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04)
    return noise * np.exp(-t / 0.07) * 0.7 + body * 0.6


def hat(rng, open_=False):
    t = np.arange(int((0.22 if open_ else 0.06) * RATE)) / RATE
    x = np.diff(np.diff(rng.standard_normal(len(t)), prepend=0), prepend=0)
    return x * np.exp(-t / (0.07 if open_ else 0.015)) * 0.25


def render(rng):
    mix = {k: Ring() for k in ("drums", "bass", "chords", "lead")}
    k_s, s_s = kick(rng), snare(rng)
    for bar in range(BARS):
        b0 = bar * 4 * BEAT
        root, chord = CHORDS[bar % 4]
        last = bar == BARS - 1
        # drums: four on the floor, backbeat snare, off-beat hats, a fill into the loop's start
        for beat in range(4):
            mix["drums"].add(b0 + beat * BEAT, k_s)
            if beat in (1, 3):
                mix["drums"].add(b0 + beat * BEAT, s_s)
            mix["drums"].add(b0 + (beat + 0.5) * BEAT, hat(rng, open_=(beat == 3)))
            mix["drums"].add(b0 + beat * BEAT, hat(rng) * 0.6)
        if bar % 4 == 3:
            for k in range(4):
                mix["drums"].add(b0 + (3 + k * 0.25) * BEAT, s_s * (0.4 + 0.15 * k))
        # bass: driving eighths with an octave jump
        for e in range(8):
            m = root - 12 + (12 if e in (3, 7) else 0)
            x, t = tone(hz(m), BEAT * 0.45, "saw", bright=0.25)
            mix["bass"].add(b0 + e * BEAT / 2, x * adsr(t, BEAT * 0.45, 0.004, 0.08, 0.6, 0.03))
        # chords: off-beat stabs, fuller in the second half
        for e in range(8):
            if e % 2 == 1 or bar >= 8:
                ln = BEAT * 0.3
                acc = None
                for m in chord:
                    x, t = tone(hz(m), ln, "square", bright=0.5)
                    acc = x if acc is None else acc + x
                vol = 1.0 if e % 2 == 1 else 0.45
                mix["chords"].add(b0 + e * BEAT / 2, acc * adsr(t, ln, 0.005, 0.1, 0.4, 0.04) * vol)
    # lead: phrases A A B A, the B phrase an octave-bright answer
    for p, phrase in enumerate((PHRASE_A, PHRASE_A, PHRASE_B, PHRASE_A)):
        base = p * 16 * BEAT
        for beat, m, ln in phrase:
            if p == 1 and beat >= 14:
                m = {76: 81, 74: 78}.get(m, m)  # second time round ends higher
            dur = ln * BEAT * 0.92
            x, t = tone(hz(m), dur, "saw", vib=0.006, bright=0.6)
            x2, _ = tone(hz(m) * 1.004, dur, "square", bright=0.4)
            mix["lead"].add(base + beat * BEAT, (x * 0.7 + x2 * 0.3) * adsr(t, dur, 0.01, 0.15, 0.75, 0.06))
    def norm(r):
        return r.buf / (np.max(np.abs(r.buf)) or 1)
    out = norm(mix["drums"]) * 0.75 + norm(mix["bass"]) * 0.55 + norm(mix["chords"]) * 0.3 + \
        norm(mix["lead"]) * 0.42
    # a little echo on the whole mix, also wrapped round the ring
    d = int(BEAT * 0.75 * RATE)
    out = out + 0.22 * np.roll(out, d)
    out /= np.max(np.abs(out))
    # the band stops just before the loop's first downbeat: whatever short gap a decoder leaves
    # at the join then falls in this rest, where it can neither click nor break the beat
    rest, ramp = int(0.2 * RATE), int(0.05 * RATE)
    out[N - rest:] = 0
    out[N - rest - ramp:N - rest] *= np.linspace(1, 0, ramp)
    f = int(0.008 * RATE)
    out[:f] *= np.linspace(0, 1, f)
    return out


def make(mp3):
    return mp3("music.mp3", render(np.random.default_rng(7)), rate=RATE, kbps=80)
