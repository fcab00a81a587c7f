"""Reads the pixel-art sources of content/tiles: the palette and the indexed
PNG sheets of 16 x 16 art tiles and frames, and scales art pixels to screen
pixels."""
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))  # pngio
from pngio import read_indexed  # noqa: E402

ART = 16    # art pixels per tile or frame side
SCALE = 2   # screen pixels per art pixel (nearest neighbour)


class ArtError(Exception):
    pass


def read_palette(path):
    colours = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) < 2 or len(parts[0]) != 1 or len(parts[1]) != 6:
                raise ArtError(f"{path} line {n}: want 'CHAR RRGGBB name'")
            colours[parts[0]] = tuple(int(parts[1][i:i + 2], 16) for i in (0, 2, 4))
    return colours


def read_sheet(path, palette, columns, count, allow_transparent=False):
    """Gives {index: rows of RGBA} for the `count` 16 x 16 cells of a sheet
    `columns` cells wide, read in the palette (a dict as read_palette gives)."""
    colours = list(palette.values())
    width, height, rows = read_indexed(path, colours)
    need_rows = (count + columns - 1) // columns
    if width != columns * ART or height != need_rows * ART:
        raise ArtError(f"{path}: {width} x {height} pixels, want {columns * ART} x {need_rows * ART}")
    cells = {}
    for i in range(count):
        x0, y0 = (i % columns) * ART, (i // columns) * ART
        art = []
        for y in range(ART):
            line = []
            for x in range(ART):
                v = rows[y0 + y][x0 + x]
                if v is None and not allow_transparent:
                    raise ArtError(f"{path}: pixel ({x0 + x}, {y0 + y}) is transparent; tiles are opaque")
                line.append((0, 0, 0, 0) if v is None else colours[v] + (255,))
            art.append(line)
        cells[i] = art
    return cells


def blit_scaled(dst, art, x0, y0):
    """Copies 16 x 16 art into the picture dst at (x0, y0), each pixel doubled."""
    for y, row in enumerate(art):
        for x, px in enumerate(row):
            for dy in range(SCALE):
                line = dst[y0 + y * SCALE + dy]
                for dx in range(SCALE):
                    line[x0 + x * SCALE + dx] = px


def content_dir(*parts):
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", "content", *parts)
