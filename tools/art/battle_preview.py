#!/usr/bin/env python3
"""Composes each battle background with the party and one formation at their
home positions, the way the battle draws them (mask AND, picture XOR), so a
person can check that the sprites read against every background.

usage: battle_preview.py GAME_DIR OUT_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402

PARTY_POS = [(78, 320), (102, 385), (127, 450), (193, 474)]
ENEMY_POS = [(351, 133), (384, 25), (478, 111), (543, 167), (441, 221)]
# A formation fought in front of each background (background: enemy ids per slot).
SAMPLES = {1: [0, 1, 8, 14, 1], 2: [0, 2, 3, 4, 0], 3: [0, 0, 9, 0, 0], 4: [0, 0, 13, 0, 0],
           5: [0, 0, 16, 0, 0], 6: [0, 17, 20, 19, 18], 7: [0, 0, 21, 0, 0], 8: [0, 23, 24, 23, 0],
           9: [0, 0, 31, 0, 0]}
SIZES = {9: 128, 13: 128, 16: 128, 21: 128, 22: 128, 28: 128, 29: 128, 31: 128,
         3: 64, 4: 64, 5: 64, 10: 64, 11: 64, 12: 64, 15: 64, 25: 64, 27: 64, 30: 64}


def load(path):
    w, h, ch, px = pngio.read(path)
    return w, h, ch, px


def blit_masked(dst, dw, pic, mask, sx, sy, w, h, x, y):
    pw, ph, pch, ppx = pic
    mw, mh, mch, mpx = mask
    dh = len(dst) // (dw * 3)
    for yy in range(h):
        for xx in range(w):
            tx, ty = x + xx, y + yy
            if not (0 <= tx < dw and 0 <= ty < dh):
                continue
            mi = ((yy) * mw + sx + xx) * mch
            pi = ((sy + yy) * pw + sx + xx) * pch
            di = (ty * dw + tx) * 3
            for k in range(3):
                dst[di + k] = (dst[di + k] & mpx[mi + k]) ^ ppx[pi + k]


def blit(dst, dw, pic, sx, sy, w, h, x, y):
    pw, ph, pch, ppx = pic
    for yy in range(h):
        for xx in range(w):
            di = ((y + yy) * dw + x + xx) * 3
            pi = ((sy + yy) * pw + sx + xx) * pch
            dst[di:di + 3] = ppx[pi:pi + 3]


def fill(dst, dw, x, y, w, h, rgb):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            dst[(yy * dw + xx) * 3:(yy * dw + xx) * 3 + 3] = bytes(rgb)


def interface(dst, w, game):
    """On the first preview: the status lines, the command cross around the
    first member, the target pointer and a damage number, as the battle lays
    them out."""
    magic = lambda name: load(os.path.join(game, f"charact/magic/{name}.png"))
    hp, per, cnum, wnum, numm = magic("hp"), magic("per"), magic("cnumber"), magic("wnumber"), magic("numbert")
    for m in range(4):
        x0, y0 = 15, 16 + 48 * m
        fill(dst, w, x0, y0, 218, 40, (255, 255, 255))
        fill(dst, w, x0 + 2, y0 + 2, 214, 36, (0, 0, 0))
        ox, oy = x0 + 2, y0 + 2
        face = load(os.path.join(game, f"charact/face/status{m + 1}.png"))
        blit(dst, w, face, 32 * (m % 3), 0, 32, 32, ox, oy)
        value, top = (45, 120) if m == 0 else (88, 88)
        digits = str(value)
        for i, d in enumerate(digits):
            blit(dst, w, cnum, 16 * int(d), 0, 16, 32, ox + 64 + 16 * (4 - len(digits)) + 16 * i, oy)
        blit(dst, w, per, 0, 0, 16, 32, ox + 128, oy)
        blit(dst, w, hp, 0, 0, 32, 32, ox + 32, oy)
        for i, d in enumerate(str(top)):
            blit(dst, w, cnum, 16 * int(d), 0, 16, 32, ox + 144 + 16 * i, oy)
        split = min(214, int(value / top * 224))
        fill(dst, w, ox, oy + 32, split, 3, (0, 255, 255))
        if split < 214:
            fill(dst, w, ox + split, oy + 32, 214 - split, 3, (255, 0, 0))
    buttons, buttonsm = magic("command"), magic("commandm")
    x, y = PARTY_POS[0]
    for sx, (bx, by) in zip((64, 0, 192, 128), ((x - 16, y - 32), (x + 32, y), (x - 16, y + 32), (x - 64, y))):
        blit_masked(dst, w, buttons, buttonsm, sx, 0, 64, 32, bx, by)
    # the attack button chosen: its frame and icon inverted
    mw, mch, mpx = buttonsm[0], buttonsm[2], buttonsm[3]
    for yy in range(32):
        for xx in range(64):
            if mpx[(yy * mw + xx) * mch] == 0:
                i = ((y + yy) * w + x + 32 + xx) * 3
                dst[i:i + 3] = bytes(255 - v for v in dst[i:i + 3])
    ex, ey = ENEMY_POS[2]
    blit_masked(dst, w, magic("curssol"), magic("curssolm"), 0, 0, 32, 32, ex - 32, ey)
    ex, ey = ENEMY_POS[3]
    for i, d in enumerate("128"):
        blit_masked(dst, w, wnum, numm, 16 * int(d), 0, 16, 32, ex + 16 * i, ey + 16)


def main(game, out):
    os.makedirs(out, exist_ok=True)
    for n, formation in SAMPLES.items():
        w, h, ch, bg = load(os.path.join(game, f"graphic/bg/bg{n}.png"))
        dst = bytearray(w * h * 3)
        for i in range(w * h):
            dst[i * 3:i * 3 + 3] = bg[i * ch:i * ch + 3]
        for slot, eid in enumerate(formation):
            if not eid:
                continue
            s = SIZES.get(eid, 32)
            pic = load(os.path.join(game, f"charact/enemy/enemy{eid}.png"))
            mask = load(os.path.join(game, f"charact/enemy/enemy{eid}m.png"))
            blit_masked(dst, w, pic, mask, 0, 0, s, s, *ENEMY_POS[slot])
        for m, (x, y) in enumerate(PARTY_POS, 1):
            pic = load(os.path.join(game, f"charact/battle/battle{m}.png"))
            mask = load(os.path.join(game, f"charact/battle/battle{m}t.png"))
            blit_masked(dst, w, pic, mask, 0, 0, 64, 64, x, y)
        if n == 1:
            interface(dst, w, game)
        pngio.write_rgb(os.path.join(out, f"battle{n}.png"), w, h, dst)
        print(os.path.join(out, f"battle{n}.png"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1], sys.argv[2])
