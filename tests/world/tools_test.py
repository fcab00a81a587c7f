"""The map tools: the compiler's bytes and its refusals, the sheets' layout and palette."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get("LV_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
TOOLS = os.path.join(SOURCE, "tools", "maps")
sys.path.insert(0, TOOLS)
sys.path.insert(0, os.path.join(SOURCE, "tools", "art"))

import mapformat  # noqa: E402
from pixelart import content_dir, read_palette  # noqa: E402
from pngio import read_indexed, read_png, write_indexed, write_png  # noqa: E402


def tiled_map(data, width, height, slots=(), starts=()):
    def objects(entries):
        return [{"id": i + 1, "name": str(n), "x": x * 32 + 16, "y": y * 32 + 16, "point": True,
                 "properties": [{"name": "label", "type": "string", "value": label}]}
                for i, (n, x, y, label) in enumerate(entries)]
    return {"type": "map", "orientation": "orthogonal", "infinite": False, "width": width,
            "height": height, "tilewidth": 32, "tileheight": 32,
            "tilesets": [{"firstgid": 1, "source": "tileset.tsj"}],
            "layers": [{"type": "tilelayer", "name": "tiles", "width": width, "height": height, "data": data},
                       {"type": "objectgroup", "name": "slots", "objects": objects(slots)},
                       {"type": "objectgroup", "name": "starts", "objects": objects(starts)}]}


class Compiler(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.attrs = {1: 0, 2: 1, 97: 0}

    def write(self, name, m):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(m, f)
        return path

    def test_writes_the_game_formats(self):
        path = self.write("map7.tmj", tiled_map([1, 2, 97, 0, 1, 2], 3, 2,
                                                slots=[(1, 2, 1, "扉"), (0, 0, 0, "a")], starts=[(0, 1, 0, "s")]))
        ms = mapformat.read_tiled_map(path, self.attrs)
        self.assertEqual(mapformat.map_file_bytes(ms),
                         b'   # "\r\n ! "! \r\n   ! "\r\n')
        self.assertEqual(mapformat.event_file_bytes(ms),
                         b'7,2\r\n"a",0,0\r\n"' + "扉".encode("cp932") + b'",2,1\r\n')
        self.assertEqual(mapformat.start_file_bytes(ms), b'1\r\n"s",1,0\r\n')
        attr = mapformat.attr_file_bytes(self.attrs, 1)
        lines = attr.split(b"\r\n")
        self.assertEqual(mapformat.decode(lines[0]), 513)
        self.assertEqual([mapformat.decode(l) for l in lines[1:4]], [1, 0, 1])  # 0 is a wall

    def test_refuses_what_the_game_cannot_read(self):
        cases = [
            ("flipped", tiled_map([1 | 0x80000000], 1, 1), "cell (0, 0) is flipped"),
            ("unknown tile", tiled_map([5], 1, 1), "uses tile 5, which the tileset does not describe"),
            ("too big", tiled_map([1] * 302, 302, 1), "size 302 x 1"),
            ("twice", tiled_map([1], 1, 1, slots=[(0, 0, 0, ""), (0, 0, 0, "")]), "slots 0 placed twice"),
            ("too many starts", tiled_map([1], 1, 1, starts=[(33, 0, 0, "")]), "starts 33 above the game's 32"),
            ("quote", tiled_map([1], 1, 1, slots=[(0, 0, 0, 'a"b')]), "cannot hold a double quote"),
        ]
        for what, m, expect in cases:
            with self.subTest(what):
                path = self.write("map3.tmj", m)
                with self.assertRaises(mapformat.MapError) as e:
                    mapformat.read_tiled_map(path, self.attrs)
                self.assertIn(path, str(e.exception))
                self.assertIn(expect, str(e.exception))

    def test_command_names_the_file(self):
        path = self.write("map4.tmj", tiled_map([510], 1, 1))
        r = subprocess.run([sys.executable, os.path.join(TOOLS, "compile_maps.py"), self.dir, path],
                           capture_output=True, text=True)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("map4.tmj: cell (0, 0) uses tile 510", r.stderr)


class IndexedSources(unittest.TestCase):
    """The pixel sources read as an editor saves them: indexed at any depth,
    or RGB(A); a colour outside the palette is named by its pixel."""
    PALETTE = [(0, 0, 0), (255, 255, 255), (106, 190, 48), (99, 155, 255)]

    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def test_what_editors_save_reads_the_same(self):
        rows = [[0, 1, 2, 3, None], [3, 2, 1, 0, 1]]
        indexed = os.path.join(self.dir, "i.png")
        write_indexed(indexed, rows, self.PALETTE, transparent=True)
        self.assertEqual(read_indexed(indexed, self.PALETTE), (5, 2, rows))
        rgba = os.path.join(self.dir, "rgba.png")
        write_png(rgba, [[self.PALETTE[v] + (255,) if v is not None else (9, 9, 9, 0) for v in r] for r in rows],
                  alpha=True)
        self.assertEqual(read_indexed(rgba, self.PALETTE)[2], rows)
        # a 2-bit picture whose own palette lists the colours in another order
        own = [self.PALETTE[3], self.PALETTE[0], self.PALETTE[2], self.PALETTE[1]]
        packed = bytes([0, 0b01111000, 0, 0b00101101])  # rows 1,3,2,0 and 0,2,3,1
        import struct
        import zlib

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        two = os.path.join(self.dir, "two.png")
        with open(two, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 2, 2, 3, 0, 0, 0)) +
                    chunk(b"PLTE", b"".join(bytes(c) for c in own)) + chunk(b"IDAT", zlib.compress(packed)) +
                    chunk(b"IEND", b""))
        self.assertEqual(read_indexed(two, self.PALETTE)[2], [[0, 1, 2, 3], [3, 2, 1, 0]])

    def test_a_colour_outside_the_palette_is_named(self):
        path = os.path.join(self.dir, "off.png")
        write_png(path, [[(0, 0, 0), (1, 2, 3)]])
        with self.assertRaises(ValueError) as e:
            read_indexed(path, self.PALETTE)
        self.assertIn("pixel (1, 0)", str(e.exception))
        self.assertIn("#010203", str(e.exception))


class Sheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        subprocess.run([sys.executable, os.path.join(TOOLS, "build_sheets.py"), cls.out], check=True)

    def test_sheet_layout_and_palette(self):
        w, h, rows = read_png(os.path.join(self.out, "map", "graphic", "map_c1.png"))
        self.assertEqual((w, h), (512, 1024))
        palette = set(c + (255,) for c in read_palette(content_dir("tiles", "palette.txt")).values())
        self.assertLessEqual(set(px for row in rows for px in row), palette)

    def test_hero_picture_and_mask_agree(self):
        _, _, pic = read_png(os.path.join(self.out, "charact", "mapmove", "mapmove.png"))
        w, h, mask = read_png(os.path.join(self.out, "charact", "mapmove", "mapmovem.png"))
        self.assertEqual((w, h), (256, 32))
        for y in range(h):
            for x in range(w):
                if mask[y][x][:3] == (255, 255, 255):
                    self.assertEqual(pic[y][x][:3], (0, 0, 0), (x, y))
                else:
                    self.assertEqual(mask[y][x][:3], (0, 0, 0), (x, y))
        for frame in range(8):  # every frame has a figure
            self.assertTrue(any(mask[y][x][:3] == (0, 0, 0) for y in range(h) for x in range(frame * 32, frame * 32 + 32)))


if __name__ == "__main__":
    unittest.main()
