"""Battle effects: overlays (32 x 32 art, paralysis 80 x 80), projectiles and
bullets (32 x 16 art), each with its mask."""
import math
import random

import pix
from pix import Canvas, RAMPS as R, ellipse_pts, rect_pts, poly_pts, line_pts, shape_fill
from common import save_pair

MAGIC = "charact\\magic\\"


def sparkle(cv, x, y, c=pix.WHITE, arm=1):
    cv.set(x, y, c)
    for d in range(1, arm + 1):
        for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
            cv.set(x + dx, y + dy, c if d < arm else pix.ICE)


def heal():
    cv = Canvas(32, 32)
    rng = random.Random(1)
    for r, c in ((13, pix.LIME), (9, pix.GREEN)):
        for a in range(0, 360, 6):
            x = 16 + r * math.cos(math.radians(a))
            y = 18 + r * 0.45 * math.sin(math.radians(a))
            cv.set(int(x), int(y), c)
    for i in range(9):
        x, y = rng.randint(5, 26), rng.randint(2, 24)
        sparkle(cv, x, y, pix.WHITE if i % 2 else pix.LIME, 2 if i % 3 == 0 else 1)
    for x in (10, 16, 22):
        for y in range(6, 18, 2):
            cv.set(x + (y // 2) % 2, y, pix.ICE)
    return cv


def damage():
    cv = Canvas(32, 32)
    star = []
    for i in range(16):
        r = 15 if i % 2 == 0 else 6
        a = math.radians(i * 22.5 + 8)
        star.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    shape_fill(cv, poly_pts(star), (pix.WHITE, pix.YELLOW, pix.ORANGE))
    inner = []
    for i in range(16):
        r = 9 if i % 2 == 0 else 4
        a = math.radians(i * 22.5 + 8)
        inner.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    for p in poly_pts(inner):
        cv.set(p[0], p[1], pix.WHITE)
    return cv.outline(pix.RED)


def bigice():
    cv = Canvas(32, 32)
    shards = [((16, 2), (21, 16), (16, 30), (11, 16)), ((6, 8), (12, 14), (9, 26), (3, 18)),
              ((26, 6), (30, 16), (24, 26), (21, 14)), ((16, 20), (24, 26), (16, 31), (9, 26))]
    for s in shards:
        shape_fill(cv, poly_pts(list(s)), R["cyan"])
        for (x, y) in line_pts(s[0][0], s[0][1], s[2][0], s[2][1]):
            if cv.get(x, y) is not None:
                cv.set(x, y, pix.WHITE)
    cv.outline(pix.NAVY)
    sparkle(cv, 28, 28, pix.WHITE, 1)
    sparkle(cv, 3, 3, pix.WHITE, 1)
    return cv


def bolt_path(rng, x0, y0, x1, y1, n=6):
    pts = [(x0, y0)]
    for i in range(1, n):
        t = i / n
        pts.append((x0 + (x1 - x0) * t + rng.uniform(-4, 4), y0 + (y1 - y0) * t))
    pts.append((x1, y1))
    return pts


def elecitel():
    cv = Canvas(32, 32)
    rng = random.Random(4)
    for k, (x0, x1) in enumerate(((8, 12), (16, 18), (25, 21))):
        path = bolt_path(rng, x0, 0, x1, 31)
        for a, b in zip(path, path[1:]):
            shape_fill(cv, line_pts(a[0], a[1], b[0], b[1], 2), (pix.WHITE, pix.YELLOW, pix.YELLOW))
    cv.outline(pix.OCHRE)
    for (x, y) in [(4, 20), (28, 10), (14, 26), (20, 4)]:
        sparkle(cv, x, y, pix.CYAN, 1)
    return cv


def paralize():
    cv = Canvas(80, 80)
    for ring, (r, c) in enumerate(((36, pix.YELLOW), (27, pix.ORANGE), (18, pix.YELLOW))):
        n = 28 - ring * 6
        prev = None
        for i in range(n + 1):
            a = 2 * math.pi * i / n
            rr = r + (3 if i % 2 else -3)
            p = (40 + rr * math.cos(a), 40 + rr * math.sin(a))
            if prev:
                for (x, y) in line_pts(prev[0], prev[1], p[0], p[1], 1):
                    cv.set(x, y, c)
            prev = p
    for i in range(12):
        a = math.radians(30 * i)
        sparkle(cv, int(40 + 31 * math.cos(a)), int(40 + 31 * math.sin(a)), pix.WHITE, 1)
    cv.outline(pix.OCHRE)
    return cv


def smoke():
    cv = Canvas(32, 32)
    for (x, y, r, ramp) in [(10, 20, 8, R["purple"]), (21, 19, 8, R["purple"]), (16, 12, 8, R["moss"]),
                            (8, 11, 5, R["moss"]), (24, 10, 5, R["purple"]), (16, 24, 6, R["moss"])]:
        shape_fill(cv, ellipse_pts(x, y, r, r * 0.85), ramp)
    for (x, y) in [(12, 9), (20, 15), (9, 19), (23, 23)]:
        cv.set(x, y, pix.LIME)
        cv.set(x + 1, y, pix.LIME)
    return cv


def powerup(ramp, shape):
    cv = Canvas(32, 32)
    for r in (14, 10):
        for a in range(0, 360, 4):
            x = 16 + r * math.cos(math.radians(a))
            y = 16 + r * math.sin(math.radians(a)) * 1.05
            cv.set(int(x), int(y), ramp[1] if r == 14 else ramp[0])
    if shape == "arrows":
        for x0 in (9, 16, 23):
            pts = poly_pts([(x0, 6), (x0 + 4, 12), (x0 + 1.5, 12), (x0 + 1.5, 22), (x0 - 1.5, 22), (x0 - 1.5, 12), (x0 - 4, 12)])
            shape_fill(cv, pts, ramp)
    else:
        shape_fill(cv, poly_pts([(16, 6), (25, 9), (24, 18), (16, 26), (8, 18), (7, 9)]), ramp)
        for (x, y) in line_pts(16, 8, 16, 23):
            cv.set(x, y, pix.WHITE)
    cv.outline(pix.INK)
    sparkle(cv, 4, 4, pix.WHITE, 1)
    sparkle(cv, 27, 27, pix.WHITE, 1)
    return cv


def flame_pts(cx, base, w, h, rng):
    pts = []
    for y in range(int(base - h), int(base) + 1):
        t = (base - y) / h
        half = w * (1 - t) ** 0.7 * (0.8 + 0.2 * math.sin(y * 1.3 + rng.random()))
        for x in range(int(cx - half), int(cx + half) + 1):
            pts.append((x, y))
    return pts


def flame3():
    cv = Canvas(32, 32)
    rng = random.Random(7)
    for (cx, w, h) in [(9, 6, 20), (23, 6, 22), (16, 9, 29)]:
        shape_fill(cv, flame_pts(cx, 31, w, h, rng), (pix.YELLOW, pix.ORANGE, pix.RED))
    for (cx, w, h) in [(16, 4, 16), (9, 2, 9), (23, 2, 10)]:
        for p in flame_pts(cx, 31, w, h, rng):
            cv.set(p[0], p[1], pix.YELLOW if p[1] < 26 else pix.WHITE)
    return cv.outline(pix.PLUM)


def fireball(ramp_outer, core, flip):
    cv = Canvas(32, 16)
    rng = random.Random(3)
    for i in range(10):
        x = 4 + i * 2
        r = 1 + i * 0.45
        shape_fill(cv, ellipse_pts(x, 8 + rng.uniform(-1, 1), r, r * 0.8), ramp_outer)
    shape_fill(cv, ellipse_pts(24, 8, 6, 5.5), ramp_outer)
    shape_fill(cv, ellipse_pts(24.5, 8, 3.5, 3.2), (pix.WHITE, core, core))
    cv.outline(pix.PLUM)
    return cv.flipped() if flip else cv


def ice_rain():
    """Icicles falling straight down on the target."""
    cv = Canvas(32, 16)
    for (x, top, length) in [(6, 1, 12), (16, 0, 15), (26, 2, 11)]:
        shape_fill(cv, poly_pts([(x - 3, top), (x + 3, top), (x, top + length)]), R["cyan"])
        for y in range(top, top + length - 3):
            cv.set(x - 1, y, pix.WHITE)
    cv.outline(pix.NAVY)
    for (x, y) in [(11, 3), (21, 6), (2, 12), (30, 13)]:
        sparkle(cv, x, y, pix.ICE, 1)
    return cv


def meteor():
    cv = Canvas(32, 16)
    for i in range(12):
        shape_fill(cv, ellipse_pts(3 + i * 1.6, 3 + i * 0.6, 1 + i * 0.35, 1 + i * 0.3),
                   (pix.YELLOW, pix.ORANGE, pix.RED))
    shape_fill(cv, ellipse_pts(24, 10, 6, 5.5), R["brown"])
    for (x, y) in [(22, 9), (26, 12), (24, 7)]:
        cv.set(x, y, pix.UMBER)
    cv.set(21, 7, pix.TAN)
    # it falls from the upper right to the lower left
    return cv.outline(pix.INK).flipped()


def bullet(kind):
    cv = Canvas(32, 16)
    if kind == 1:      # slingshot stone
        shape_fill(cv, ellipse_pts(22, 8, 3.5, 3), R["stone"])
        for x in range(8, 17, 3):
            cv.set(x, 8, pix.SILVER)
    elif kind == 2:    # pistol bullet
        shape_fill(cv, rect_pts(18, 7, 6, 3) + [(24, 8), (24, 7), (25, 8)], R["gold"])
        for x in range(6, 16, 2):
            cv.set(x, 8, pix.ICE)
    elif kind == 3:    # machine gun burst
        for i, (x, y) in enumerate([(8, 4), (17, 10), (26, 6)]):
            shape_fill(cv, rect_pts(x, y, 4, 2) + [(x + 4, y)], R["gold"])
            cv.set(x - 2, y, pix.ICE)
            cv.set(x - 4, y + 1, pix.ICE)
    else:              # bazooka rocket
        shape_fill(cv, rect_pts(10, 6, 14, 5), R["moss"])
        shape_fill(cv, poly_pts([(24, 5.5), (30, 8.5), (24, 11.5)]), R["red"])
        shape_fill(cv, poly_pts([(10, 6), (7, 3), (13, 6)]) + poly_pts([(10, 11), (7, 14), (13, 11)]), R["grey"])
        shape_fill(cv, ellipse_pts(6, 8.5, 3.5, 2.5), (pix.WHITE, pix.YELLOW, pix.ORANGE))
    return cv.outline(pix.INK)


PICTURES = {
    "heal": heal, "damage": damage, "bigice": bigice, "elecitel": elecitel, "paralize": paralize,
    "smoke": smoke, "powerup": lambda: powerup(R["red"], "arrows"), "powerup2": lambda: powerup(R["blue"], "shield"),
    "flame3": flame3,
    "Flame": lambda: fireball((pix.YELLOW, pix.ORANGE, pix.RED), pix.YELLOW, False),
    "Flame2": lambda: fireball((pix.PINK, pix.PURPLE, pix.PLUM), pix.PINK, True),
    "Ice": ice_rain, "meteo": meteor,
    "shot": lambda: bullet(1), "shot2": lambda: bullet(2), "shot3": lambda: bullet(3), "shot4": lambda: bullet(4),
}


def _builder(name):
    def build(out):
        import sprites
        save_pair(sprites.effect(name), out, MAGIC + name + ".", MAGIC + name + "m.")
    return build


def jobs():
    return [(n, _builder(n)) for n in PICTURES]
