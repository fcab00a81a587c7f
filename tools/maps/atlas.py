#!/usr/bin/env python3
"""Renders every built map to a picture with its event slots and start positions
marked, so that a person can look at the world.

  atlas.py GAME_DIR OUT_DIR [MAP_NUMBER ...]

Reads GAME_DIR/map/data/mapN., eventN., st_posN., GAME_DIR/map/attr. and the
tile sheet GAME_DIR/map/graphic/map_c1.png; writes OUT_DIR/mapN.png. A slot is
a yellow frame with its number; a start position a cyan frame with "S" and its
number. The picture shows the passable part of the map and 3 cells around it.
OUT_DIR/index.html shows them all with the places' names (from the maps'
`name` property in content/maps).
"""
import html
import json
import os
import re
import sys

from mapformat import TILE_PX, maps_dir, read_attr_file, read_built
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))  # pngio
from pngio import read_png, write_rgb  # noqa: E402

# A 3 x 5 pixel font for the labels.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001010010010",
    "8": "111101111101111", "9": "111101111001111", "S": "011100010001110", "M": "101111111101101",
    "A": "111101111101101", "P": "111101111100100", " ": "000000000000000",
}
YELLOW, CYAN, BLACK, WHITE = (251, 242, 54), (95, 205, 228), (0, 0, 0), (255, 255, 255)
PAD = 3


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.rows = [bytearray(3 * w) for _ in range(h)]

    def pixel(self, x, y, rgb):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.rows[y][3 * x:3 * x + 3] = bytes(rgb)

    def fill(self, x0, y0, w, h, rgb):
        for y in range(max(0, y0), min(self.h, y0 + h)):
            x1, x2 = max(0, x0), min(self.w, x0 + w)
            if x2 > x1:
                self.rows[y][3 * x1:3 * x2] = bytes(rgb) * (x2 - x1)

    def frame(self, x0, y0, size, rgb, thick=2):
        self.fill(x0, y0, size, thick, rgb)
        self.fill(x0, y0 + size - thick, size, thick, rgb)
        self.fill(x0, y0, thick, size, rgb)
        self.fill(x0 + size - thick, y0, thick, size, rgb)

    def text(self, x, y, s, rgb, scale=2):
        """Draws s on a black plate; gives the plate's width."""
        width = (4 * len(s) + 1) * scale
        self.fill(x, y, width, 7 * scale, BLACK)
        for i, ch in enumerate(s):
            bits = GLYPHS[ch]
            for gy in range(5):
                for gx in range(3):
                    if bits[gy * 3 + gx] == "1":
                        self.fill(x + (1 + 4 * i + gx) * scale, y + (1 + gy) * scale, scale, scale, rgb)
        return width


def load_sheet(game_dir):
    w, _, rows = read_png(os.path.join(game_dir, "map", "graphic", "map_c1.png"))
    return w, [bytes(v for px in row for v in px[:3]) for row in rows]


def render(ms, attrs, sheet_w, sheet):
    passable = [(x, y) for y in range(ms.height) for x in range(ms.width)
                if (attrs[ms.tile(x, y)] if ms.tile(x, y) < len(attrs) else 1) != 1]
    marks = list(ms.slots.values()) + list(ms.starts.values())
    xs = [p[0] for p in passable + marks] or [0]
    ys = [p[1] for p in passable + marks] or [0]
    x0, y0 = max(0, min(xs) - PAD), max(0, min(ys) - PAD)
    x1, y1 = min(ms.width - 1, max(xs) + PAD), min(ms.height - 1, max(ys) + PAD)
    cols, rows = x1 - x0 + 1, y1 - y0 + 1
    pic = Picture(cols * TILE_PX, rows * TILE_PX + 20)
    per_row = sheet_w // TILE_PX
    for cy in range(rows):
        for cx in range(cols):
            v = ms.tile(x0 + cx, y0 + cy)
            if v == 0:
                continue
            sx, sy = ((v - 1) % per_row) * TILE_PX, ((v - 1) // per_row) * TILE_PX
            for j in range(TILE_PX):
                line = sheet[sy + j]
                pic.rows[20 + cy * TILE_PX + j][3 * cx * TILE_PX:3 * (cx + 1) * TILE_PX] = line[3 * sx:3 * (sx + TILE_PX)]
    def place(cells, colour, prefix):
        for n, (x, y, _) in sorted(cells.items()):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                continue
            px, py = (x - x0) * TILE_PX, 20 + (y - y0) * TILE_PX
            pic.frame(px, py, TILE_PX, colour)
            pic.text(px + 2, py + (2 if prefix == "" else 16), prefix + str(n), colour)
    place(ms.slots, YELLOW, "")
    place(ms.starts, CYAN, "S")
    pic.fill(0, 0, pic.w, 20, BLACK)
    pic.text(2, 2, f"MAP {ms.number}", WHITE)
    return pic


def place_name(n):
    try:
        with open(os.path.join(maps_dir(), f"map{n}.tmj"), encoding="utf-8") as f:
            props = json.load(f).get("properties", [])
        return next((p["value"] for p in props if p["name"] == "name"), "")
    except (OSError, ValueError):
        return ""


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    game_dir, out = argv[1], argv[2]
    data = os.path.join(game_dir, "map", "data")
    numbers = [int(a) for a in argv[3:]] or sorted(
        int(m.group(1)) for m in (re.fullmatch(r"map(\d+)\.", f) for f in os.listdir(data)) if m)
    attrs = read_attr_file(game_dir)
    sheet_w, sheet = load_sheet(game_dir)
    os.makedirs(out, exist_ok=True)
    entries = []
    for n in numbers:
        pic = render(read_built(game_dir, n), attrs, sheet_w, sheet)
        path = os.path.join(out, f"map{n}.png")
        write_rgb(path, pic.w, pic.h, b"".join(pic.rows))
        print(path)
        entries.append(f"<h2>{n} {html.escape(place_name(n))}</h2><img src=\"map{n}.png\">")
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write("<!doctype html><meta charset=\"utf-8\"><title>Lorvendale maps</title>"
                "<style>body{background:#222;color:#eee;font-family:sans-serif}img{image-rendering:pixelated}</style>"
                "<p>Yellow: event slots. Cyan: start positions.</p>\n" + "\n".join(entries) + "\n")


if __name__ == "__main__":
    main(sys.argv)
