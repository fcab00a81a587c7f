#!/usr/bin/env python3
"""Draws the sprites' sources (content/art/sprites, see sprites.py) from the
drawings of cast.py, enemies.py, items.py and effects.py.

  draw_sprites.py [cast|enemies|faces|items|effects ...]

The PNGs are the sources the build reads; this overwrites them, so re-run it
only for a group whose drawing code changed, and hand-edit the PNGs otherwise.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cast  # noqa: E402
import effects  # noqa: E402
import enemies  # noqa: E402
import items  # noqa: E402
import sprites  # noqa: E402
from pix import Canvas  # noqa: E402


def draw_cast():
    for key, f in cast.FIGURES.items():
        row = Canvas(32 * len(sprites.POSES), 32)
        for i, pose in enumerate(sprites.POSES):
            fr = cast.frame(f, "strike", int(pose[6:])) if pose.startswith("strike") else cast.frame(f, pose)
            row.blit(fr, 32 * i, 0)
        sprites.write(row, "cast", key + ".png")
    sprites.write(cast.fairy(), "cast", "fairy.png")


def draw_enemies():
    for n in sorted(enemies.DRAW):
        sprites.write(enemies.sheet(n), "enemies", f"enemy{n}.png")


def draw_faces():
    for i, f in enumerate(cast.PARTY, 1):
        cv = Canvas(16 * 7, 16)
        for a in range(7):
            cv.blit(cast.face(f, a), 16 * a, 0)
        sprites.write(cv, "faces", f"status{i}.png")


def draw_items():
    cv = Canvas(16 * len(items.ITEM_ORDER), 16)
    for i, n in enumerate(items.ITEM_ORDER):
        cv.blit(items.item_icon(n), 16 * i, 0)
    sprites.write(cv, "items", "item.png")
    cv = Canvas(32 * 11, 32)
    for i in range(1, 11):
        cv.blit(items.valuable(i), 32 * i, 0)
    sprites.write(cv, "items", "valuables.png")


def draw_effects():
    for name, draw in effects.PICTURES.items():
        sprites.write(draw(), "effects", name + ".png")


GROUPS = {"cast": draw_cast, "enemies": draw_enemies, "faces": draw_faces, "items": draw_items,
          "effects": draw_effects}

if __name__ == "__main__":
    for g in sys.argv[1:] or GROUPS:
        GROUPS[g]()
        print(f"draw_sprites: {g}")
