"""Minimal PNG writing and reading (8-bit RGB/RGBA, no interlace), standard library only.

Pictures are lists of rows; a row is a list of (r, g, b) or (r, g, b, a) tuples.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, rows, alpha=False):
    height = len(rows)
    width = len(rows[0]) if rows else 0
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw.extend(px[:channels] if len(px) >= channels else tuple(px) + (255,))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))


def _chunks(path):
    """The header and the joined, inflated picture data of a PNG file, with
    its PLTE and tRNS chunks: (width, height, depth, colour type, raw, plte, trns)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, plte, trns = 8, bytearray(), b"", b""
    width = height = depth = ctype = interlace = 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            plte = body
        elif kind == b"tRNS":
            trns = body
        elif kind == b"IDAT":
            idat.extend(body)
    if interlace:
        raise ValueError(f"{path}: interlaced PNGs are not read; save without interlacing")
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as e:
        raise ValueError(f"{path}: damaged picture data ({e})")
    return width, height, depth, ctype, raw, plte, trns


def read_png(path):
    """Reads an 8-bit RGB or RGBA PNG; gives (width, height, rows of RGBA tuples)."""
    width, height, depth, ctype, raw, _, _ = _chunks(path)
    if depth != 8 or ctype not in (2, 6):
        raise ValueError(f"{path}: only 8-bit RGB/RGBA PNGs are read")
    channels = 4 if ctype == 6 else 3
    rows = []
    for line in _filtered_rows(raw, height, width * channels, channels):
        row = []
        for x in range(width):
            px = tuple(line[x * channels:(x + 1) * channels])
            row.append(px if channels == 4 else px + (255,))
        rows.append(row)
    return width, height, rows


def write_png_rgb_rows(path, width, rows):
    """Writes RGB rows given as bytes-like objects of 3 * width bytes each (fast path)."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(_chunk(b"IEND", b""))


def _filtered_rows(raw, height, stride, bpp):
    """Undoes the PNG row filters; gives a list of rows of bytes."""
    rows, prev = [], bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return rows


def read_indexed(path, palette):
    """Reads a pixel-art source as palette indices: (width, height, rows),
    a row a list of indices into `palette` (a list of (r, g, b)), None where
    the pixel is transparent. Takes what pixel editors save: an indexed PNG
    (1, 2, 4 or 8 bits, colours matched to `palette` by value) or 8-bit
    RGB/RGBA; a colour outside the palette is an error naming the pixel."""
    width, height, depth, ctype, raw, plte, trns = _chunks(path)
    if not ((ctype == 3 and depth in (1, 2, 4, 8)) or (ctype in (2, 6) and depth == 8)):
        raise ValueError(f"{path}: save it as an indexed or 8-bit RGB(A) PNG")
    index_of = {tuple(c): i for i, c in enumerate(palette)}

    def lookup(rgb, alpha, x, y):
        if alpha == 0:
            return None
        i = index_of.get(rgb)
        if i is None:
            raise ValueError(f"{path}: pixel ({x}, {y}) has colour #{rgb[0]:02x}{rgb[1]:02x}{rgb[2]:02x}, "
                             "which is not in the palette")
        return i

    out = []
    if ctype == 3:
        stride = (width * depth + 7) // 8
        if len(raw) < height * (stride + 1):
            raise ValueError(f"{path}: picture data cut short")
        colours = [tuple(plte[i:i + 3]) for i in range(0, len(plte) - 2, 3)]
        alphas = list(trns) + [255] * (len(colours) - len(trns))
        mapped = {}
        for y, line in enumerate(_filtered_rows(raw, height, stride, 1)):
            row = []
            for x in range(width):
                bit = x * depth
                v = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                if v >= len(colours):
                    raise ValueError(f"{path}: pixel ({x}, {y}) uses colour {v}, beyond the picture's palette")
                if v not in mapped:
                    mapped[v] = lookup(colours[v], alphas[v], x, y)
                row.append(mapped[v])
            out.append(row)
    else:
        channels = 4 if ctype == 6 else 3
        stride = width * channels
        if len(raw) < height * (stride + 1):
            raise ValueError(f"{path}: picture data cut short")
        for y, line in enumerate(_filtered_rows(raw, height, stride, channels)):
            row = []
            for x in range(width):
                px = line[x * channels:(x + 1) * channels]
                row.append(lookup(tuple(px[:3]), px[3] if channels == 4 else 255, x, y))
            out.append(row)
    return width, height, out


def write_indexed(path, rows, palette, transparent=False):
    """Writes rows of palette indices as an 8-bit indexed PNG that pixel
    editors open with the palette in order; with `transparent`, None is one
    more palette entry, fully transparent."""
    height, width = len(rows), len(rows[0]) if rows else 0
    colours = list(palette) + ([(0, 0, 0)] if transparent else [])
    clear = len(palette)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(clear if v is None else v for v in row)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)))
        f.write(_chunk(b"PLTE", b"".join(bytes(c) for c in colours)))
        if transparent:
            f.write(_chunk(b"tRNS", bytes([255] * clear + [0])))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))
