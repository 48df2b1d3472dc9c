#!/usr/bin/python3
"""Audiowide as TrueType for SDL_ttf, from the WOFF that the npm package ships."""
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

from fontTools.ttLib import TTFont

PACKAGE = "@fontsource/audiowide@5.3.0"
WOFF = "package/files/audiowide-latin-400-normal.woff"


def fetch(workdir):
    subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=workdir, check=True,
                   stdout=subprocess.DEVNULL)
    tgz = [f for f in os.listdir(workdir) if f.endswith(".tgz")][0]
    with tarfile.open(os.path.join(workdir, tgz)) as tar:
        tar.extractall(workdir, filter="data") if sys.version_info >= (3, 12) else tar.extractall(workdir)
    return os.path.join(workdir, WOFF), os.path.join(workdir, "package/LICENSE")


def main(outdir):
    ttf = os.path.join(outdir, "Audiowide-Regular.ttf")
    with tempfile.TemporaryDirectory() as tmp:
        try:
            woff, licence = fetch(tmp)
        except (OSError, subprocess.CalledProcessError, IndexError) as err:
            if os.path.exists(ttf):
                print("font: npm not reachable (%s), keeping the committed font" % err)
                return
            raise
        # recalcTimestamp=False keeps the head table as shipped, so the file is reproducible
        font = TTFont(woff, recalcTimestamp=False)
        font.flavor = None
        font.save(ttf, reorderTables=True)
        shutil.copyfile(licence, os.path.join(outdir, "OFL.txt"))
    check(ttf)


def check(ttf):
    font = TTFont(ttf)
    cmap = font.getBestCmap()
    missing = [chr(c) for c in range(0x20, 0x7F) if c not in cmap]
    if missing:
        raise SystemExit("font lacks glyphs for: %r" % "".join(missing))
    print("font: %s, %d glyphs, ASCII complete" % (ttf, len(font.getGlyphOrder())))


if __name__ == "__main__":
    main(sys.argv[1])
