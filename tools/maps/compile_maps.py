#!/usr/bin/env python3
"""Compiles the Tiled maps of content/maps into the game's map files.

  compile_maps.py OUT_GAME_DIR [MAP.tmj ...]

For each content/maps/mapN.tmj (or the maps named) writes
OUT/map/data/mapN., eventN. and st_posN. (the game's "map\data\mapN." and so
on, names as the game writes them); and OUT/map/attr. from the tileset's tile
attributes. Stops with a message naming the file on any error.
"""
import os
import sys

from mapformat import (MapError, attr_file_bytes, attr_path, data_file, event_file_bytes, map_file_bytes,
                       map_sources, maps_dir, read_tiled_map, read_tileset, start_file_bytes)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    out = argv[1]
    sources = argv[2:] or map_sources()
    try:
        attrs, default = read_tileset(os.path.join(maps_dir(), "tileset.tsj"))
        data_dir = os.path.join(out, "map", "data")
        os.makedirs(data_dir, exist_ok=True)
        write(attr_path(out), attr_file_bytes(attrs, default))
        for src in sources:
            ms = read_tiled_map(src, attrs)
            n = ms.number
            write(data_file(out, "map", n), map_file_bytes(ms))
            write(data_file(out, "event", n), event_file_bytes(ms))
            write(data_file(out, "st_pos", n), start_file_bytes(ms))
    except MapError as e:
        sys.exit(f"compile_maps: {e}")


if __name__ == "__main__":
    main(sys.argv)
