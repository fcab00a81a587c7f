#!/usr/bin/env python3
"""Writes the layouts of maps 12-55 as Tiled maps into content/maps.

  make_maps.py [MAP_NUMBER ...]

The layouts live in code (maps_*.py) so that a whole floor can be redrawn at
once; the Tiled files they write are the maps' source for the build and can
be opened and touched up in Tiled (a hand edit is lost when the map is
written again, so edit here or stop generating that map).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import maps_12_26  # noqa: E402
import maps_27_40  # noqa: E402
import maps_41_55  # noqa: E402

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "maps"))


def main(argv):
    wanted = {int(a) for a in argv[1:]}
    for make in maps_12_26.MAPS + maps_27_40.MAPS + maps_41_55.MAPS:
        c = make()
        if not wanted or c.number in wanted:
            print(c.write(OUT))


if __name__ == "__main__":
    main(sys.argv)
