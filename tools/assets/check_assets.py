#!/usr/bin/python3
"""Every file the game loads exists, has the right kind and, where the screens depend on it, the right size."""
import os
import sys
import wave

from PIL import Image

from common import FX, IMAGES, ROOT
from players import NATIONS

FLAGS = ["pol", "ger", "esp", "fra", "bra", "arg", "ita", "por", "usa", "wal", "eng", "col", "gha", "kor", "jpn", "aus"]
SOUNDS_WAV = ["button", "kop1", "kop2", "kop3", "goal2", "goal3", "goal4", "fans1", "fans3", "fans4", "bar"]
SOUNDS_MP3 = ["music", "gwizdek", "goal1", "fans2", "aplauz"]


def expected_images():
    """name -> exact size, or None where only a bound applies (checked separately)."""
    want = {}
    for f in FLAGS:
        want[f + ".png"] = (90, 60)
    for kit in NATIONS:
        for i in range(1, 12):
            want["pilkarz_%s%d.png" % (kit[0], i)] = (250, 70)
            want["player_%s%d.png" % (kit[1], i)] = None
    want["player_szary.png"] = None
    for k in range(2, 7):
        want["boisko%d.%s" % (k, "png" if k in (2, 5) else "jpg")] = (1372, 725)
    for k in range(2, 14):
        want["ball%d.png" % k] = (114, 114)
    for n in ("przyciskP", "przyciskPwcis", "przyciskL", "przyciskLwcis"):
        want[n + ".png"] = (200, 130)
    for n in ("sound", "sound_n", "music", "music_n", "info", "help_icon", "rate"):
        want[n + ".png"] = (80, 80)
    for n in ("wc_napis", "pilkarz1_b1", "komputer_b1", "puchar_b1", "komputer", "okaren", "help"):
        want[n + ".png"] = None
    return want


def main():
    errors = []
    want = expected_images()
    for name, size in sorted(want.items()):
        path = os.path.join(IMAGES, name)
        if not os.path.exists(path):
            errors.append("missing " + name)
            continue
        with Image.open(path) as im:
            fmt, got = im.format, im.size
        if fmt != ("JPEG" if name.endswith(".jpg") else "PNG"):
            errors.append("%s is %s" % (name, fmt))
        if size and got != size:
            errors.append("%s is %dx%d, want %dx%d" % (name, got[0], got[1], size[0], size[1]))
        if name.startswith("player_") and not 40 <= got[1] <= 50:
            errors.append("%s: badge height %d not in 40..50" % (name, got[1]))
        if name in ("wc_napis.png",) and got[1] > 200:
            errors.append("title taller than 200")
        if name in ("pilkarz1_b1.png", "komputer_b1.png", "puchar_b1.png") and (got[0] > 200 or got[1] > 200):
            errors.append(name + " larger than 200x200")
    extra = set(os.listdir(IMAGES)) - set(want)
    if extra:
        errors.append("unexpected images: " + ", ".join(sorted(extra)))
    for n in SOUNDS_WAV:
        path = os.path.join(FX, n + ".wav")
        try:
            with wave.open(path) as w:
                if w.getsampwidth() != 2 or w.getframerate() not in (22050, 44100) or w.getnframes() == 0:
                    errors.append(n + ".wav: not 16-bit PCM at 22.05/44.1 kHz")
        except (OSError, wave.Error) as e:
            errors.append("%s.wav: %s" % (n, e))
    for n in SOUNDS_MP3:
        path = os.path.join(FX, n + ".mp3")
        try:
            with open(path, "rb") as f:
                head = f.read(4)
            # an MPEG audio frame starts with 11 set sync bits; no ID3 tag is written
            if not (head[0] == 0xFF and head[1] & 0xE0 == 0xE0):
                errors.append(n + ".mp3: no MPEG frame at the start")
        except OSError as e:
            errors.append("%s.mp3: %s" % (n, e))
    extra = set(os.listdir(FX)) - {n + ".wav" for n in SOUNDS_WAV} - {n + ".mp3" for n in SOUNDS_MP3}
    if extra:
        errors.append("unexpected sounds: " + ", ".join(sorted(extra)))
    for n in ("Audiowide-Regular.ttf", "OFL.txt"):
        if not os.path.exists(os.path.join(ROOT, "czcionka", n)):
            errors.append("missing czcionka/" + n)
    if errors:
        print("\n".join(errors))
        sys.exit(1)
    print("assets: %d images, %d sounds, font: all present and sized" % (len(want), len(SOUNDS_WAV) + len(SOUNDS_MP3)))


if __name__ == "__main__":
    main()
