"""Pixel-art canvas: colours are 0xRRGGBB ints, None is transparent.

Everything is drawn at art size (half the screen size) and doubled with
nearest-neighbour when written, so one art pixel is 2 x 2 screen pixels.
"""
import math
import os
import re

import pngio

# DawnBringer's 32-colour palette, the one palette of the game's sprites.
DB32 = [
    0x000000, 0x222034, 0x45283C, 0x663931, 0x8F563B, 0xDF7126, 0xD9A066, 0xEEC39A,
    0xFBF236, 0x99E550, 0x6ABE30, 0x37946E, 0x4B692F, 0x524B24, 0x323C39, 0x3F3F74,
    0x306082, 0x5B6EE1, 0x639BFF, 0x5FCDE4, 0xCBDBFC, 0xFFFFFF, 0x9BADB7, 0x847E87,
    0x696A6A, 0x595652, 0x76428A, 0xAC3232, 0xD95763, 0xD77BBA, 0x8F974A, 0x8A6F30,
]
(BLACK, INK, PLUM, UMBER, BROWN, ORANGE, TAN, SKIN, YELLOW, LIME, GREEN, TEAL,
 MOSS, OLIVE, SLATE, NAVY, OCEAN, ROYAL, SKY, CYAN, ICE, WHITE, SILVER, GREY,
 STONE, ASH, PURPLE, RED, ROSE, PINK, SAGE, OCHRE) = DB32

# Shading ramps, light to dark, for the light coming from the upper left.
RAMPS = {
    "skin": (SKIN, SKIN, TAN),
    "red": (ROSE, RED, PLUM),
    "blue": (SKY, ROYAL, NAVY),
    "cyan": (ICE, CYAN, OCEAN),
    "green": (LIME, GREEN, TEAL),
    "moss": (SAGE, MOSS, SLATE),
    "yellow": (YELLOW, TAN, OCHRE),
    "orange": (YELLOW, ORANGE, BROWN),
    "brown": (TAN, BROWN, UMBER),
    "dark": (UMBER, PLUM, INK),
    "grey": (SILVER, GREY, ASH),
    "steel": (ICE, SILVER, GREY),
    "white": (WHITE, ICE, SILVER),
    "purple": (PINK, PURPLE, PLUM),
    "pink": (PINK, ROSE, PURPLE),
    "black": (ASH, SLATE, INK),
    "navy": (ROYAL, NAVY, INK),
    "olive": (SAGE, OCHRE, OLIVE),
    "gold": (YELLOW, ORANGE, OCHRE),
    "stone": (SILVER, GREY, STONE),
    "teal": (CYAN, TEAL, SLATE),
}


def lerp(c1, c2, t):
    r = int(((c1 >> 16) & 255) * (1 - t) + ((c2 >> 16) & 255) * t)
    g = int(((c1 >> 8) & 255) * (1 - t) + ((c2 >> 8) & 255) * t)
    b = int((c1 & 255) * (1 - t) + (c2 & 255) * t)
    return (r << 16) | (g << 8) | b


def nearest(c, palette=DB32):
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    best, bd = palette[0], 1 << 30
    for p in palette:
        d = ((p >> 16) - r) ** 2 * 3 + (((p >> 8) & 255) - g) ** 2 * 4 + ((p & 255) - b) ** 2 * 2
        if d < bd:
            best, bd = p, d
    return best


class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        return c

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return None

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def rect(self, x, y, w, h, c):
        for yy in range(max(0, y), min(self.h, y + h)):
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[yy * self.w + xx] = c

    def blit(self, src, x, y, transparent=True):
        for sy in range(src.h):
            for sx in range(src.w):
                c = src.px[sy * src.w + sx]
                if c is not None or not transparent:
                    self.set(x + sx, y + sy, c)

    def region(self, pts, c):
        for (x, y) in pts:
            self.set(x, y, c)

    def map(self, fn):
        self.px = [fn(c) if c is not None else None for c in self.px]

    def flipped(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            row = self.px[y * self.w:(y + 1) * self.w]
            c.px[y * self.w:(y + 1) * self.w] = row[::-1]
        return c

    def outline(self, colour=INK, diagonal=False):
        """A one-pixel outline outside every opaque pixel."""
        add = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y * self.w + x] is not None:
                    continue
                nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
                if diagonal:
                    nb += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
                for dx, dy in nb:
                    c = self.get(x + dx, y + dy)
                    if c is not None and c != colour:
                        add.append((x, y))
                        break
        for x, y in add:
            self.set(x, y, colour)
        return self

    def save(self, path, scale=2, mask_path=None, background=BLACK):
        """Writes the picture (black, or `background`, where transparent) and,
        when asked, its mask (white where transparent, black on the figure)."""
        w, h = self.w * scale, self.h * scale
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pic = bytearray(w * h * 3)
        mask = bytearray(w * h * 3) if mask_path else None
        for y in range(self.h):
            for x in range(self.w):
                c = self.px[y * self.w + x]
                rgb = (background if c is None else c)
                trip = bytes(((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255)) * scale
                for dy in range(scale):
                    off = ((y * scale + dy) * w + x * scale) * 3
                    pic[off:off + 3 * scale] = trip
                    if mask is not None:
                        mask[off:off + 3 * scale] = (b"\xff\xff\xff" if c is None else b"\0\0\0") * scale
        pngio.write_rgb(path, w, h, pic)
        if mask is not None:
            pngio.write_rgb(mask_path, w, h, mask)


def shape_fill(cv, pts, ramp, light=True):
    """Fills a set of points with a ramp: lit on the upper-left edges, shaded on
    the lower-right ones."""
    hi, mid, lo = ramp
    s = set(pts)
    for (x, y) in s:
        c = mid
        if light and ((x - 1, y) not in s or (x, y - 1) not in s) and (x - 1, y - 1) not in s:
            c = hi
        if (x + 1, y) not in s or (x, y + 1) not in s:
            c = lo
        cv.set(x, y, c)


def ellipse_pts(cx, cy, rx, ry):
    pts = []
    for y in range(int(math.floor(cy - ry)), int(math.ceil(cy + ry)) + 1):
        for x in range(int(math.floor(cx - rx)), int(math.ceil(cx + rx)) + 1):
            if rx <= 0 or ry <= 0:
                continue
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                pts.append((x, y))
    return pts


def rect_pts(x, y, w, h):
    return [(xx, yy) for yy in range(y, y + h) for xx in range(x, x + w)]


def poly_pts(poly):
    """Points inside a polygon (list of (x, y) floats), sampled at pixel centres."""
    pts = []
    ys = [p[1] for p in poly]
    n = len(poly)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        yc = y + 0.5
        xs = []
        for i in range(n):
            x1, y1 = poly[i]
            x2, y2 = poly[(i + 1) % n]
            if (y1 <= yc < y2) or (y2 <= yc < y1):
                xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        for i in range(0, len(xs) - 1, 2):
            for x in range(int(math.ceil(xs[i] - 0.5)), int(math.floor(xs[i + 1] - 0.5)) + 1):
                pts.append((x, y))
    return pts


def line_pts(x0, y0, x1, y1, width=1):
    """A thick line as points (round brush)."""
    pts = set()
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    r = (width - 1) / 2.0
    for i in range(steps + 1):
        t = i / steps
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t
        if width <= 1:
            pts.add((int(round(x)), int(round(y))))
        else:
            for yy in range(int(math.floor(y - r)), int(math.ceil(y + r)) + 1):
                for xx in range(int(math.floor(x - r)), int(math.ceil(x + r)) + 1):
                    if (xx - x) ** 2 + (yy - y) ** 2 <= r * r + 0.5:
                        pts.add((xx, yy))
    return list(pts)


def load_grid(path):
    """Reads a text pixel grid: 'k = #RRGGBB' lines name the colour of each
    character ('.' is transparent), then a line 'grid NAME' starts a grid.
    Returns {name: Canvas}."""
    colours = {".": None}
    grids = {}
    current = None
    rows = []

    def close():
        if current is not None:
            w = max(len(r) for r in rows)
            cv = Canvas(w, len(rows))
            for y, r in enumerate(rows):
                for x, ch in enumerate(r):
                    if ch not in colours:
                        raise ValueError(f"{path}: grid {current}: unknown colour '{ch}'")
                    cv.set(x, y, colours[ch])
            grids[current] = cv

    colour_line = re.compile(r"^(\S) = #?([0-9a-fA-F]{6})$")
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip()
            if not line:
                close()
                current, rows = None, []
                continue
            if current is not None:
                rows.append(line.strip())
                continue
            m = colour_line.match(line)
            if m:
                colours[m.group(1)] = int(m.group(2), 16)
            elif line.startswith("grid "):
                current, rows = line[5:].strip(), []
            elif line.startswith("#"):
                continue
            else:
                raise ValueError(f"{path}:{lineno}: text outside a grid")
    close()
    return grids
