"""A modder's edits reach the game: on a copy of the content and its tools, a
map is changed as Tiled saves it and an enemy sprite as an image editor
saves it (RGBA, not indexed); building the copy with the project's own
content rules carries both into the runtime folder, and a colour outside the
palette stops the build naming the file and the pixel."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("LV_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "maps"))
sys.path.insert(0, os.path.join(SOURCE, "tools", "art"))
import mapformat  # noqa: E402
from pixelart import read_palette  # noqa: E402
from pngio import read_indexed, read_png, write_png  # noqa: E402

PROJECT = """cmake_minimum_required(VERSION 3.20)
project(copy NONE)
include(cmake/python.cmake)
set(LV_GAME_DIR ${CMAKE_BINARY_DIR}/game)
add_custom_target(lv_assets ALL)
function(lv_add_assets target)
  add_dependencies(lv_assets ${target})
endfunction()
include(cmake/content/maps.cmake)
include(cmake/content/art.cmake)
"""


class ModdersEdits(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        for part in ("content/maps", "content/tiles", "content/art", "tools/maps", "tools/art", "cmake/content"):
            shutil.copytree(os.path.join(SOURCE, part), os.path.join(cls.root, part))
        shutil.copy(os.path.join(SOURCE, "cmake", "python.cmake"), os.path.join(cls.root, "cmake"))
        with open(os.path.join(cls.root, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT)
        cls.build = os.path.join(cls.root, "build")
        subprocess.run(["cmake", "-S", cls.root, "-B", cls.build, "-G", "Ninja"], check=True, capture_output=True)
        cls.make()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    @classmethod
    def make(cls, check=True):
        return subprocess.run(["cmake", "--build", cls.build], check=check, capture_output=True, text=True)

    def game(self, *parts):
        return os.path.join(self.build, "game", *parts)

    def test_edits_reach_the_game(self):
        # Tiled: one cell of the second town becomes a flowerbed, saved as
        # Tiled writes JSON (its own layout, not ours).
        path = os.path.join(self.root, "content", "maps", "map12.tmj")
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
        layer = next(l for l in m["layers"] if l["type"] == "tilelayer")
        x, y = 20, 20
        layer["data"][y * layer["width"] + x] = 46
        with open(path, "w", encoding="utf-8") as f:
            json.dump(m, f, indent=4)
        # An image editor: the first enemy's top-left pixel turns yellow, saved as RGBA.
        sprite = os.path.join(self.root, "content", "art", "sprites", "enemies", "enemy1.png")
        w, h, rows = read_png_any(sprite)
        rows[8][8] = (251, 242, 54, 255)
        write_png(sprite, rows, alpha=True)
        self.make()

        with open(self.game("map", "data", "map12."), "rb") as f:
            lines = f.read().split(b"\r\n")
        self.assertEqual(mapformat.decode(lines[1 + y][2 * x:2 * x + 2]), 46)
        _, _, pic = read_png(self.game("charact", "enemy", "enemy1.png"))
        self.assertEqual(pic[16][16][:3], (251, 242, 54))  # doubled: art (8, 8) is screen (16, 16)
        self.assertEqual(pic[17][17][:3], (251, 242, 54))

    def test_a_colour_off_the_palette_is_named(self):
        sprite = os.path.join(self.root, "content", "art", "sprites", "enemies", "enemy2.png")
        with open(sprite, "rb") as f:
            keep = f.read()
        try:
            w, h, rows = read_png_any(sprite)
            rows[3][5] = (1, 2, 3, 255)
            write_png(sprite, rows, alpha=True)
            r = self.make(check=False)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn("enemy2.png: pixel (5, 3) has colour #010203", r.stdout + r.stderr)
        finally:
            with open(sprite, "wb") as f:
                f.write(keep)


def read_png_any(path):
    """An indexed source read as RGBA rows, as an image editor would open it."""
    palette = list(read_palette(os.path.join(SOURCE, "content", "tiles", "palette.txt")).values())
    w, h, idx = read_indexed(path, palette)
    return w, h, [[(0, 0, 0, 0) if v is None else palette[v] + (255,) for v in row] for row in idx]


if __name__ == "__main__":
    unittest.main()
