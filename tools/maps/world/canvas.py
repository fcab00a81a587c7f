"""A small drawing surface for laying out maps 12-55 in code, written out as
Tiled JSON (content/maps/mapN.tmj) in the shape the map compiler reads.

Coordinates are those of the drawn area; the writer pads it with 12 columns
and 9 rows of the border tile on every side, so that every cell the hero can
reach keeps the view margin inside the grid.
"""
import json
import os

PAD_X, PAD_Y = 12, 9

# Tile values of the shared tileset, by the names the layouts use.
GRASS, FLOWERS, DIRT, SAND, TREE, BUSH, WATER, DEEP, ROCK, COBBLE = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
BRIDGE, FENCE, SIGNPOST, WELL, TALLGRASS, CLIFF = 11, 12, 13, 14, 15, 16
HOUSE_WALL, ROOF, DOOR, WINDOW, WEAPON_SIGN, ITEM_SIGN, PUB_SIGN, PLAZA = 17, 18, 19, 20, 21, 22, 23, 24
WOOD, CARPET, IN_WALL, BED_HEAD, BED_FOOT, TABLE, CHAIR, STAIRS_DOWN = 25, 26, 27, 28, 29, 30, 31, 32
STAIRS_UP, COUNTER, STOVE, SHELF, PLANT, RUG, DOORWAY, FIREPLACE, BARREL = 33, 34, 35, 36, 37, 38, 39, 40, 41
TENT, TENT_DOOR, CHASM, BRIDGE_POST, FLOWER_BED, LAMP, CRATE, TOWN_WALL = 42, 43, 44, 45, 46, 47, 48, 49
RUIN_FLOOR, RUBBLE, BROKEN_PILLAR, RUIN_WALL, CRACKED_RUIN, MOSS = 50, 51, 53, 54, 55, 56
TABLET, MAGIC_CIRCLE, GREAT_DOOR = 57, 61, 62
CASTLE_FLOOR, CASTLE_WALL, RED_CARPET, ARCHWAY, THRONE, PILLAR, TORCH = 65, 66, 68, 69, 70, 72, 73
CRACKED_TOWER, CHEST, POOL, BARE_WALL, DUNGEON_FLOOR = 76, 77, 81, 101, 102
ICE_FLOOR, ICE_WALL, SNOW, SNOWY_FIR, CLOUD, CLOUD_FLOOR, METAL, MACHINE = 103, 104, 105, 106, 107, 108, 109, 110
WARP_PAD, PANEL, CAVE_WALL, CAVE_FLOOR, LIGHTHOUSE_WALL, PYLON, TENT_STRIPES = 111, 112, 113, 114, 115, 116, 117
RIDE, ELEVATOR_DOOR, PAGODA_ROOF, LACQUER_WALL = 118, 119, 120, 121


class Canvas:
    def __init__(self, number, name, width, height, fill, border=None):
        self.number, self.name = number, name
        self.w, self.h = width, height
        self.border = fill if border is None else border
        self.cells = [[fill] * width for _ in range(height)]
        self.slots, self.starts = {}, {}
        self.pad = None  # optional (x, y) -> tile for the padding, x and y in drawn-area terms

    # --- drawing ---------------------------------------------------------
    def put(self, x, y, tile):
        if not (0 <= x < self.w and 0 <= y < self.h):
            raise ValueError(f"map {self.number}: ({x}, {y}) outside {self.w} x {self.h}")
        self.cells[y][x] = tile

    def get(self, x, y):
        return self.cells[y][x]

    def rect(self, x, y, w, h, tile):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, tile)

    def frame(self, x, y, w, h, tile):
        for xx in range(x, x + w):
            self.put(xx, y, tile)
            self.put(xx, y + h - 1, tile)
        for yy in range(y, y + h):
            self.put(x, yy, tile)
            self.put(x + w - 1, yy, tile)

    def room(self, x, y, w, h, floor, wall):
        self.rect(x, y, w, h, floor)
        self.frame(x, y, w, h, wall)

    def hline(self, y, x0, x1, tile):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, tile)

    def vline(self, x, y0, y1, tile):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, tile)

    def scatter(self, tiles, on, every, seed=1, box=None):
        """Sprinkles `tiles` over cells holding `on` (inside box = (x, y, w, h) if
        given), about one in `every`, repeatably."""
        bx, by, bw, bh = box or (0, 0, self.w, self.h)
        n = seed * 2654435761 % 2 ** 32
        for y in range(by, by + bh):
            for x in range(bx, bx + bw):
                n = (n * 1103515245 + 12345) % 2 ** 31
                if self.cells[y][x] == on and (n >> 8) % every == 0:
                    self.cells[y][x] = tiles[(n >> 16) % len(tiles)]

    def art(self, x, y, text, legend):
        """Draws rows of characters; each character's tile comes from `legend`.
        A legend value may be (tile, 's3', 'p1', ...) to place slot 3 and start 1 there."""
        rows = [r for r in text.strip("\n").split("\n")]
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch not in legend:
                    raise ValueError(f"map {self.number}: art character {ch!r} has no tile")
                v = legend[ch]
                if v is None:
                    continue
                if isinstance(v, tuple):
                    self.put(x + dx, y + dy, v[0])
                    for tag in v[1:]:
                        (self.slot if tag[0] == "s" else self.start)(int(tag[1:]), x + dx, y + dy)
                else:
                    self.put(x + dx, y + dy, v)

    def house(self, x, y, w, door_dx, sign=None, sign_dx=None, roof=ROOF, wall=HOUSE_WALL, rows=2):
        """A house seen from the south: `rows` of roof over a wall row with windows,
        the door at x + door_dx on the wall row. Gives the door cell."""
        self.rect(x, y, w, rows, roof)
        self.hline(y + rows, x, x + w - 1, wall)
        for dx in range(1, w - 1, 2):
            self.put(x + dx, y + rows, WINDOW if wall == HOUSE_WALL else wall)
        if sign is not None:
            self.put(x + (sign_dx if sign_dx is not None else door_dx - 1), y + rows, sign)
        self.put(x + door_dx, y + rows, DOOR)
        return x + door_dx, y + rows

    # --- event slots and start positions ----------------------------------
    def slot(self, n, x, y, tile=None, label=None):
        if n in self.slots:
            raise ValueError(f"map {self.number}: slot {n} placed twice")
        if tile is not None:
            self.put(x, y, tile)
        self.slots[n] = (x, y, label)

    def start(self, n, x, y, label=None):
        if n in self.starts:
            raise ValueError(f"map {self.number}: start {n} placed twice")
        self.starts[n] = (x, y, label)

    # --- out ----------------------------------------------------------------
    def tiled(self):
        W, H = self.w + 2 * PAD_X, self.h + 2 * PAD_Y
        data = []
        for y in range(H):
            for x in range(W):
                ax, ay = x - PAD_X, y - PAD_Y
                inside = 0 <= ax < self.w and 0 <= ay < self.h
                data.append(self.cells[ay][ax] if inside else self.pad(ax, ay) if self.pad else self.border)
        oid = [0]

        def objects(entries, kind):
            out = []
            for n in sorted(entries):
                x, y, label = entries[n]
                oid[0] += 1
                o = {"id": oid[0], "name": str(n), "type": "", "point": True, "rotation": 0,
                     "visible": True, "width": 0, "height": 0,
                     "x": (x + PAD_X) * 32 + 16, "y": (y + PAD_Y) * 32 + 16}
                if label:
                    o["properties"] = [{"name": "label", "type": "string", "value": label}]
                out.append(o)
            return out

        slots, starts = objects(self.slots, "slot"), objects(self.starts, "start")
        return {
            "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
            "renderorder": "right-down", "infinite": False, "width": W, "height": H,
            "tilewidth": 32, "tileheight": 32, "compressionlevel": -1,
            "nextlayerid": 4, "nextobjectid": oid[0] + 1,
            "properties": [{"name": "name", "type": "string", "value": self.name}],
            "tilesets": [{"firstgid": 1, "source": "tileset.tsj"}],
            "layers": [
                {"id": 1, "name": "tiles", "type": "tilelayer", "x": 0, "y": 0, "width": W, "height": H,
                 "opacity": 1, "visible": True, "data": data},
                {"id": 2, "name": "slots", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "objects": slots},
                {"id": 3, "name": "starts", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                 "opacity": 1, "visible": True, "objects": starts},
            ],
        }

    def write(self, folder):
        path = os.path.join(folder, f"map{self.number}.tmj")
        m = self.tiled()
        # One row of the tile layer per line, as Tiled itself writes CSV maps.
        W, data = m["width"], m["layers"][0]["data"]
        m["layers"][0]["data"] = "@DATA@"
        rows = [", ".join(str(v) for v in data[r * W:(r + 1) * W]) for r in range(m["height"])]
        text = json.dumps(m, ensure_ascii=False, indent=1)
        text = text.replace('"@DATA@"', "[\n" + ",\n".join(rows) + "\n   ]")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        return path
BARRIER = 122
REEF = 123
