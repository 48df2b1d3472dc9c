#!/usr/bin/python3
"""Draw every image under images/. Balls come before the menu art, which reuses one."""
import flags
import players
import pitches
import balls
import ui
import help_picture

if __name__ == "__main__":
    for mod in (flags, players, pitches, balls, ui, help_picture):
        files = mod.make()
        print("images: %-14s %d files" % (mod.__name__, len(files)))
