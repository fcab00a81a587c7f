"""Item-use sheet (17 frames of 16 x 16 art), the valuables sheet and the
status-screen portraits."""
import math

import pix
from pix import Canvas, RAMPS as R, ellipse_pts, rect_pts, poly_pts, line_pts, shape_fill
from common import game_path, save, save_pair, source
import cast


def bottle(cv, liquid, cork=R["brown"], tall=False):
    top = 2 if tall else 4
    shape_fill(cv, rect_pts(6, top, 4, 3), R["white"])
    shape_fill(cv, rect_pts(6, top - 2, 4, 2), cork)
    shape_fill(cv, ellipse_pts(8, 10.5, 5, 4.5), liquid)
    cv.set(5, 9, pix.WHITE)
    cv.set(6, 8, pix.WHITE)


def jar(cv, lid):
    shape_fill(cv, rect_pts(3, 6, 10, 8), R["white"])
    shape_fill(cv, rect_pts(2, 3, 12, 3), lid)
    shape_fill(cv, rect_pts(5, 8, 6, 4), lid)


def perfume(cv, liquid):
    shape_fill(cv, poly_pts([(8, 5), (13, 10), (8, 15), (3, 10)]), liquid)
    shape_fill(cv, rect_pts(7, 2, 3, 3), R["gold"])
    shape_fill(cv, ellipse_pts(11.5, 3.5, 1.8, 1.8), R["pink"])
    cv.set(6, 8, pix.WHITE)


def item_icon(n):
    cv = Canvas(16, 16)
    if n in (1, 2, 3):       # wound salves A, B, C
        jar(cv, (R["green"], R["cyan"], R["red"])[n - 1])
    elif n in (4, 5, 6):     # perfumes A, B, C restore MP
        perfume(cv, (R["blue"], R["purple"], R["gold"])[n - 4])
    elif n == 7:             # antidote
        bottle(cv, R["green"])
    elif n == 8:             # paralysis cure
        bottle(cv, R["yellow"])
    elif n == 9:             # special juice
        shape_fill(cv, poly_pts([(4, 5), (12, 5), (11, 15), (5, 15)]), R["orange"])
        shape_fill(cv, rect_pts(4, 4, 8, 2), R["white"])
        shape_fill(cv, line_pts(10, 5, 13, 0, 1), R["red"])
    elif n == 10:            # golden nail
        shape_fill(cv, rect_pts(3, 2, 10, 3), R["gold"])
        shape_fill(cv, poly_pts([(6.5, 5), (9.5, 5), (8.5, 15), (7.5, 15)]), R["gold"])
    elif n == 11:            # health recover: a capsule
        shape_fill(cv, line_pts(4, 12, 8, 8, 5), R["red"])
        shape_fill(cv, line_pts(8, 8, 12, 4, 5), R["white"])
    elif n == 12:            # revival: a phoenix feather
        shape_fill(cv, poly_pts([(3, 14), (6, 6), (12, 1), (11, 7), (5, 13)]), R["orange"])
        shape_fill(cv, line_pts(3, 14, 10, 4, 1), R["gold"])
    elif n == 13:            # full recovery: a big rainbow flask
        bottle(cv, R["pink"], cork=R["gold"], tall=True)
        cv.set(8, 11, pix.YELLOW)
        cv.set(9, 12, pix.CYAN)
    elif n == 14:            # the celestial tape: a cassette
        shape_fill(cv, rect_pts(1, 4, 14, 9), R["black"])
        shape_fill(cv, rect_pts(3, 5, 10, 4), R["white"])
        for cx in (5, 11):
            shape_fill(cv, ellipse_pts(cx, 7, 1.6, 1.6), R["dark"])
        shape_fill(cv, rect_pts(4, 10, 8, 2), R["gold"])
    elif n == 39:            # hamburger
        shape_fill(cv, ellipse_pts(8, 6, 6, 3.5), R["orange"])
        shape_fill(cv, rect_pts(2, 8, 12, 2), R["green"])
        shape_fill(cv, rect_pts(2, 10, 12, 2), R["brown"])
        shape_fill(cv, rect_pts(3, 12, 10, 2), R["orange"])
        cv.set(6, 4, pix.WHITE)
        cv.set(10, 5, pix.WHITE)
    elif n == 40:            # fries
        for x in range(4, 12, 2):
            shape_fill(cv, rect_pts(x, 2 + (x % 3), 2, 7), R["yellow"])
        shape_fill(cv, poly_pts([(3, 8), (13, 8), (12, 15), (4, 15)]), R["red"])
    elif n == 41:            # cola
        shape_fill(cv, poly_pts([(4, 4), (12, 4), (11, 15), (5, 15)]), R["red"])
        shape_fill(cv, rect_pts(4, 3, 8, 2), R["white"])
        shape_fill(cv, rect_pts(5, 8, 6, 3), R["white"])
        shape_fill(cv, line_pts(9, 3, 11, 0, 1), R["white"])
    return cv.outline(pix.INK)


ITEM_ORDER = list(range(1, 15)) + [39, 40, 41]


def build_item_sheet(out):
    import sprites
    save_pair(sprites.item_sheet(), out, "charact\\magic\\item.", "charact\\magic\\itemm.")


def crystal(cv, ramp):
    pts = poly_pts([(16, 3), (24, 12), (20, 28), (12, 28), (8, 12)])
    shape_fill(cv, pts, ramp)
    for (x, y) in line_pts(16, 4, 16, 27):
        cv.set(x, y, ramp[0])
    for (x, y) in line_pts(9, 12, 23, 12):
        if cv.get(x, y) is not None:
            cv.set(x, y, ramp[0])
    cv.set(12, 9, pix.WHITE)
    cv.set(13, 8, pix.WHITE)


def valuable(i):
    cv = Canvas(32, 32)
    if i == 1:   # golden statue
        gold = R["yellow"]
        shape_fill(cv, rect_pts(9, 26, 14, 4), R["olive"])
        shape_fill(cv, ellipse_pts(16, 8, 4, 4), gold)
        shape_fill(cv, poly_pts([(11, 12), (21, 12), (22, 26), (10, 26)]), gold)
        shape_fill(cv, line_pts(11, 14, 7, 8, 2) + line_pts(21, 14, 25, 8, 2), gold)
        cv.set(14, 7, pix.WHITE)
        cv.set(12, 14, pix.WHITE)
    elif i in (2, 3, 4, 5):  # water, thunder, fire and wind crystals in the window's order
        crystal(cv, (R["blue"], (pix.WHITE, pix.YELLOW, pix.TAN), R["red"], R["green"])[i - 2])
    elif i == 6:  # the lighthouse timer's fuse
        shape_fill(cv, rect_pts(10, 6, 12, 20), R["steel"])
        shape_fill(cv, rect_pts(12, 10, 8, 12), R["yellow"])
        shape_fill(cv, rect_pts(13, 3, 6, 3) + rect_pts(13, 26, 6, 3), R["grey"])
    elif i == 7:  # the fairy's snowflake charm
        for a in range(6):
            ang = math.radians(60 * a)
            shape_fill(cv, line_pts(16, 16, 16 + 11 * math.cos(ang), 16 + 11 * math.sin(ang), 2), R["cyan"])
        shape_fill(cv, ellipse_pts(16, 16, 3, 3), R["white"])
    elif i in (8, 9):  # the two quiz keys
        ramp = R["gold"] if i == 8 else R["steel"]
        shape_fill(cv, [p for p in ellipse_pts(10, 12, 6, 6) if (p[0] - 9.5) ** 2 + (p[1] - 11.5) ** 2 > 6], ramp)
        shape_fill(cv, rect_pts(15, 11, 13, 3) + rect_pts(24, 14, 2, 4) + rect_pts(20, 14, 2, 3), ramp)
    elif i == 10:  # Saichi's purple top hat, taken as a trophy
        shape_fill(cv, rect_pts(4, 22, 24, 4), R["purple"])
        shape_fill(cv, rect_pts(9, 6, 14, 17), R["purple"])
        shape_fill(cv, rect_pts(9, 18, 14, 3), R["gold"])
    return cv.outline(pix.INK)


def build_import(out):
    import sprites
    cv = Canvas(32 * 11, 32)
    for i in range(11):
        frame = Canvas(32, 32)
        # every cell sits on the same dark slot, icon 0 being the empty one
        frame.rect(0, 0, 32, 32, pix.INK)
        frame.rect(1, 1, 30, 30, pix.NAVY)
        frame.rect(2, 2, 28, 28, pix.SLATE)
        if i:
            frame.blit(sprites.valuable(i), 0, 0)
        cv.blit(frame, 32 * i, 0)
    save(cv, out, "charact\\magic\\import.")


def portrait_svg(n):
    """faceN.svg with the common face put in where it says FACE."""
    with open(source("faces", "_face.svg"), encoding="utf-8") as fh:
        face = fh.read()
    face = face[face.index("<g"):]
    with open(source("faces", f"face{n}.svg"), encoding="utf-8") as fh:
        text = fh.read()
    marker = next(line for line in text.splitlines() if line.strip().startswith("FACE "))
    params = dict(kv.split("=") for kv in marker.split()[1:])
    for k, v in params.items():
        face = face.replace(k, v)
    return text.replace(marker, face)


def build_portraits(out):
    import svg
    for i in range(1, 5):
        w, h, rgb = svg.rasterise(portrait_svg(i), f"face{i}", 62, 62)
        svg.write_scaled(game_path(out, f"charact\\face\\face{i}."), w, h, rgb)


def jobs():
    return [("item sheet", build_item_sheet), ("valuables", build_import), ("portraits", build_portraits)]
