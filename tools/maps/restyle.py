#!/usr/bin/env python3
"""Dresses the Tiled maps in content/maps with the tiles of their places: the
edges between grass, sand, water and roads, the second town's and the sky
town's houses, each castle floor's own floor, walls and carpet, varied cave,
ice, dungeon and steel floors, rugs with borders.

  restyle.py [MAP_NUMBER ...]

A map maker paints plain ground in Tiled (grass, water, sand, a road) and
runs this to lay the edges; it reads what is there, edges included, so it
can run again and again. The places' own tiles replace the plain ones they
stand for (a house wall, a castle floor) once; after that they are the map's
own and Tiled edits them like any tile. It changes only pictures: every cell keeps its
attribute (walls stay walls, water stays water), and the cells of slots keep
their tiles, so slots, starts and routes are as they were. The maps stay the
source; this writes them back in place.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import content_dir  # noqa: E402
import tilegen  # noqa: E402

MAPS = content_dir("maps")


def tile_names():
    with open(os.path.join(MAPS, "tileset.tsj"), encoding="utf-8") as f:
        ts = json.load(f)
    names, attrs = {}, {}
    for t in ts["tiles"]:
        p = {q["name"]: q["value"] for q in t.get("properties", [])}
        if "name" in p:
            names[p["name"]] = t["id"] + 1
        attrs[t["id"] + 1] = p.get("attr", 1)
    return names, attrs


NAMES, ATTRS = tile_names()


def v(name):
    return NAMES[name]


# The edge sets: (first value, lower ground, upper grounds).
GRASSY = {1, 2, 15, 5, 6}
EDGE_SETS = {  # lower ground -> [(upper grounds, first value)]
    7: [({4}, 175), (GRASSY, 129)],
    4: [(GRASSY, 221)],
    3: [(GRASSY, 267)],
    10: [(GRASSY, 313)],
}
EDGE_BASE = {}
for lower, sets in EDGE_SETS.items():
    for _, first in sets:
        for k in range(len(tilegen.EDGE_MASKS)):
            EDGE_BASE[first + k] = lower
CLOUD_FIRST = v("open sky") + 1
for k in range(len(tilegen.EDGE_MASKS)):
    EDGE_BASE[CLOUD_FIRST + k] = 107
EDGE_BASE[v("open sky")] = 107

DIRS = [(tilegen.N, 0, -1), (tilegen.E, 1, 0), (tilegen.S, 0, 1), (tilegen.W, -1, 0),
        (tilegen.NE, 1, -1), (tilegen.SE, 1, 1), (tilegen.SW, -1, 1), (tilegen.NW, -1, -1)]
MASK_INDEX = {m: k for k, m in enumerate(tilegen.EDGE_MASKS)}


def hashed(x, y, n):
    return ((x * 73856093) ^ (y * 19349663) ^ (n * 83492791)) & 0xFFFF


# --- the places -------------------------------------------------------------------

CHINA = {17: "white wall with red posts", 20: "lattice window", 19: "red double door",
         21: "signboard 武 (weapons)", 22: "signboard 薬 (medicine)", 23: "signboard 酒 (pub)",
         10: "flagstone street", 24: "flagstone street", 47: "red lantern post",
         49: "grey tiled town wall"}
SKY = {17: "marble wall", 20: "round sky window", 19: "arched sky door", 24: "golden plaza tiles",
       21: "sky sign 武 (weapons)", 22: "sky sign 薬 (medicine)", 23: "sky sign 酒 (pub)",
       66: "white stone wall"}

# The power station: pipes along its walls, hazard stripes before its doors.
POWER_STATION = {29, 30, 31, 32, 36, 40}
# Castles and towers, floor by floor: (floor, wall, banner, carpet colour).
HALLS = {
    6: (None, "blue stone wall", None, None),
    7: ("blue marble floor", "blue stone wall", "wall with a blue banner", "crimson"),
    8: ("gold mosaic floor", "sandstone wall", "wall with a green banner", "gold"),
    9: ("white tile floor", "blue stone wall", "wall with a blue banner", "blue"),
    10: ("rose marble floor", "red brick wall", "wall with a purple banner", "crimson"),
    13: (None, "dark basalt wall", None, None),
    15: ("grey flagstones", "dark basalt wall", "wall with a red banner", "black"),
    16: (None, "brown timber wall", None, None),
    17: ("moss-grown flags", "green stone wall", None, "green"),
    18: ("sandstone slabs", "sandstone wall", "wall with a green banner", "gold"),
    19: ("gold mosaic floor", "purple stone wall", None, "purple"),
    39: ("white tile floor", "white stone wall", "wall with a blue banner", "blue"),
    42: (None, "blue stone wall", None, "blue"),
    43: (None, "green stone wall", None, None),
    44: (None, "purple stone wall", None, "purple"),
    45: ("rose marble floor", None, None, "crimson"),
    48: (None, "dark basalt wall", None, None),
    49: ("obsidian floor", "purple stone wall", "wall with a red banner", "crimson"),
    51: ("dark slate floor", "dark basalt wall", "wall with a purple banner", "purple"),
    52: (None, "red brick wall", "wall with a red banner", "black"),
    54: (None, "purple stone wall", "wall with a purple banner", "crimson"),
    55: ("grey flagstones", "dark basalt wall", None, "crimson"),
}
# Floors that other floors put down as they were: (old tile, map) -> new.
FLOOR_SWAPS = {(25, 51): "oak parquet"}

# Ground that varies from cell to cell: tile -> [(one in N, variant), ...].
VARIED = {
    114: [(4, "cave floor, pebbles"), (7, "cave floor, cracked")],
    113: [(3, "cave rock"), (5, "cave rock, dark")],
    103: [(5, "ice floor, cracked")],
    104: [(4, "ice crag")],
    102: [(4, "dungeon floor, worn")],
    109: [(5, "steel floor, bolted"), (9, "steel grating")],
}
RUG = 38


def restyle(m, n):
    layer = next(l for l in m["layers"] if l["type"] == "tilelayer")
    w, h = layer["width"], layer["height"]
    data = layer["data"]
    fixed = set()
    inns = []
    for group in m["layers"]:
        if group["type"] == "objectgroup" and group["name"] == "slots":
            for o in group["objects"]:
                fixed.add((int(o["x"]) // 32, int(o["y"]) // 32))
                labels = [p["value"] for p in o.get("properties", []) if p["name"] == "label"]
                if labels and labels[0].startswith("ホテル"):
                    inns.append((int(o["x"]) // 32, int(o["y"]) // 32))
    # back to plain ground first, so that a second run finds what a first left
    ground = [EDGE_BASE.get(t, t) for t in data]

    def at(x, y, grid=ground):
        return grid[y * w + x] if 0 <= x < w and 0 <= y < h else 0

    out = list(ground)
    for y in range(h):
        for x in range(w):
            i = y * w + x
            t = ground[i]
            if (x, y) in fixed and t != 19:  # a slot keeps its tile, unless it is a plain door
                out[i] = data[i]
                continue
            new = None
            if n in (11, 12) and t in (18, 120) and over_temple(at, x, y, t):
                new = v("green glazed roof ridge" if at(x, y - 1) != t else "green glazed roof")
            elif n in (11, 12) and t in (18, 120):
                new = roof(at, x, y, t, "red tile roof")
            elif n in (11, 12) and t in CHINA:
                new = v(CHINA[t])
            elif n in (37, 38) and t == 18:
                new = roof(at, x, y, 18, "blue dome")
            elif n in (37, 38) and t in SKY:
                new = v(SKY[t])
            elif n in (37, 38) and t == 107:
                new = edge(at, x, y, {108}, CLOUD_FIRST) or v("open sky")
            elif n in HALLS and t in (65, 66, 68):
                floor, wall, banner, colour = HALLS[n]
                if t == 65 and floor:
                    new = v(floor)
                elif t == 66 and wall:
                    below = at(x, y + 1)
                    faces_room = ATTRS.get(below, 1) in (0, 4) and at(x, y - 1) == 66
                    new = v(banner) if banner and faces_room and x % 6 == 3 else v(wall)
                elif t == 68 and colour:
                    runs_across = at(x - 1, y) == 68 and at(x + 1, y) == 68 and \
                        at(x, y - 1) != 68 and at(x, y + 1) != 68
                    new = v(f"{colour} carpet" + (" across" if runs_across else ""))
            elif n in POWER_STATION and t == 27:
                new = v("pipe wall")
            elif n in POWER_STATION and t == 109 and (at(x, y - 1) in (39, 119) or at(x, y + 1) in (39, 119)):
                new = v("hazard stripes")
            elif n in (27, 28) and t == 25:
                new = v("lighthouse floor")
            elif (t, n) in FLOOR_SWAPS:
                new = v(FLOOR_SWAPS[(t, n)])
            elif t in VARIED:
                r = hashed(x, y, n)
                for one_in, name in VARIED[t]:
                    if r % one_in == 0:
                        new = v(name)
                        break
                    r //= one_in
            elif t == RUG:
                mask = 0
                for bit, dx, dy in DIRS[:4]:
                    if at(x + dx, y + dy) != RUG:
                        mask |= bit
                sides = "".join(s for s, b in (("N", 1), ("E", 2), ("S", 4), ("W", 8)) if mask & b) or "middle"
                new = NAMES.get(f"woven rug, {sides}", RUG)
            elif t in EDGE_SETS:
                for uppers, first in EDGE_SETS[t]:
                    new = edge(at, x, y, uppers, first)
                    if new:
                        break
            if new is not None:
                if ATTRS.get(new, 1) != ATTRS.get(t, 1):
                    raise SystemExit(f"restyle: map {n} ({x}, {y}): {t} -> {new} changes the attribute")
                out[i] = new
    # an inn's door (its slot) gets its signboard on the wall beside it
    inn_sign = {12: "signboard 宿 (inn)", 38: "sky sign 宿 (inn)"}.get(n)
    for x, y in inns if inn_sign else ():
        near = [y * w + x + dx for dx in (-1, 1, -2, 2) if 0 <= x + dx < w]
        if any(out[c] == v(inn_sign) for c in near):
            continue  # signed already
        for dx in (-1, 1, -2, 2):
            c = y * w + x + dx
            walls = {17, 20, v(CHINA[17]), v(CHINA[20]), v(SKY[17]), v(SKY[20])}
            if 0 <= x + dx < w and ground[c] in walls and (x + dx, y) not in fixed:
                out[c] = v(inn_sign)
                break
    layer["data"] = out
    return sum(1 for a, b in zip(data, out) if a != b)


def edge(at, x, y, uppers, first):
    mask = 0
    for bit, dx, dy in DIRS:
        if at(x + dx, y + dy) in uppers:
            mask |= bit
    mask = tilegen.reduce_mask(mask)
    return first + MASK_INDEX[mask] if mask else None


def over_temple(at, x, y, t):
    """Whether a roof cell belongs to the temple: the front under its roof
    is the temple's lacquered wall."""
    while at(x, y) == t:
        y += 1
    x0 = x1 = x
    while at(x0 - 1, y - 1) == t:
        x0 -= 1
    while at(x1 + 1, y - 1) == t:
        x1 += 1
    return any(at(i, y) == 121 for i in range(x0, x1 + 1))


def roof(at, x, y, t, name):
    left, right, top = at(x - 1, y) != t, at(x + 1, y) != t, at(x, y - 1) != t
    kind = name + (" ridge" if top and name == "red tile roof" else " top" if top else "")
    end = ", west eave" if left else ", east eave" if right else ""
    if name == "blue dome":
        end = ", west" if left else ", east" if right else ""
    if top and name == "red tile roof":
        end = ", west end" if left else ", east end" if right else ""
    return NAMES.get(kind + end) or NAMES[kind]


def dump_map(m):
    """The map as Tiled writes it, the tile layer one row of cells a line."""
    layer = next(l for l in m["layers"] if l["type"] == "tilelayer")
    data, w = layer["data"], layer["width"]
    layer["data"] = "@DATA@"
    text = json.dumps(m, ensure_ascii=False, indent=1)
    layer["data"] = data
    rows = ",\n".join(", ".join(str(c) for c in data[y:y + w]) for y in range(0, len(data), w))
    return text.replace('"@DATA@"', "[\n" + rows + "\n   ]") + "\n"


def main(argv):
    wanted = {int(a) for a in argv[1:]}
    for n in range(1, 56):
        if wanted and n not in wanted:
            continue
        path = os.path.join(MAPS, f"map{n}.tmj")
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        m = json.loads(text)
        changed = restyle(m, n)
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump_map(m))
        if changed:
            print(f"map {n}: {changed} cells restyled")


if __name__ == "__main__":
    main(sys.argv)
