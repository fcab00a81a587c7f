#!/usr/bin/env python3
"""Draws the generated tiles into content/tiles/tiles.png and describes them in
content/maps/tileset.tsj: the edges between grass, sand, water and paths, and
the tiles of each place's own look (the second town, the sky town, the
castles and towers floor by floor, caves, the power station, rugs).

  tilegen.py

The PNG is the tiles' source: this only writes the values listed in GROUPS
(from 129 on) and leaves every other tile as a pixel editor left it. Re-run it
after changing a drawing here; hand-edit the PNG for a one-off touch.
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import ART, content_dir, read_palette  # noqa: E402
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))  # pngio
from pngio import read_indexed, write_indexed  # noqa: E402

CHARS = "0123456789abcdefghijklmnopqrstuv"
C = {ch: i for i, ch in enumerate(CHARS)}
(BLACK, NIGHT, PLUM, DBROWN, BROWN, ORANGE, TAN, SKIN, YELLOW, LGREEN, GREEN, TEAL, DGREEN, OLIVESH,
 SLATE, INDIGO, SEA, BLUE, SKY, CYAN, PALE, WHITE, LGREY, GREY, DGREY, STONE, PURPLE, RED, ROSE, PINK,
 OLIVE, GOLD) = range(32)

TILES_PNG = content_dir("tiles", "tiles.png")
TILESET = content_dir("maps", "tileset.tsj")


class Tile:
    def __init__(self, px=None, fill=BLACK):
        self.px = [row[:] for row in px] if px else [[fill] * ART for _ in range(ART)]

    def copy(self):
        return Tile(self.px)

    def get(self, x, y):
        return self.px[y % ART][x % ART]

    def set(self, x, y, c):
        if 0 <= x < ART and 0 <= y < ART and c is not None:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1 - x0 + 1, 1, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, 1, y1 - y0 + 1, c)

    def flipped(self):
        return Tile([row[::-1] for row in self.px])


def speckle(base, dots, seed, count=18):
    """A ground texture: base colour with scattered dots of the given colours."""
    rng = random.Random(seed)
    t = Tile(fill=base)
    for _ in range(count):
        t.set(rng.randrange(ART), rng.randrange(ART), rng.choice(dots))
    return t


# --- edges between two grounds ------------------------------------------------
# The cell of the lower ground (water, sand, path) shows the upper ground
# (grass, sand) coming in from the neighbours that hold it. Neighbour bits:
# N=1 E=2 S=4 W=8 NE=16 SE=32 SW=64 NW=128; a corner counts only where both
# of its sides are not the upper ground (the usual 47-tile set).
N, E, S, W, NE, SE, SW, NW = 1, 2, 4, 8, 16, 32, 64, 128


def reduce_mask(m):
    for corner, a, b in ((NE, N, E), (SE, S, E), (SW, S, W), (NW, N, W)):
        if m & corner and (m & a or m & b):
            m &= ~corner
    return m


EDGE_MASKS = sorted({reduce_mask(m) for m in range(256)} - {0})  # 46 tiles


def wobble(i, seed):
    """Depth of the edge along its length: a small wave, the same on both
    sides of a cell boundary (it depends only on the position)."""
    return 4 + (1 if (i * 7 + seed) % 5 < 2 else 0) - (1 if (i * 3 + seed) % 7 == 0 else 0)


def edge_tile(lower, upper, mask, rim_upper, rim_lower, seed):
    inside = [[False] * ART for _ in range(ART)]
    for y in range(ART):
        for x in range(ART):
            u = False
            if mask & N and y < wobble(x, seed):
                u = True
            if mask & S and ART - 1 - y < wobble(x, seed + 1):
                u = True
            if mask & W and x < wobble(y, seed + 2):
                u = True
            if mask & E and ART - 1 - x < wobble(y, seed + 3):
                u = True
            for corner, cx, cy in ((NE, ART, -1), (SE, ART, ART), (SW, -1, ART), (NW, -1, -1)):
                if mask & corner and (x - cx) ** 2 + (y - cy) ** 2 < 26:
                    u = True
            # where two sides meet, the lower ground's corner is rounded
            for a, b, cx, cy in ((N, W, 7, 7), (N, E, 8, 7), (S, E, 8, 8), (S, W, 7, 8)):
                if mask & a and mask & b and (x < cx) == (cx == 7) and (y < cy) == (cy == 7) and \
                        (x - cx) ** 2 + (y - cy) ** 2 > 12:
                    u = True
            inside[y][x] = u
    t = Tile()
    for y in range(ART):
        for x in range(ART):
            if inside[y][x]:
                border = any(0 <= x + dx < ART and 0 <= y + dy < ART and not inside[y + dy][x + dx]
                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                t.set(x, y, rim_upper if border and rim_upper is not None else upper.get(x, y))
            else:
                near = any(0 <= x + dx < ART and 0 <= y + dy < ART and inside[y + dy][x + dx]
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                t.set(x, y, rim_lower if near and rim_lower is not None else lower.get(x, y))
    return t


# --- drawings for each place's look --------------------------------------------

def glyph(ch):
    """A character of GNU Unifont (the game's own font), 16 x 16 bits."""
    code = ord(ch)
    for path in ("/usr/share/unifont/unifont_jp.hex", "/usr/share/unifont/unifont.hex"):
        if not os.path.exists(path):
            continue
        with open(path) as f:
            for line in f:
                c, h = line.strip().split(":")
                if int(c, 16) == code and len(h) == 64:
                    return [[(int(h[y * 4:y * 4 + 4], 16) >> (15 - x)) & 1 for x in range(16)] for y in range(16)]
    raise SystemExit(f"tilegen: no 16 x 16 glyph for {ch} in GNU Unifont (install the unifont package)")


def sign_board(ch, board, ink, frame):
    """A signboard with one written character across it."""
    t = Tile(fill=board)
    g = glyph(ch)
    for y in range(16):
        for x in range(16):
            if g[y][x]:
                t.set(x, y, ink)
    for i in range(16):
        t.set(i, 15, frame)
        t.set(0, i, frame)
        t.set(15, i, frame)
    return t


def roof_tile(main, light, dark, ridge=False, left=False, right=False):
    """Curved tiles in rows, grooves between them; the top row carries the
    ridge; the ends turn their eaves up."""
    t = Tile(fill=main)
    for x in range(0, 16, 4):
        t.vline(x, 0, 15, dark)
        t.vline(x + 1, 0, 15, light)
    for y in (5, 11):
        t.hline(0, 15, y, dark)
    t.hline(0, 15, 15, NIGHT)
    if ridge:
        t.rect(0, 0, 16, 4, dark)
        t.hline(0, 15, 1, light)
        t.hline(0, 15, 3, NIGHT)
    if left:
        for y in range(16):
            t.set(0, y, BLACK if y < 10 else dark)
        t.rect(0, 12, 3, 4, dark)
        t.set(0, 11, GOLD)
        t.set(1, 12, GOLD)
    if right:
        for y in range(16):
            t.set(15, y, BLACK if y < 10 else dark)
        t.rect(13, 12, 3, 4, dark)
        t.set(15, 11, GOLD)
        t.set(14, 12, GOLD)
    return t


def plaster_wall(plaster, post, shade, beam):
    t = Tile(fill=plaster)
    t.rect(0, 0, 16, 2, beam)
    t.rect(0, 2, 16, 1, shade)
    t.rect(0, 0, 2, 16, post)
    t.rect(14, 0, 2, 16, post)
    t.vline(2, 3, 15, shade)
    t.hline(0, 15, 15, shade)
    return t


def lattice_window(plaster, post, frame, glass, bar, beam, shade):
    t = plaster_wall(plaster, post, shade, beam)
    t.rect(4, 4, 8, 8, frame)
    t.rect(5, 5, 6, 6, glass)
    for i in range(5, 11, 2):
        t.vline(i, 5, 10, bar)
        t.hline(5, 10, i, bar)
    return t


def double_door(face, stud, frame, sill):
    t = Tile(fill=face)
    t.rect(0, 0, 16, 2, frame)
    t.rect(0, 0, 2, 16, frame)
    t.rect(14, 0, 2, 16, frame)
    t.vline(7, 2, 15, NIGHT)
    t.vline(8, 2, 15, frame)
    for y in (5, 9, 13):
        for x in (4, 11):
            t.set(x, y, stud)
    t.set(6, 9, stud)
    t.set(9, 9, stud)
    t.hline(0, 15, 15, sill)
    return t


def paving(base, joint, light, seed, big=False):
    t = Tile(fill=base)
    step = 8 if big else 4
    for y in range(0, 16, step):
        t.hline(0, 15, y, joint)
        off = (y // step) % 2 * (step // 2 if not big else 4)
        for x in range(off, 16, 8):
            t.vline(x, y, y + step - 1, joint)
    rng = random.Random(seed)
    for _ in range(6):
        t.set(rng.randrange(16), rng.randrange(16), light)
    return t


def checker(a, b, line=None, size=8):
    t = Tile()
    for y in range(16):
        for x in range(16):
            t.set(x, y, a if ((x // size) + (y // size)) % 2 == 0 else b)
    if line is not None:
        t.hline(0, 15, 0, line)
        t.vline(0, 0, 15, line)
    return t


def diamond_floor(base, inlay, edge):
    t = Tile(fill=base)
    for y in range(16):
        for x in range(16):
            d = abs(x - 7.5) + abs(y - 7.5)
            if d < 4:
                t.set(x, y, inlay)
            elif d < 5:
                t.set(x, y, edge)
    t.hline(0, 15, 0, edge)
    t.vline(0, 0, 15, edge)
    return t


def parquet(light, dark, line):
    t = Tile(fill=light)
    for by in range(0, 16, 8):
        for bx in range(0, 16, 8):
            horiz = ((bx + by) // 8) % 2 == 0
            for i in range(0, 8, 2):
                if horiz:
                    t.hline(bx, bx + 7, by + i, line)
                    t.hline(bx, bx + 7, by + i + 1, light if i % 4 == 0 else dark)
                else:
                    t.vline(bx + i, by, by + 7, line)
                    t.vline(bx + i + 1, by, by + 7, light if i % 4 == 0 else dark)
    return t


def brick_wall(face, mortar, light, shade, top=None):
    t = Tile(fill=face)
    for y in range(0, 16, 4):
        t.hline(0, 15, y + 3, mortar)
        off = 0 if (y // 4) % 2 == 0 else 4
        for x in range(off, 16, 8):
            t.vline(x, y, y + 2, mortar)
            t.set(x + 1, y, light)
    if top is not None:
        t.rect(0, 0, 16, 2, top)
        t.hline(0, 15, 2, shade)
    t.hline(0, 15, 15, shade)
    return t


def banner_wall(wall, cloth, trim, emblem):
    t = wall.copy()
    t.rect(4, 1, 8, 12, cloth)
    t.vline(4, 1, 12, trim)
    t.vline(11, 1, 12, trim)
    t.hline(4, 11, 1, trim)
    for x in range(4, 12):
        if x % 2 == 0:
            t.set(x, 13, cloth)
    t.rect(7, 5, 2, 3, emblem)
    t.set(6, 6, emblem)
    t.set(9, 6, emblem)
    return t


def carpet(main, border, pattern, horizontal=False):
    t = Tile(fill=main)
    if horizontal:
        t.hline(0, 15, 0, border)
        t.hline(0, 15, 1, pattern)
        t.hline(0, 15, 14, pattern)
        t.hline(0, 15, 15, border)
        for x in range(2, 16, 6):
            t.set(x, 7, pattern)
            t.set(x + 1, 8, pattern)
    else:
        t.vline(0, 0, 15, border)
        t.vline(1, 0, 15, pattern)
        t.vline(14, 0, 15, pattern)
        t.vline(15, 0, 15, border)
        for y in range(2, 16, 6):
            t.set(7, y, pattern)
            t.set(8, y + 1, pattern)
    return t


def rug_piece(main, border, fringe, pattern, mask):
    """A piece of a woven rug; mask: which sides are the rug's edge."""
    t = Tile(fill=main)
    for y in range(16):
        for x in range(16):
            if (x + y) % 6 == 0 or (x - y) % 6 == 0:
                t.set(x, y, pattern)
    if mask & N:
        t.rect(0, 0, 16, 3, border)
        t.hline(0, 15, 3, fringe)
    if mask & S:
        t.rect(0, 13, 16, 3, border)
        t.hline(0, 15, 12, fringe)
    if mask & W:
        t.rect(0, 0, 3, 16, border)
        t.vline(3, 0, 15, fringe)
    if mask & E:
        t.rect(13, 0, 3, 16, border)
        t.vline(12, 0, 15, fringe)
    return t


def cloud_edge(sky, cloud, shade, mask, seed):
    """The edge of the sky town's cloud ground, falling away to open sky."""
    lower = speckle(sky, [PALE], seed, 4)
    upper = speckle(cloud, [PALE, WHITE], seed + 1, 10)
    return edge_tile(lower, upper, mask, shade, None, seed)


def metal_plate(base, seam, bolt, light, kind):
    t = Tile(fill=base)
    t.hline(0, 15, 0, light)
    t.vline(0, 0, 15, light)
    t.hline(0, 15, 15, seam)
    t.vline(15, 0, 15, seam)
    if kind == "bolts":
        for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
            t.set(x, y, bolt)
    elif kind == "grate":
        for y in range(3, 13, 2):
            t.hline(3, 12, y, seam)
    elif kind == "stripe":
        for y in range(16):
            for x in range(16):
                if ((x + y) // 3) % 2 == 0 and (y < 4 or y > 11):
                    t.set(x, y, YELLOW if ((x + y) // 3) % 4 == 0 else BLACK)
    elif kind == "cable":
        t.hline(0, 15, 7, NIGHT)
        t.hline(0, 15, 8, RED)
    return t


def pipe_wall(base, pipe, light, dark):
    t = brick_wall(base, dark, light, dark)
    t.rect(0, 5, 16, 4, pipe)
    t.hline(0, 15, 5, light)
    t.hline(0, 15, 8, dark)
    t.rect(6, 4, 3, 6, dark)
    t.set(7, 6, YELLOW)
    return t


def rock_floor(base, pebble, crack, seed):
    t = speckle(base, [pebble], seed, 10)
    rng = random.Random(seed * 3)
    x, y = rng.randrange(16), rng.randrange(16)
    for _ in range(5):
        t.set(x, y, crack)
        x, y = x + rng.choice((-1, 0, 1)), y + 1
    return t


def rock_wall(face, light, dark, seed, ice=False):
    t = Tile(fill=face)
    rng = random.Random(seed)
    for _ in range(5):
        cx, cy, r = rng.randrange(16), rng.randrange(16), rng.randrange(3, 6)
        for y in range(cy - r, cy + r):
            for x in range(cx - r, cx + r):
                if (x - cx) ** 2 + (y - cy) ** 2 < r * r:
                    edge = (x - cx) ** 2 + (y - cy) ** 2 > (r - 1) ** 2
                    up = y < cy and x < cx
                    t.set(x % 16, y % 16, dark if edge else (light if up else face))
    if ice:
        for i in range(3, 13, 4):
            t.set(i, i, WHITE)
            t.set(i + 1, i - 1, WHITE)
    t.hline(0, 15, 15, dark)
    return t


# --- what goes where -------------------------------------------------------------

def base(sheet, v):
    return Tile(sheet[v])


def groups(sheet):
    """(first value, [(name, attr, Tile)]) for every generated run of tiles."""
    grass, water, sand, path, road = (base(sheet, v) for v in (1, 7, 4, 3, 10))
    out = []
    pairs = [  # (first value, lower ground, upper ground, what, attr, rim of the upper, rim of the lower)
        (129, water, grass, "water's edge on grass", 3, DGREEN, PALE),
        (175, water, sand, "water's edge on sand", 3, TAN, WHITE),
        (221, sand, grass, "sand's edge on grass", 0, DGREEN, None),
        (267, path, grass, "path's edge on grass", 0, DGREEN, None),
        (313, road, grass, "road's edge on grass", 0, DGREEN, None),
    ]
    for first, lower, upper, what, attr, rim_u, rim_l in pairs:
        tiles = []
        for k, m in enumerate(EDGE_MASKS):
            sides = "".join(n for n, b in (("N", N), ("E", E), ("S", S), ("W", W), ("NE", NE), ("SE", SE),
                                           ("SW", SW), ("NW", NW)) if m & b)
            tiles.append((f"{what} {sides}", attr, edge_tile(lower, upper, m, rim_u, rim_l, first)))
        out.append((first, tiles))

    # The second town: red-tiled roofs with upturned eaves, white walls
    # between red posts, lattice windows, red doors, signboards with writing.
    def roofs(names, *colours):
        """A roof's six pieces: the middle, its west and east ends, then the
        top row with its ridge and its two ends."""
        shapes = [{}, {"left": True}, {"right": True}, {"ridge": True}, {"ridge": True, "left": True},
                  {"ridge": True, "right": True}]
        return [(n, 1, roof_tile(*colours, **kw)) for n, kw in zip(names, shapes)]

    def signs(names, board, ink, frame, chars):
        return [(n, 1, sign_board(ch, board, ink, frame)) for n, ch in zip(names, chars)]

    china = roofs(("red tile roof", "red tile roof, west eave", "red tile roof, east eave", "red tile roof ridge",
                   "red tile roof ridge, west end", "red tile roof ridge, east end"), RED, ROSE, PLUM) + [
        ("white wall with red posts", 1, plaster_wall(PALE, RED, LGREY, PLUM)),
        ("lattice window", 1, lattice_window(PALE, RED, PLUM, YELLOW, RED, PLUM, LGREY)),
        ("red double door", 0, double_door(RED, YELLOW, PLUM, DBROWN)),
    ] + signs(("signboard 武 (weapons)", "signboard 薬 (medicine)"), NIGHT, YELLOW, GOLD, "武薬") + [
        ("signboard 酒 (pub)", 1, sign_board("酒", RED, YELLOW, PLUM)),
        ("signboard 宿 (inn)", 1, sign_board("宿", DBROWN, PALE, PLUM)),
        ("flagstone street", 0, paving(LGREY, GREY, WHITE, 5, big=True)),
        ("temple court stones", 0, diamond_floor(TAN, GOLD, BROWN)),
        ("green glazed roof", 1, roof_tile(TEAL, GREEN, SLATE)),
        ("green glazed roof ridge", 1, roof_tile(TEAL, GREEN, SLATE, ridge=True)),
        ("grey tiled town wall", 1, brick_wall(LGREY, GREY, WHITE, DGREY, top=SLATE)),
        ("red lantern post", 1, None),
        ("bamboo", 1, None),
    ]
    lantern = base(sheet, 47).copy()
    lantern.rect(5, 1, 6, 6, RED)
    lantern.hline(5, 10, 1, YELLOW)
    lantern.hline(5, 10, 6, YELLOW)
    lantern.rect(7, 3, 2, 2, YELLOW)
    china[18] = ("red lantern post", 1, lantern)
    bamboo = Tile(sheet[1])
    for x0 in (2, 7, 12):
        for y in range(16):
            bamboo.set(x0, y, GREEN)
            bamboo.set(x0 + 1, y, LGREEN if y % 5 else DGREEN)
        bamboo.set(x0 + 2, 3 + x0 % 5, GREEN)
        bamboo.set(x0 + 3, 2 + x0 % 5, LGREEN)
    china[19] = ("bamboo", 1, bamboo)
    out.append((360, china))

    # The sky town: white marble houses under blue domes, cloud ground with
    # edges falling away to the open sky.
    sky = roofs(("blue dome", "blue dome, west", "blue dome, east", "blue dome top", "blue dome top, west",
                 "blue dome top, east"), BLUE, SKY, INDIGO) + [
        ("marble wall", 1, plaster_wall(WHITE, PALE, LGREY, YELLOW)),
        ("round sky window", 1, lattice_window(WHITE, PALE, GOLD, SKY, PALE, YELLOW, LGREY)),
        ("arched sky door", 0, double_door(SKY, YELLOW, GOLD, LGREY)),
        ("golden plaza tiles", 0, diamond_floor(WHITE, YELLOW, PALE)),
    ] + signs(("sky sign 宿 (inn)", "sky sign 武 (weapons)", "sky sign 薬 (medicine)"), WHITE, BLUE, GOLD, "宿武薬") + [
        ("sky sign 酒 (pub)", 1, sign_board("酒", WHITE, RED, GOLD)),
    ]
    out.append((380, sky))
    cloud_floor = base(sheet, 108)
    sky_open = speckle(SKY, [PALE], 9, 4)
    clouds = [(f"cloud's edge {m}", 1, edge_tile(sky_open, cloud_floor, m, PALE, WHITE, 394)) for m in EDGE_MASKS]
    out.append((394, [("open sky", 1, sky_open)] + clouds))  # 394..440

    # Castles and towers: a floor, a wall and a carpet of their own per place
    # and floor.
    floors = [
        ("blue marble floor", checker(PALE, SKY, BLUE)),
        ("green marble floor", checker(LGREEN, GREEN, TEAL)),
        ("gold mosaic floor", diamond_floor(TAN, YELLOW, GOLD)),
        ("dark slate floor", checker(DGREY, SLATE, NIGHT)),
        ("rose marble floor", diamond_floor(PINK, ROSE, PLUM)),
        ("oak parquet", parquet(TAN, BROWN, DBROWN)),
        ("sandstone slabs", paving(TAN, BROWN, SKIN, 3, big=True)),
        ("violet tile floor", checker(PURPLE, PLUM, NIGHT, 4)),
        ("grey flagstones", paving(GREY, DGREY, LGREY, 7, big=True)),
        ("obsidian floor", diamond_floor(NIGHT, PURPLE, PLUM)),
        ("white tile floor", checker(WHITE, PALE, LGREY, 4)),
        ("moss-grown flags", paving(OLIVE, DGREEN, LGREEN, 11, big=True)),
    ]
    walls = [
        ("red brick wall", brick_wall(RED, PLUM, ROSE, DBROWN, top=DBROWN)),
        ("blue stone wall", brick_wall(BLUE, INDIGO, SKY, NIGHT, top=INDIGO)),
        ("green stone wall", brick_wall(TEAL, SLATE, GREEN, NIGHT, top=SLATE)),
        ("sandstone wall", brick_wall(TAN, BROWN, SKIN, DBROWN, top=BROWN)),
        ("dark basalt wall", brick_wall(SLATE, NIGHT, DGREY, BLACK, top=NIGHT)),
        ("purple stone wall", brick_wall(PURPLE, PLUM, PINK, NIGHT, top=PLUM)),
        ("white stone wall", brick_wall(PALE, LGREY, WHITE, GREY, top=LGREY)),
        ("brown timber wall", brick_wall(BROWN, DBROWN, TAN, PLUM, top=DBROWN)),
    ]
    banners = [
        ("wall with a red banner", banner_wall(walls[4][1], RED, YELLOW, YELLOW)),
        ("wall with a blue banner", banner_wall(walls[6][1], BLUE, YELLOW, WHITE)),
        ("wall with a green banner", banner_wall(walls[3][1], GREEN, GOLD, YELLOW)),
        ("wall with a purple banner", banner_wall(walls[0][1], PURPLE, YELLOW, PINK)),
    ]
    carpets = [
        ("blue carpet", carpet(BLUE, NIGHT, YELLOW)),
        ("green carpet", carpet(GREEN, DGREEN, YELLOW)),
        ("purple carpet", carpet(PURPLE, PLUM, PINK)),
        ("gold carpet", carpet(GOLD, DBROWN, YELLOW)),
        ("crimson carpet", carpet(RED, PLUM, YELLOW)),
        ("black carpet", carpet(NIGHT, BLACK, RED)),
    ]
    across = [(n + " across", carpet(*args, horizontal=True)) for n, args in (
        ("blue carpet", (BLUE, NIGHT, YELLOW)), ("green carpet", (GREEN, DGREEN, YELLOW)),
        ("purple carpet", (PURPLE, PLUM, PINK)), ("gold carpet", (GOLD, DBROWN, YELLOW)),
        ("crimson carpet", (RED, PLUM, YELLOW)), ("black carpet", (NIGHT, BLACK, RED)))]
    castle = [(n, 4, t) for n, t in floors] + [(n, 1, t) for n, t in walls + banners] + \
             [(n, 4, t) for n, t in carpets + across]
    out.append((441, castle))  # 441..476

    # Caves, the ice cave, the dungeon, the power station.
    def worn(v, seed, crack, pebble=None, pebbles=0):
        """Tile v as it is, with a crack and a few pebbles: the same ground,
        not a new one."""
        t = base(sheet, v).copy()
        rng = random.Random(seed)
        x, y = rng.randrange(3, 13), rng.randrange(2, 6)
        for _ in range(6):
            t.set(x, y, crack)
            x, y = x + rng.choice((-1, 0, 1)), y + 1
        for _ in range(pebbles):
            px, py = rng.randrange(1, 14), rng.randrange(1, 15)
            t.set(px, py, pebble)
            t.set(px + 1, py, pebble)
        return t

    def bolted(v, bolt, seam, grate=False):
        t = base(sheet, v).copy()
        if grate:
            t.rect(3, 3, 10, 10, seam)
            for y in range(4, 12, 2):
                t.hline(4, 11, y, bolt)
        else:
            for x, y in ((2, 2), (13, 2), (2, 13), (13, 13)):
                t.set(x, y, bolt)
                t.set(x + 1, y + 1, seam)
        return t

    under = [
        ("cave floor, pebbles", 0, worn(114, 1, PLUM, TAN, 4)),
        ("cave floor, cracked", 0, worn(114, 2, PLUM)),
        ("cave rock", 1, rock_wall(BROWN, TAN, PLUM, 3)),
        ("cave rock, dark", 1, rock_wall(DBROWN, BROWN, NIGHT, 4)),
        ("ice floor, cracked", 4, worn(103, 5, WHITE, PALE, 2)),
        ("ice crag", 1, rock_wall(SKY, WHITE, BLUE, 6, ice=True)),
        ("dungeon floor, worn", 4, worn(102, 7, NIGHT, GREY, 3)),
        ("dungeon wall", 1, brick_wall(DGREY, NIGHT, GREY, BLACK)),
        ("steel floor, bolted", 4, bolted(109, LGREY, DGREY)),
        ("steel grating", 4, bolted(109, DGREY, NIGHT, grate=True)),
        ("hazard stripes", 4, metal_plate(GREY, DGREY, LGREY, LGREY, "stripe")),
        ("floor with a cable", 4, metal_plate(GREY, DGREY, LGREY, LGREY, "cable")),
        ("pipe wall", 1, pipe_wall(SLATE, LGREY, GREY, NIGHT)),
        ("lighthouse floor", 4, paving(PALE, LGREY, WHITE, 13)),
    ]
    out.append((477, under))  # 477..490

    # Rugs that read as rugs: a border all round, woven inside.
    rugs = []
    for m in (0, N, E, S, W, N | E, S | E, S | W, N | W):
        sides = "".join(n for n, b in (("N", N), ("E", E), ("S", S), ("W", W)) if m & b) or "middle"
        rugs.append((f"woven rug, {sides}", 4, rug_piece(RED, DBROWN, YELLOW, ROSE, m)))
    out.append((491, rugs))  # 491..499
    return out


# Tiled's terrain brush: one mixed wang set per edge set, so that painting
# grass over water (and so on) in Tiled lays the edge tiles by itself.
WANG_SETS = [  # (name, first edge tile, lower ground and its tiles, upper ground and its tiles)
    ("grass and water", 129, ("water", "#306082", [7]), ("grass", "#6abe30", [1, 2, 15])),
    ("sand and water", 175, ("water", "#306082", [7]), ("sand", "#eec39a", [4])),
    ("grass and sand", 221, ("sand", "#eec39a", [4]), ("grass", "#6abe30", [1, 2, 15])),
    ("grass and path", 267, ("path", "#d9a066", [3]), ("grass", "#6abe30", [1, 2, 15])),
    ("grass and road", 313, ("road", "#9badb7", [10]), ("grass", "#6abe30", [1, 2, 15])),
    ("clouds and sky", 395, ("sky", "#639bff", [394]), ("cloud", "#ffffff", [108])),
]


def wang_id(mask):
    """Tiled's order: top, top-right, right, bottom-right, bottom, bottom-left,
    left, top-left; 2 where the upper ground reaches, else 1."""
    up = lambda *bits: 2 if any(mask & b for b in bits) else 1
    return [up(N), up(N, E, NE), up(E), up(S, E, SE), up(S), up(S, W, SW), up(W), up(N, W, NW)]


def wang_sets():
    sets = []
    for name, first, (lname, lcolour, ltiles), (uname, ucolour, utiles) in WANG_SETS:
        tiles = [{"tileid": t - 1, "wangid": [1] * 8} for t in ltiles]
        tiles += [{"tileid": t - 1, "wangid": [2] * 8} for t in utiles]
        tiles += [{"tileid": first + k - 1, "wangid": wang_id(m)} for k, m in enumerate(EDGE_MASKS)]
        sets.append({"name": name, "type": "mixed", "tile": first - 1,
                     "colors": [{"name": lname, "color": lcolour, "tile": ltiles[0] - 1, "probability": 1},
                                {"name": uname, "color": ucolour, "tile": utiles[0] - 1, "probability": 1}],
                     "wangtiles": sorted(tiles, key=lambda t: t["tileid"])})
    return sets


def main():
    palette = list(read_palette(content_dir("tiles", "palette.txt")).values())
    w, h, rows = read_indexed(TILES_PNG, palette)
    sheet = {}
    for v in range(1, 513):
        x0, y0 = (v - 1) % 16 * ART, (v - 1) // 16 * ART
        sheet[v] = [rows[y0 + y][x0:x0 + ART] for y in range(ART)]
    with open(TILESET, encoding="utf-8") as f:
        tileset = json.load(f)
    entries = {t["id"]: t for t in tileset["tiles"]}
    written = 0
    for first, tiles in groups(sheet):
        for k, (name, attr, tile) in enumerate(tiles):
            v = first + k
            if v > 512 or v < 129:
                raise SystemExit(f"tilegen: {name} would be tile {v}")
            x0, y0 = (v - 1) % 16 * ART, (v - 1) // 16 * ART
            for y in range(ART):
                rows[y0 + y][x0:x0 + ART] = tile.px[y]
            entries[v - 1] = {"id": v - 1, "properties": [{"name": "attr", "type": "int", "value": attr},
                                                          {"name": "name", "type": "string", "value": name}]}
            written += 1
    write_indexed(TILES_PNG, rows, palette)
    tileset["tiles"] = [entries[k] for k in sorted(entries)]
    tileset["wangsets"] = wang_sets()
    with open(TILESET, "w", encoding="utf-8") as f:
        json.dump(tileset, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"tilegen: {written} tiles written")


if __name__ == "__main__":
    main()
