#!/usr/bin/env python3
"""Builds the tile sheet and the hero's walking frames from their indexed PNG
sources, content/tiles/tiles.png (16 x 16 art pixels a tile, 16 tiles to a
row: tile value v is tile v - 1) and hero.png (eight 16 x 16 frames in a row),
in the palette of content/tiles/palette.txt.

  build_sheets.py OUT_GAME_DIR

writes OUT/map/graphic/map_c1.png (512 tiles, 16 to a row, 32 x 32 each: tile
value v is picture v - 1), OUT/charact/mapmove/mapmove.png and mapmovem.png
(eight 32 x 32 frames: picture black where the figure is not, mask white
there and black on the figure).
"""
import os
import sys

from pixelart import ART, SCALE, ArtError, blit_scaled, content_dir, read_palette, read_sheet
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))  # pngio
from pngio import write_png  # noqa: E402

TILE = ART * SCALE
SHEET_COLUMNS = 16
SHEET_TILES = 512
HERO_FRAMES = 8


def build_tile_sheet(tiles):
    rows = SHEET_TILES // SHEET_COLUMNS
    sheet = [[(0, 0, 0, 255)] * (SHEET_COLUMNS * TILE) for _ in range(rows * TILE)]
    for value, art in tiles.items():
        if not 1 <= value <= SHEET_TILES:
            raise ArtError(f"tile value {value} outside 1..{SHEET_TILES}")
        index = value - 1
        blit_scaled(sheet, art, (index % SHEET_COLUMNS) * TILE, (index // SHEET_COLUMNS) * TILE)
    return sheet


def build_hero(frames):
    missing = [i for i in range(HERO_FRAMES) if i not in frames]
    if missing:
        raise ArtError(f"hero frames {missing} not drawn")
    art = [[(0, 0, 0, 0)] * (HERO_FRAMES * TILE) for _ in range(TILE)]
    for i in range(HERO_FRAMES):
        blit_scaled(art, frames[i], i * TILE, 0)
    picture = [[px if px[3] else (0, 0, 0, 255) for px in row] for row in art]
    mask = [[(0, 0, 0, 255) if px[3] else (255, 255, 255, 255) for px in row] for row in art]
    return picture, mask


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = argv[1]
    try:
        palette = read_palette(content_dir("tiles", "palette.txt"))
        tiles = read_sheet(content_dir("tiles", "tiles.png"), palette, SHEET_COLUMNS, SHEET_TILES)
        hero = read_sheet(content_dir("tiles", "hero.png"), palette, HERO_FRAMES, HERO_FRAMES,
                          allow_transparent=True)
        tiles = {v + 1: art for v, art in tiles.items()}
        sheet = build_tile_sheet(tiles)
        picture, mask = build_hero(hero)
    except (ArtError, OSError, ValueError) as e:
        sys.exit(f"build_sheets: {e}")
    os.makedirs(os.path.join(out, "map", "graphic"), exist_ok=True)
    os.makedirs(os.path.join(out, "charact", "mapmove"), exist_ok=True)
    write_png(os.path.join(out, "map", "graphic", "map_c1.png"), sheet)
    write_png(os.path.join(out, "charact", "mapmove", "mapmove.png"), picture)
    write_png(os.path.join(out, "charact", "mapmove", "mapmovem.png"), mask)


if __name__ == "__main__":
    main(sys.argv)
