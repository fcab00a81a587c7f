"""PNG reading and writing for every asset tool, on Pillow (Debian's python3-pil).

Three shapes of picture go in and out:
  flat     (width, height, channels, pixels): pixels a bytearray of 8-bit
           samples, rows top to bottom, 3 (RGB) or 4 (RGBA) a pixel
  rows     a list of rows, a row a list of (r, g, b) or (r, g, b, a) tuples
  indexed  a list of rows of palette indices, None where transparent
A file that is no readable PNG is a ValueError naming it. Reading and the
indexed sources go through Pillow; the game's truecolour pictures are written
here with unfiltered rows (see _write_truecolour).
"""
import struct
import zlib

try:
    from PIL import Image
except ImportError:  # a Python of one's own (pyenv, a virtual env) often lacks it
    raise SystemExit("the asset tools need Pillow: apt-get install python3-pil, "
                     "or configure with -DPython3_EXECUTABLE=/usr/bin/python3")


def _open(path):
    try:
        im = Image.open(path)
        im.load()
    except FileNotFoundError:
        raise
    except (OSError, SyntaxError, ValueError, Image.DecompressionBombError) as e:
        raise ValueError(f"{path}: not a readable PNG ({e})") from None
    if im.format != "PNG":
        raise ValueError(f"{path}: not a PNG file")
    return im


def _has_alpha(im):
    return im.mode in ("RGBA", "LA", "PA") or (im.mode == "P" and "transparency" in im.info)


def read(path):
    """The picture flat: (width, height, channels, pixels); grey and palette
    pictures come as RGB, or RGBA when they have transparency."""
    im = _open(path)
    mode = "RGBA" if _has_alpha(im) else "RGB"
    return im.width, im.height, len(mode), bytearray(im.convert(mode).tobytes())


def read_png(path):
    """The picture as rows of RGBA tuples: (width, height, rows)."""
    im = _open(path).convert("RGBA")
    data, w = im.tobytes(), im.width
    rows = [[tuple(data[i:i + 4]) for i in range((y * w) * 4, (y + 1) * w * 4, 4)] for y in range(im.height)]
    return w, im.height, rows


def _write_truecolour(path, width, height, channels, samples, level):
    """Writes 8-bit RGB (3 channels) or RGBA (4) with every row unfiltered.
    Pillow has no such choice: it picks a filter for each row, and pictures
    written so took the game's start-up twice as long (libpng undoing Paeth
    and Up row by row: 36 ms against 68 ms of BM_FormLoad)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    stride = width * channels
    raw = b"".join(b"\0" + bytes(samples[y * stride:(y + 1) * stride]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, level)) +
                chunk(b"IEND", b""))


def write_rgb(path, width, height, rgb):
    """Writes flat RGB samples (width * height * 3 bytes)."""
    _write_truecolour(path, width, height, 3, rgb, 6)


def write_png(path, rows, alpha=False):
    """Writes rows of tuples as RGB, or with `alpha` as RGBA (a tuple without
    alpha is opaque)."""
    channels = 4 if alpha else 3
    data = bytearray()
    for row in rows:
        for px in row:
            data.extend(px[:channels] if len(px) >= channels else tuple(px) + (255,))
    _write_truecolour(path, len(rows[0]) if rows else 0, len(rows), channels, data, 9)


def read_indexed(path, palette):
    """Reads a pixel-art source as palette indices: (width, height, rows),
    indices into `palette` (a list of (r, g, b)), None where the pixel is
    transparent. Takes whatever a pixel editor saves (indexed at any depth,
    grey, RGB, RGBA): colours are matched to `palette` by value, and a colour
    outside it is an error naming the pixel."""
    im = _open(path)
    width, height = im.size
    if im.mode == "P":
        # Each of the picture's own palette entries is matched once.
        own = im.getpalette() or []
        trns = im.info.get("transparency")
        alphas = trns if isinstance(trns, bytes) else bytes(255 if i != trns else 0 for i in range(256))
        values, stride = im.tobytes(), 1

        def colour(v):
            if 3 * v + 2 >= len(own):
                return None
            return tuple(own[3 * v:3 * v + 3]) + (alphas[v] if v < len(alphas) else 255,)
    else:
        values, stride = im.convert("RGBA").tobytes(), 4

        def colour(v):
            return v
    index_of = {tuple(c): i for i, c in enumerate(palette)}
    mapped = {}
    out = []
    for y in range(height):
        row = []
        for x in range(width):
            at = (y * width + x) * stride
            v = values[at] if stride == 1 else values[at:at + 4]
            if v not in mapped:
                rgba = colour(v)
                if rgba is None:
                    raise ValueError(f"{path}: pixel ({x}, {y}) uses colour {v}, beyond the picture's palette")
                if rgba[3] == 0:
                    mapped[v] = None
                else:
                    rgb = tuple(rgba[:3])
                    if rgb not in index_of:
                        raise ValueError(f"{path}: pixel ({x}, {y}) has colour #{rgb[0]:02x}{rgb[1]:02x}{rgb[2]:02x}, "
                                         "which is not in the palette")
                    mapped[v] = index_of[rgb]
            row.append(mapped[v])
        out.append(row)
    return width, height, out


def write_indexed(path, rows, palette, transparent=False):
    """Writes rows of palette indices as an indexed PNG that pixel editors
    open with the palette in order; with `transparent`, None is one more
    palette entry, fully transparent."""
    height, width = len(rows), len(rows[0]) if rows else 0
    colours = list(palette) + ([(0, 0, 0)] if transparent else [])
    clear = len(palette)
    im = Image.frombytes("P", (width, height), bytes(clear if v is None else v for row in rows for v in row))
    im.putpalette([c for rgb in colours for c in rgb])
    extra = {"transparency": clear} if transparent else {}
    im.save(path, "PNG", compress_level=9, **extra)
