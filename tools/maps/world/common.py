"""Shared pieces for the layouts: outdoor grounds, paths, interiors."""
from canvas import *  # noqa: F401,F403  (the tile names are the layouts' vocabulary)
from canvas import Canvas


def outdoors(number, name, w, h, ground=GRASS, edge=TREE, seed=1, deco=(FLOWERS, TALLGRASS, GRASS, BUSH)):
    """A field ringed by `edge`, with a light sprinkle of flowers, tall grass and bushes."""
    c = Canvas(number, name, w, h, edge)
    c.rect(1, 1, w - 2, h - 2, ground)
    if deco:
        c.scatter(deco, ground, 23, seed)
    return c


def indoors(number, name, w, h, floor, wall):
    """A room with its own wall on every side, black beyond."""
    c = Canvas(number, name, w, h, 0)
    c.room(0, 0, w, h, floor, wall)
    return c


def path(c, points, tile, width=1):
    """Straight runs between successive points (each run horizontal or vertical)."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for k in range(width):
            if y0 == y1:
                c.hline(y0 + k, x0, x1, tile)
            else:
                c.vline(x0 + k, y0, y1, tile)


def clear_deco(c, x, y, w, h, ground):
    """Turns scattered bushes inside a rectangle back into ground (keeps a way open)."""
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            if c.get(xx, yy) in (BUSH, TALLGRASS, FLOWERS):
                c.put(xx, yy, ground)
