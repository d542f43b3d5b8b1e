#!/usr/bin/env python3
"""Writes every character the game's texts can show, for subsetting the interface font.

The texts live in the sources (string literals) and the data files, so every character outside
ASCII found there is kept, with all of printable ASCII (typed feedback, numbers) and the
character the renderer checks a font by. Comments are English ASCII, so scanning whole files
only adds what the texts hold.
"""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
out = pathlib.Path(sys.argv[2])
chars = {chr(c) for c in range(0x20, 0x7F)}
chars.add("\u5173")  # the renderer's probe for a font with Chinese characters
for pattern in ("src/**/*.cpp", "src/**/*.h", "assets/**/*.json", "assets/**/*.cfg"):
    for path in root.glob(pattern):
        for ch in path.read_text(encoding="utf-8", errors="ignore"):
            if ord(ch) >= 0x80 and ch.isprintable():
                chars.add(ch)
out.write_text("".join(sorted(chars)), encoding="utf-8")
print(f"{len(chars)} characters", file=sys.stderr)
