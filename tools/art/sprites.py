"""The sprites' sources: indexed PNGs in content/art/sprites that any pixel
editor opens, in DawnBringer's 32 colours with one more, transparent entry:

  cast/KEY.png        a figure (the party, the townspeople), one 32 x 32 frame
                      per pose, in the order of POSES; fairy.png is 16 x 16
  enemies/enemyN.png  enemy N: the standing and the attacking frame side by
                      side (squares of 16, 32 or 64 art pixels)
  faces/statusN.png   party member N's status-line face: 16 x 16, one per
                      ailment 0..6
  items/item.png      the item icons of the battle's item sheet, 16 x 16 each
  items/valuables.png the valuables 1..10, 32 x 32 each (cell 0 is empty)
  effects/NAME.png    an effect overlay, projectile or bullet (charact/magic/NAME)

The build reads these (the battle sheets' tinted rows and stone figures are
derived from them); tools/art/draw_sprites.py drew the first versions.
"""
import os

import pngio
from common import source
from pix import DB32, Canvas

POSES = ["stand"] + [f"strike{s}" for s in range(11)] + \
    ["item", "cast", "hurt", "paralysis", "sleep", "ko", "lie", "sit", "cheer"]
PALETTE = [((c >> 16) & 255, (c >> 8) & 255, c & 255) for c in DB32]
_cache = {}


def path(*parts):
    return source("sprites", *parts)


def read(*parts):
    """The picture as a Canvas (None where transparent)."""
    p = path(*parts)
    if p not in _cache:
        if not os.path.exists(p):
            raise RuntimeError(f"{p}: missing sprite source")
        w, h, rows = pngio.read_indexed(p, PALETTE)
        cv = Canvas(w, h)
        cv.px = [None if v is None else DB32[v] for row in rows for v in row]
        _cache[p] = cv
    return _cache[p]


def write(cv, *parts):
    p = path(*parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    rows = [[None if cv.px[y * cv.w + x] is None else DB32.index(cv.px[y * cv.w + x]) for x in range(cv.w)]
            for y in range(cv.h)]
    pngio.write_indexed(p, rows, PALETTE, transparent=True)


def crop(cv, x0, y0, w, h):
    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            out.set(x, y, cv.get(x0 + x, y0 + y))
    return out


def figure(key, pose):
    sheet = read("cast", key + ".png")
    if pose not in POSES:
        raise ValueError(f"no pose '{pose}' (poses: {' '.join(POSES)})")
    if sheet.w != 32 * len(POSES) or sheet.h != 32:
        raise RuntimeError(f"{path('cast', key + '.png')}: {sheet.w} x {sheet.h}, want {32 * len(POSES)} x 32")
    return crop(sheet, 32 * POSES.index(pose), 0, 32, 32)


def fairy():
    return read("cast", "fairy.png")


def enemy_sheet(n):
    return read("enemies", f"enemy{n}.png")


def status_face(member, ailment):
    return crop(read("faces", f"status{member}.png"), 16 * ailment, 0, 16, 16)


def item_sheet():
    return read("items", "item.png")


def valuable(i):
    return crop(read("items", "valuables.png"), 32 * i, 0, 32, 32)


def effect(name):
    return read("effects", name + ".png")
