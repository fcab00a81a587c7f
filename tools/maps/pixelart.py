"""Reads the pixel-art sources of content/tiles: the palette and 16 x 16 blocks of
palette characters, and scales art pixels to screen pixels."""
import os

ART = 16    # art pixels per tile or frame side
SCALE = 2   # screen pixels per art pixel (nearest neighbour)
TRANSPARENT = "."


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


def read_blocks(path, keyword, palette, allow_transparent=False):
    """Gives {number: (name, rows of RGBA)} for every 'KEYWORD N name' block."""
    blocks, current, rows, start = {}, None, [], 0
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()

    def close():
        if current is None:
            return
        if len(rows) != ART:
            raise ArtError(f"{path} line {start}: {keyword} {current[0]} has {len(rows)} rows, not {ART}")
        blocks[current[0]] = (current[1], rows[:])

    for n, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith(keyword + " "):
            close()
            parts = line.split(None, 2)
            try:
                number = int(parts[1])
            except (IndexError, ValueError):
                raise ArtError(f"{path} line {n}: want '{keyword} NUMBER name'")
            if number in blocks:
                raise ArtError(f"{path} line {n}: {keyword} {number} drawn twice")
            current, rows, start = (number, parts[2] if len(parts) > 2 else ""), [], n
            continue
        if current is None:
            raise ArtError(f"{path} line {n}: pixels before the first '{keyword}' line")
        if len(line) != ART:
            raise ArtError(f"{path} line {n}: {len(line)} pixels, not {ART}")
        row = []
        for ch in line:
            if ch == TRANSPARENT and allow_transparent:
                row.append((0, 0, 0, 0))
            elif ch in palette:
                row.append(palette[ch] + (255,))
            else:
                raise ArtError(f"{path} line {n}: '{ch}' is not in the palette")
        rows.append(row)
    close()
    return blocks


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
