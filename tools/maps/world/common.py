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


def maze(c, x0, y0, cols, rows, floor, wall, seed, loops=0):
    """Carves a maze of cols x rows rooms (each room one cell, walls between)
    into the rectangle at (x0, y0) of size 2 * cols + 1 by 2 * rows + 1: every
    room is joined to every other, with dead ends; `loops` extra openings give
    some second ways round. Gives the cell of room (i, j) as a function."""
    c.rect(x0, y0, 2 * cols + 1, 2 * rows + 1, wall)
    n = seed * 7919 + 17

    def rand(k):
        nonlocal n
        n = (n * 1103515245 + 12345) % 2 ** 31
        return (n >> 8) % k

    cell = lambda i, j: (x0 + 2 * i + 1, y0 + 2 * j + 1)
    seen = {(0, 0)}
    stack = [(0, 0)]
    c.put(*cell(0, 0), floor)
    while stack:
        i, j = stack[-1]
        nexts = [(i + di, j + dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))
                 if 0 <= i + di < cols and 0 <= j + dj < rows and (i + di, j + dj) not in seen]
        if not nexts:
            stack.pop()
            continue
        ni, nj = nexts[rand(len(nexts))]
        seen.add((ni, nj))
        c.put(x0 + i + ni + 1, y0 + j + nj + 1, floor)
        c.put(*cell(ni, nj), floor)
        stack.append((ni, nj))
    for _ in range(loops):
        i, j = rand(cols - 1), rand(rows)
        c.put(x0 + 2 * i + 2, y0 + 2 * j + 1, floor)
    return cell


def route(c, a, b, walkable):
    """The shortest way from cell a to cell b over cells whose tile is in
    `walkable`, as a list of cells from a to b (None if there is none)."""
    prev = {a: None}
    todo = [a]
    for p in todo:
        if p == b:
            break
        x, y = p
        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if q not in prev and 0 <= q[0] < c.w and 0 <= q[1] < c.h and c.get(*q) in walkable:
                prev[q] = p
                todo.append(q)
    if b not in prev:
        return None
    way = [b]
    while prev[way[-1]] is not None:
        way.append(prev[way[-1]])
    return way[::-1]


def blobs(c, tile, on, count, seed, box, keep=()):
    """Stamps `count` rounded clumps of `tile` (1 to 3 cells across) on cells
    holding `on` inside box = (x, y, w, h), never over the cells in `keep`."""
    bx, by, bw, bh = box
    n = seed * 48271 + 11
    for _ in range(count):
        n = (n * 1103515245 + 12345) % 2 ** 31
        x, y, r = bx + (n >> 4) % bw, by + (n >> 12) % bh, 1 + (n >> 20) % 2
        for yy in range(y - r, y + r + 1):
            for xx in range(x - r, x + r + 1):
                if (xx - x) ** 2 + (yy - y) ** 2 <= r * r and bx <= xx < bx + bw and by <= yy < by + bh \
                        and c.get(xx, yy) == on and (xx, yy) not in keep:
                    c.put(xx, yy, tile)
