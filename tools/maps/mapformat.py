"""The map toolchain's model: Tiled JSON maps and the tileset in, the game's
map files out (and back in, for the atlas).

A map set is: width, height, cells (rows of tile values 0..512), slots and
starts ({number: (column, row, label)}) and the map number its event file
carries.
"""
import json
import os
import re

GRID = 301
MAX_TILE = 512
MAX_SLOTS = 101
MAX_STARTS = 33
TILE_PX = 32
FLIP_BITS = 0xE0000000
NO_TILE_ATTR = 1  # the black void around a map is a wall


class MapError(Exception):
    pass


# The files keep the names the game gives them: "map\data\map12." is the
# file map/data/map12. (full stop included).
def data_file(folder, kind, number):
    """kind is "map", "event" or "st_pos"."""
    return os.path.join(folder, "map", "data", f"{kind}{number}.")


def attr_path(folder):
    return os.path.join(folder, "map", "attr.")


class MapSet:
    def __init__(self, number, width, height, cells, slots, starts, map_no):
        self.number, self.width, self.height = number, width, height
        self.cells, self.slots, self.starts, self.map_no = cells, slots, starts, map_no

    def tile(self, x, y):
        if 0 <= y < self.height and 0 <= x < self.width:
            return self.cells[y][x]
        return 0


def _props(obj):
    return {p["name"]: p.get("value") for p in obj.get("properties", [])}


# --- Tiled in ---------------------------------------------------------------

def read_tileset(path):
    """Gives {tile value: attribute} for every tile the tileset describes, and the default."""
    with open(path, encoding="utf-8") as f:
        ts = json.load(f)
    if ts.get("tilewidth") != TILE_PX or ts.get("tileheight") != TILE_PX or ts.get("columns") != 16:
        raise MapError(f"{path}: the tileset must be 32 x 32 tiles, 16 to a row")
    default = _props(ts).get("defaultAttr", NO_TILE_ATTR)
    attrs = {}
    for t in ts.get("tiles", []):
        p = _props(t)
        if "attr" in p:
            a = p["attr"]
            if not isinstance(a, int) or not 0 <= a <= 4:
                raise MapError(f"{path}: tile id {t['id']} has attribute {a!r}, not 0..4")
            attrs[t["id"] + 1] = a
    return attrs, default


def map_number_of(path):
    m = re.fullmatch(r"map(\d+)\.tmj", os.path.basename(path))
    if not m:
        raise MapError(f"{path}: a map file is named mapN.tmj")
    return int(m.group(1))


def read_tiled_map(path, known_tiles):
    """Reads content/maps/mapN.tmj. Every problem is an error naming the file."""
    number = map_number_of(path)
    try:
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
    except (OSError, ValueError) as e:
        raise MapError(f"{path}: {e}")
    if m.get("orientation") != "orthogonal" or m.get("infinite"):
        raise MapError(f"{path}: maps are orthogonal and not infinite")
    if m.get("tilewidth") != TILE_PX or m.get("tileheight") != TILE_PX:
        raise MapError(f"{path}: tiles are 32 x 32")
    width, height = m["width"], m["height"]
    if not (0 < width <= GRID and 0 < height <= GRID):
        raise MapError(f"{path}: size {width} x {height} outside 1..{GRID}")
    tilesets = m.get("tilesets", [])
    if len(tilesets) != 1 or tilesets[0].get("firstgid") != 1 or \
            os.path.basename(tilesets[0].get("source", "")) != "tileset.tsj":
        raise MapError(f"{path}: use exactly the shared tileset.tsj with first id 1")
    tile_layers = [l for l in m["layers"] if l["type"] == "tilelayer"]
    if len(tile_layers) != 1:
        raise MapError(f"{path}: {len(tile_layers)} tile layers; a map has exactly one")
    layer = tile_layers[0]
    data = layer.get("data")
    if not isinstance(data, list) or layer.get("encoding", "csv") != "csv" or len(data) != width * height:
        raise MapError(f"{path}: the tile layer must hold {width * height} plain (CSV) tile ids")
    cells = []
    for y in range(height):
        row = []
        for x in range(width):
            gid = data[y * width + x]
            if gid & FLIP_BITS:
                raise MapError(f"{path}: cell ({x}, {y}) is flipped or rotated; the game cannot draw that")
            if gid > MAX_TILE:
                raise MapError(f"{path}: cell ({x}, {y}) holds tile {gid}, above {MAX_TILE}")
            if gid and gid not in known_tiles:
                raise MapError(f"{path}: cell ({x}, {y}) uses tile {gid}, which the tileset does not describe")
            row.append(gid)
        cells.append(row)
    slots, starts = {}, {}
    for l in m["layers"]:
        if l["type"] != "objectgroup":
            continue
        target = {"slots": slots, "starts": starts}.get(l["name"])
        if target is None:
            raise MapError(f"{path}: object layer '{l['name']}'; only 'slots' and 'starts' exist")
        limit = MAX_SLOTS if target is slots else MAX_STARTS
        for o in l["objects"]:
            name = o.get("name", "")
            if not re.fullmatch(r"\d+", name):
                raise MapError(f"{path}: object at ({o['x']}, {o['y']}) in '{l['name']}' is named '{name}', not a number")
            n = int(name)
            if n >= limit:
                raise MapError(f"{path}: {l['name']} {n} above the game's {limit - 1}")
            if n in target:
                raise MapError(f"{path}: {l['name']} {n} placed twice")
            x, y = int(o["x"] // TILE_PX), int(o["y"] // TILE_PX)
            if not (0 <= x < width and 0 <= y < height):
                raise MapError(f"{path}: {l['name']} {n} lies outside the map")
            label = _props(o).get("label", f"{l['name'][:-1]} {n}")
            if '"' in label:
                raise MapError(f"{path}: {l['name']} {n}: a label cannot hold a double quote")
            target[n] = (x, y, label)
    map_no = _props(m).get("mapNo", number)
    return MapSet(number, width, height, cells, slots, starts, map_no)


# --- The game's files out ---------------------------------------------------

def code(n):
    """The two-character number code: bytes 32 + n div 97 and 32 + n mod 97."""
    if not 0 <= n <= 96 * 97 + 96:
        raise MapError(f"{n} does not fit the two-character code")
    return bytes((32 + n // 97, 32 + n % 97))


def decode(b):
    if not b:
        return 0
    return (b[0] - 32) * 97 + (b[-1] - 32)


def map_file_bytes(ms):
    out = bytearray(code(0) + code(ms.width) + code(ms.height) + b"\r\n")
    for row in ms.cells:
        for v in row:
            out += code(v)
        out += b"\r\n"
    return bytes(out)


def _positions(entries, limit):
    count = max(entries) + 1 if entries else 0
    lines = []
    for i in range(count):
        x, y, label = entries.get(i, (0, 0, "unused"))
        lines.append(b'"' + label.encode("cp932") + b'",' + f"{x},{y}".encode() + b"\r\n")
    return count, b"".join(lines)


def event_file_bytes(ms):
    count, body = _positions(ms.slots, MAX_SLOTS)
    return f"{ms.map_no},{count}\r\n".encode() + body


def start_file_bytes(ms):
    count, body = _positions(ms.starts, MAX_STARTS)
    return f"{count}\r\n".encode() + body


def attr_file_bytes(attrs, default):
    table = [NO_TILE_ATTR] + [attrs.get(v, default) for v in range(1, MAX_TILE + 1)]
    return code(len(table)) + b"\r\n" + b"".join(code(a) + b"\r\n" for a in table)


# --- And back, for the atlas -------------------------------------------------

def _fields(data):
    """Comma or line separated fields, quoted texts allowed (what the game reads)."""
    text = data.decode("cp932")
    return [f.strip().strip('"') for f in re.split(r",|\r?\n", text) if f.strip() != ""]


def read_built(folder, number):
    with open(data_file(folder, "map", number), "rb") as f:
        lines = f.read().split(b"\r\n")
    width, height = decode(lines[0][2:4]), decode(lines[0][4:6])
    cells = [[decode(lines[1 + r][2 * c:2 * c + 2]) for c in range(width)] for r in range(height)]
    with open(data_file(folder, "event", number), "rb") as f:
        ev = _fields(f.read())
    with open(data_file(folder, "st_pos", number), "rb") as f:
        st = _fields(f.read())
    map_no, count = int(ev[0]), int(ev[1])
    slots = {i: (int(ev[3 + 3 * i]), int(ev[4 + 3 * i]), ev[2 + 3 * i]) for i in range(count)}
    starts = {i: (int(st[2 + 3 * i]), int(st[3 + 3 * i]), st[1 + 3 * i]) for i in range(int(st[0]))}
    return MapSet(number, width, height, cells, slots, starts, map_no)


def read_attr_file(folder):
    with open(attr_path(folder), "rb") as f:
        lines = f.read().split(b"\r\n")
    return [decode(l) for l in lines[1:1 + decode(lines[0])]]


def maps_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "content", "maps"))


def map_sources(folder=None):
    folder = folder or maps_dir()
    found = []
    for name in os.listdir(folder):
        if re.fullmatch(r"map\d+\.tmj", name):
            found.append(os.path.join(folder, name))
    return sorted(found, key=map_number_of)
