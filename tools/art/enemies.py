"""The 31 enemies, facing left towards the party. Each is drawn at art size
(16, 32 or 64 pixels square by its scale) in two frames: standing and
attacking. Sheets are doubled to 32/64/128-pixel frames with masks."""
import math

import pix
from pix import Canvas, RAMPS as R, ellipse_pts, rect_pts, poly_pts, line_pts, shape_fill
from common import save_pair

SCALE = {1: 1, 2: 1, 3: 2, 4: 2, 5: 2, 6: 1, 7: 1, 8: 1, 9: 4, 10: 2, 11: 2, 12: 2, 13: 4, 14: 1,
         15: 2, 16: 4, 17: 1, 18: 1, 19: 1, 20: 1, 21: 4, 22: 4, 23: 1, 24: 1, 25: 2, 26: 1, 27: 2,
         28: 4, 29: 4, 30: 2, 31: 4}


def eye(cv, x, y, white=pix.WHITE, pupil=pix.INK, big=False):
    cv.set(x, y, white)
    cv.set(x, y + 1, white)
    if big:
        cv.set(x + 1, y, white)
        cv.set(x + 1, y + 1, white)
        cv.set(x, y + 1, pupil)
    else:
        cv.set(x, y + 1, pupil)


def fill(cv, pts, ramp):
    shape_fill(cv, pts, ramp)


def ell(cx, cy, rx, ry):
    return ellipse_pts(cx, cy, rx, ry)


# --- small fry (16 x 16) ------------------------------------------------------

def slime(ramp, shine=pix.WHITE):
    def draw(cv, atk):
        if atk:
            fill(cv, ell(7, 9, 6.5, 6), ramp)
        else:
            fill(cv, ell(8, 10.5, 7, 5), ramp)
            fill(cv, ell(8, 7, 4, 4), ramp)
            cv.set(8, 2, ramp[1])
            cv.set(8, 3, ramp[1])
        y = 7 if atk else 8
        for ex in (3, 8):
            cv.set(ex, y, pix.WHITE)
            cv.set(ex + 1, y, pix.INK)
            cv.set(ex, y + 1, pix.INK)
            cv.set(ex + 1, y + 1, pix.INK)
        cv.set(5, 4 if atk else 6, shine)
        cv.set(4, 5 if atk else 7, shine)
        if atk:
            for x in range(4, 8):
                cv.set(x, 12, pix.PLUM)
        else:
            cv.set(5, 12, pix.PLUM)
            cv.set(6, 12, pix.PLUM)
    return draw


def worm(cv, atk):
    segs = [(12, 12), (9, 12), (6, 11)] if not atk else [(12, 13), (9, 12), (6, 9)]
    for (x, y) in segs:
        fill(cv, ell(x, y, 2.8, 2.8), R["pink"])
    hx, hy = (4, 8) if not atk else (3, 5)
    fill(cv, ell(hx, hy, 3.2, 3.2), R["red"])
    cv.set(hx - 1, hy - 1, pix.WHITE)
    cv.set(hx - 1, hy, pix.INK)
    if atk:
        cv.set(hx - 2, hy + 1, pix.PLUM)
        cv.set(hx - 3, hy + 1, pix.PLUM)
    cv.set(hx + 1, hy - 4, pix.INK)
    cv.set(hx + 2, hy - 5, pix.INK)


def mask_sneer(cv, atk):
    fill(cv, ell(8, 7, 6, 6.5), R["white"])
    for x, y in [(3, 5), (4, 4), (5, 5)]:
        cv.set(x, y, pix.INK)
    for x, y in [(9, 4), (10, 5), (11, 5)]:
        cv.set(x, y, pix.INK)
    cv.set(4, 6, pix.RED if atk else pix.INK)
    cv.set(10, 6, pix.RED if atk else pix.INK)
    # the sneer: one corner up
    for x, y in [(4, 10), (5, 10), (6, 10), (7, 10), (8, 9), (9, 8)]:
        cv.set(x, y, pix.PLUM)
    if atk:
        for x in range(5, 8):
            cv.set(x, 11, pix.WHITE)
    fill(cv, line_pts(13, 3, 15, 1, 1), R["purple"])
    fill(cv, rect_pts(7, 14, 2, 2), R["purple"])


def rat(cv, atk):
    fill(cv, ell(9, 10, 5.5, 4), R["grey"])
    fill(cv, ell(4, 9 if not atk else 8, 3, 2.6), R["grey"])
    fill(cv, ell(7, 5.5, 1.6, 1.6), R["pink"])
    cv.set(3, 8, pix.RED)
    cv.set(1, 9 if not atk else 8, pix.PINK)
    fill(cv, line_pts(14, 11, 15, 7, 1), R["pink"])
    for x in (6, 11):
        cv.set(x, 14, pix.PINK)
    if atk:
        cv.set(2, 10, pix.WHITE)
        cv.set(3, 10, pix.WHITE)


def bolt_creature(cv, atk):   # ボルテン: a living hex bolt
    fill(cv, rect_pts(4, 2, 8, 4), R["steel"])
    fill(cv, rect_pts(6, 6, 4, 9), R["grey"])
    for y in range(7, 15, 2):
        cv.set(6, y, pix.ASH)
        cv.set(9, y, pix.ASH)
    eye(cv, 5, 3, pix.YELLOW, pix.RED)
    eye(cv, 8, 3, pix.YELLOW, pix.RED)
    if atk:
        for x, y in [(2, 1), (1, 3), (13, 1), (14, 3), (12, 8)]:
            cv.set(x, y, pix.YELLOW)
    fill(cv, line_pts(5, 9, 3, 11 if not atk else 7, 1), R["grey"])
    fill(cv, line_pts(10, 9, 12, 11, 1), R["grey"])


def ring_creature(cv, atk):   # リンゲ: a spinning steel ring
    ring = [p for p in ell(8, 8, 6.5, 6.5) if (p[0] + 0.5 - 8) ** 2 + (p[1] + 0.5 - 8) ** 2 > 9]
    fill(cv, ring, R["gold"] if atk else R["steel"])
    for ex in (4, 10):
        cv.set(ex, 3, pix.WHITE)
        cv.set(ex + 1, 3, pix.INK)
        cv.set(ex, 4, pix.INK)
        cv.set(ex + 1, 4, pix.INK)
    for x in range(6, 10):
        cv.set(x, 13, pix.INK)
    if atk:
        for x, y in [(1, 1), (14, 14), (1, 14), (14, 1)]:
            cv.set(x, y, pix.WHITE)


def nut_creature(cv, atk):    # ヌッツ: a hex nut with a grin
    hexa = [(8 + 7 * math.cos(math.radians(60 * i + 30)), 8 + 7 * math.sin(math.radians(60 * i + 30))) for i in range(6)]
    pts = [p for p in poly_pts(hexa) if (p[0] + 0.5 - 8) ** 2 + (p[1] + 0.5 - 8) ** 2 > 5]
    fill(cv, pts, R["olive"] if atk else R["stone"])
    eye(cv, 4, 4, pix.WHITE, pix.INK)
    eye(cv, 10, 4, pix.WHITE, pix.INK)
    for x in range(4, 12):
        if cv.get(x, 12) is not None:
            cv.set(x, 12, pix.WHITE if x % 2 else pix.INK)


def insulator(cv, atk):       # ガイシ: a porcelain insulator stack
    for i, y in enumerate((4, 8, 12)):
        fill(cv, ell(8, y, 6 - i * 0.5, 2.2), R["white"])
    fill(cv, rect_pts(6, 1, 4, 14), R["white"])
    for i, y in enumerate((4, 8, 12)):
        fill(cv, ell(8, y, 6 - i * 0.5, 2.2), R["white"])
    cv.set(6, 7, pix.INK)
    cv.set(9, 7, pix.INK)
    fill(cv, rect_pts(7, 0, 2, 2), R["grey"])
    if atk:
        for x, y in [(1, 1), (2, 0), (14, 2), (13, 0), (0, 3)]:
            cv.set(x, y, pix.CYAN)


def ice_cube(cv, atk):        # キューベン
    fill(cv, poly_pts([(2, 5), (7, 2), (14, 4), (14, 12), (9, 15), (2, 13)]), R["cyan"])
    for (x, y) in line_pts(2, 5, 9, 7) + line_pts(9, 7, 14, 4) + line_pts(9, 7, 9, 15):
        cv.set(x, y, pix.WHITE)
    eye(cv, 4, 9, pix.WHITE, pix.NAVY)
    eye(cv, 7, 10, pix.WHITE, pix.NAVY)
    if atk:
        for x, y in [(0, 2), (1, 0), (0, 9)]:
            cv.set(x, y, pix.ICE)


def icicle(cv, atk):          # ツララン
    off = -2 if atk else 0
    fill(cv, poly_pts([(3 + off, 1), (13 + off, 1), (9 + off, 15), (7 + off, 15)]), R["cyan"])
    fill(cv, poly_pts([(1 + off, 1), (5 + off, 1), (3 + off, 9)]), R["white"])
    fill(cv, poly_pts([(11 + off, 1), (15 + off, 1), (13 + off, 10)]), R["white"])
    eye(cv, 6 + off, 4, pix.WHITE, pix.NAVY)
    eye(cv, 9 + off, 4, pix.WHITE, pix.NAVY)
    cv.set(7 + off, 7, pix.NAVY)
    cv.set(8 + off, 7, pix.NAVY)


# --- middle ones (32 x 32) -----------------------------------------------------

def porcupine(cv, atk):
    fill(cv, ell(18, 21, 11, 8), R["brown"])
    n = 11
    for i in range(n):
        a = math.radians(200 + i * 14)
        L = 14 if atk else 11
        x0, y0 = 18 + 8 * math.cos(a), 21 + 6 * math.sin(a)
        fill(cv, line_pts(x0, y0, 18 + L * math.cos(a) * 1.15, 21 + L * math.sin(a), 1), R["white"])
    fill(cv, ell(18, 21, 9, 6), R["dark"])
    fill(cv, ell(8, 24, 5, 4), R["brown"])
    cv.set(4, 24, pix.INK)
    cv.set(3, 24, pix.INK)
    eye(cv, 7, 22)
    for x in (11, 15, 21, 25):
        fill(cv, rect_pts(x, 28, 2, 2), R["dark"])


def lizard(cv, atk):
    fill(cv, ell(17, 21, 9, 4.5), R["green"])
    fill(cv, line_pts(25, 22, 30, 27 if not atk else 16, 3), R["green"])
    hx = 6 if not atk else 4
    fill(cv, ell(hx + 2, 18, 5, 3.5), R["green"])
    eye(cv, hx + 2, 16, pix.YELLOW, pix.INK)
    for x in range(13, 23, 3):
        cv.set(x, 17, pix.LIME)
    fill(cv, line_pts(12, 24, 10, 29, 2) + line_pts(21, 24, 23, 29, 2), R["green"])
    if atk:
        for x in range(hx - 3, hx + 2):
            cv.set(x, 20, pix.RED)
        cv.set(hx - 4, 19, pix.ROSE)
        cv.set(hx - 4, 21, pix.ROSE)


def mosquito(cv, atk):
    for dy in (0, 3):
        fill(cv, ell(18, 9 + dy, 8, 3), (pix.WHITE, pix.ICE, pix.SILVER))
    fill(cv, ell(20, 17, 6, 3.5), R["grey"])
    fill(cv, ell(25, 21, 4, 3), R["olive"])
    for x in range(19, 29, 2):
        cv.set(x, 21, pix.UMBER)
    fill(cv, ell(12, 15, 3.3, 3.3), R["grey"])
    eye(cv, 11, 14, pix.RED, pix.PLUM)
    tip = (1, 22) if atk else (4, 20)
    fill(cv, line_pts(10, 16, tip[0], tip[1], 1), R["dark"])
    for x0, x1 in ((15, 11), (19, 18), (23, 26)):
        fill(cv, line_pts(x0, 19, x1, 29, 1), R["dark"])


def robot_z(cv, atk):         # Z7777: a boxy patrol robot with a number plate
    fill(cv, rect_pts(9, 5, 14, 10), R["steel"])
    fill(cv, rect_pts(11, 8, 6, 3), R["black"])
    cv.set(12, 9, pix.RED)
    cv.set(15, 9, pix.RED)
    fill(cv, rect_pts(8, 16, 16, 9), R["grey"])
    fill(cv, rect_pts(11, 18, 10, 3), R["black"])
    for i, x in enumerate(range(12, 20, 2)):
        cv.set(x, 19, pix.YELLOW)
    fill(cv, line_pts(15, 5, 15, 1, 1), R["grey"])
    cv.set(15, 0, pix.RED)
    arm = (2, 15) if atk else (5, 24)
    fill(cv, line_pts(8, 18, arm[0], arm[1], 2), R["grey"])
    fill(cv, line_pts(24, 18, 27, 24, 2), R["grey"])
    fill(cv, rect_pts(9, 25, 5, 4) + rect_pts(18, 25, 5, 4), R["black"])
    if atk:
        for x, y in [(0, 13), (1, 12), (0, 16)]:
            cv.set(x, y, pix.YELLOW)


def sorcerer(robe, hat_gem):
    def draw(cv, atk):
        fill(cv, poly_pts([(10, 12), (22, 12), (27, 30), (5, 30)]), robe)
        fill(cv, ell(16, 10, 4.5, 4.5), R["dark"])
        eye(cv, 14, 9, pix.YELLOW, pix.YELLOW)
        eye(cv, 17, 9, pix.YELLOW, pix.YELLOW)
        fill(cv, poly_pts([(9, 8), (23, 8), (18, 1), (15, 0)]), robe)
        cv.set(16, 6, hat_gem)
        staff_top = (4, 3) if atk else (6, 8)
        fill(cv, line_pts(7, 29, staff_top[0] + 1, staff_top[1] + 3, 1), R["brown"])
        fill(cv, ell(staff_top[0] + 1, staff_top[1] + 1, 2, 2), (pix.WHITE, hat_gem, pix.NAVY))
        fill(cv, line_pts(12, 16, 8 if atk else 9, 14 if atk else 19, 2), robe)
        if atk:
            for x, y in [(1, 1), (0, 4), (3, 0), (5, 1), (1, 6)]:
                cv.set(x, y, pix.YELLOW)
    return draw


def thunderball(cv, atk):
    fill(cv, ell(16, 16, 10, 10), R["yellow"])
    fill(cv, ell(14, 14, 5, 5), (pix.WHITE, pix.YELLOW, pix.YELLOW))
    eye(cv, 11, 14, pix.WHITE, pix.INK, big=True)
    eye(cv, 16, 14, pix.WHITE, pix.INK, big=True)
    for x in range(11, 18):
        cv.set(x, 20, pix.OCHRE)
    n = 8
    for i in range(n):
        a = math.radians(i * 45 + (22 if atk else 0))
        L = 15 if atk else 13
        pts = [(16 + 10 * math.cos(a), 16 + 10 * math.sin(a)),
               (16 + (L - 2) * math.cos(a + 0.15), 16 + (L - 2) * math.sin(a + 0.15)),
               (16 + L * math.cos(a - 0.1), 16 + L * math.sin(a - 0.1))]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            for (x, y) in line_pts(x0, y0, x1, y1, 1):
                cv.set(x, y, pix.CYAN if i % 2 else pix.WHITE)


def corpse(cv, atk):
    lean = -3 if atk else 0
    fill(cv, poly_pts([(11 + lean, 12), (20 + lean, 12), (21, 25), (10, 25)]), R["moss"])
    for x in range(11, 21, 3):
        cv.set(x, 24, pix.INK)
    fill(cv, ell(15 + lean, 8, 4.5, 5), R["olive"])
    eye(cv, 13 + lean, 7, pix.RED, pix.PLUM)
    cv.set(17 + lean, 7, pix.INK)
    for x in range(13 + lean, 17 + lean):
        cv.set(x, 11, pix.INK if x % 2 else pix.WHITE)
    fill(cv, line_pts(11 + lean, 14, 3 + 2 * lean, 16 + lean, 2) + line_pts(18 + lean, 14, 8 + 2 * lean, 18, 2),
         R["olive"])
    fill(cv, line_pts(13, 25, 11, 30, 2) + line_pts(18, 25, 20, 30, 2), R["dark"])
    cv.set(14 + lean, 3, pix.ASH)
    cv.set(16 + lean, 3, pix.ASH)


def saichi(cv, atk):          # 彩遅: the dandy in the purple tailcoat, always late
    # the cape, lined in gold, swept out behind him
    fill(cv, poly_pts([(17, 10), (29, 14), (31, 30), (22, 27), (18, 20)]), R["purple"])
    fill(cv, poly_pts([(26, 16), (30, 28), (27, 27)]), R["gold"])
    # tailcoat with tails, white shirt, rose
    fill(cv, poly_pts([(10, 11), (20, 11), (22, 22), (25, 27), (19, 25), (12, 24)]), R["purple"])
    fill(cv, poly_pts([(13, 11), (17, 11), (15, 19)]), R["white"])
    cv.set(15, 12, pix.RED)
    cv.set(14, 12, pix.RED)
    fill(cv, ell(11.5, 14, 1.5, 1.5), R["red"])
    cv.set(12, 16, pix.GREEN)
    fill(cv, line_pts(13, 24, 11, 30, 2) + line_pts(18, 24, 19, 30, 2), R["black"])
    fill(cv, rect_pts(9, 29, 4, 2) + rect_pts(18, 29, 4, 2), R["black"])
    # head, a curled moustache, the top hat with its gold band
    fill(cv, ell(15, 7, 4, 4.3), R["skin"])
    fill(cv, rect_pts(10, 0, 10, 4) + rect_pts(8, 3, 14, 1), R["purple"])
    fill(cv, rect_pts(10, 2, 10, 1), R["gold"])
    eye(cv, 12, 6)
    cv.set(16, 6, pix.INK)
    for (x, y) in [(10, 9), (11, 8), (12, 9), (13, 9), (15, 9), (16, 9), (17, 8)]:
        cv.set(x, y, pix.UMBER)
    # the cane: leaning on it, or thrust forward to strike
    if atk:
        fill(cv, line_pts(11, 15, 6, 13, 2), R["purple"])
        fill(cv, line_pts(6, 13, 1, 9, 1), R["black"])
        fill(cv, ell(1.5, 8.5, 1.4, 1.4), R["gold"])
        for (x, y) in [(3, 4), (0, 12), (5, 6), (2, 15), (4, 17)]:
            cv.set(x, y, pix.PINK)
    else:
        fill(cv, line_pts(11, 15, 7, 19, 2), R["purple"])
        fill(cv, line_pts(7, 19, 6, 30, 1), R["black"])
        fill(cv, ell(7, 18.5, 1.4, 1.4), R["gold"])
    fill(cv, line_pts(20, 14, 23, 19, 2), R["purple"])


# --- bosses (64 x 64) ---------------------------------------------------------

def jester(cv, atk):          # 13面相
    fill(cv, poly_pts([(20, 22), (44, 22), (56, 62), (8, 62)]), R["purple"])
    for i, x in enumerate(range(10, 56, 6)):
        fill(cv, poly_pts([(x, 62), (x + 3, 56), (x + 6, 62)]), R["red"] if i % 2 else R["gold"])
    fill(cv, poly_pts([(18, 22), (46, 22), (40, 30), (24, 30)]), R["gold"])
    fill(cv, ell(32, 14, 10, 10), R["white"])
    # the jester's cap, three bells
    fill(cv, poly_pts([(22, 8), (8, 2), (18, 14)]), R["red"])
    fill(cv, poly_pts([(28, 5), (32, -2), (36, 5)]), R["purple"])
    fill(cv, poly_pts([(42, 8), (56, 2), (46, 14)]), R["red"])
    for (x, y) in [(8, 2), (32, 0), (56, 2)]:
        fill(cv, ell(x, y + 1, 2, 2), R["gold"])
    # the mask: laughing when standing, raging when striking
    if atk:
        for (x, y) in line_pts(24, 10, 29, 13) + line_pts(35, 13, 40, 10):
            cv.set(x, y, pix.INK)
        fill(cv, ell(32, 19, 5, 3), R["red"])
        for x in range(28, 37, 2):
            cv.set(x, 17, pix.WHITE)
        cv.set(26, 13, pix.RED)
        cv.set(38, 13, pix.RED)
    else:
        for (x, y) in [(24, 12), (25, 11), (26, 11), (27, 12), (37, 12), (38, 11), (39, 11), (40, 12)]:
            cv.set(x, y, pix.INK)
        for (x, y) in line_pts(26, 17, 32, 21) + line_pts(32, 21, 38, 17):
            cv.set(x, y, pix.PLUM)
        cv.set(23, 16, pix.ROSE)
        cv.set(41, 16, pix.ROSE)
    # the mask stripes
    for y in range(6, 23):
        if cv.get(32, y) == pix.ICE:
            cv.set(32, y, pix.SILVER)
    # hands holding spare masks
    hand = (6, 30) if atk else (12, 40)
    fill(cv, line_pts(20, 28, hand[0] + 2, hand[1], 4), R["purple"])
    fill(cv, ell(hand[0], hand[1] - 2, 5, 5.5), R["cyan"])
    cv.set(hand[0] - 2, hand[1] - 3, pix.INK)
    cv.set(hand[0] + 1, hand[1] - 3, pix.INK)
    for x in range(hand[0] - 2, hand[0] + 2):
        cv.set(x, hand[1], pix.NAVY)
    fill(cv, line_pts(44, 28, 52, 40, 4), R["purple"])
    fill(cv, ell(53, 42, 4.5, 5), R["yellow"])
    cv.set(52, 41, pix.INK)
    cv.set(55, 41, pix.INK)


def helgaron(cv, atk):        # horned, dragon-headed brute
    fill(cv, ell(36, 42, 18, 16), R["red"])
    fill(cv, ell(35, 46, 10, 10), R["orange"])
    for y in range(40, 56, 4):
        for x in range(28, 43):
            if cv.get(x, y) is not None:
                cv.set(x, y, pix.BROWN)
    fill(cv, line_pts(26, 56, 22, 63, 7) + line_pts(44, 56, 48, 63, 7), R["red"])
    for x in (18, 21, 24, 45, 48, 51):
        cv.set(x, 63, pix.WHITE)
    # wings
    fill(cv, poly_pts([(44, 26), (63, 8), (60, 30), (63, 40), (50, 38)]), R["purple"])
    # head and snout
    hy = 18 if not atk else 20
    hx = 0 if not atk else -4
    fill(cv, ell(28 + hx, hy, 11, 9), R["red"])
    fill(cv, poly_pts([(22 + hx, hy - 2), (4 + hx, hy + 2), (4 + hx, hy + 10), (22 + hx, hy + 9)]), R["red"])
    fill(cv, poly_pts([(30 + hx, hy - 6), (40 + hx, hy - 20), (36 + hx, hy - 4)]), R["white"])
    fill(cv, poly_pts([(20 + hx, hy - 6), (14 + hx, hy - 18), (24 + hx, hy - 8)]), R["white"])
    eye(cv, 22 + hx, hy - 2, pix.YELLOW, pix.RED, big=True)
    cv.set(6 + hx, hy + 2, pix.INK)
    if atk:
        fill(cv, poly_pts([(4 + hx, hy + 6), (20 + hx, hy + 6), (20 + hx, hy + 12), (6 + hx, hy + 14)]), R["dark"])
        for x in range(6 + hx, 20 + hx, 3):
            cv.set(x, hy + 6, pix.WHITE)
            cv.set(x + 1, hy + 13, pix.WHITE)
        for x, y in [(0, hy + 9), (1, hy + 8), (2, hy + 10), (0, hy + 11)]:
            cv.set(x, y, pix.YELLOW)
    else:
        for x in range(6, 20, 3):
            cv.set(x + hx, hy + 8, pix.WHITE)
    # claws
    arm = (6, 40) if atk else (14, 50)
    fill(cv, line_pts(24, 36, arm[0] + 3, arm[1], 6), R["red"])
    for d in (-2, 0, 2):
        cv.set(arm[0] + d, arm[1] + 3, pix.WHITE)


def crab(cv, atk):
    fill(cv, ell(34, 40, 24, 14), R["red"])
    fill(cv, ell(28, 36, 12, 6), (pix.ROSE, pix.ROSE, pix.RED))
    for x in range(14, 56, 6):
        cv.set(x, 47, pix.PLUM)
    for i in range(4):
        x = 20 + i * 9
        fill(cv, line_pts(x, 50, x - 4, 62, 3), R["red"])
        fill(cv, line_pts(x + 26 - i * 4, 50, x + 30 - i * 4, 62, 3), R["red"])
    for ex in (24, 34):
        fill(cv, line_pts(ex, 28, ex, 20, 2), R["red"])
        fill(cv, ell(ex, 18, 2.5, 2.5), R["white"])
        cv.set(ex - 1, 18, pix.INK)
    # the great claws
    up = atk
    for side, (cx, cy) in enumerate([(10, 22 if not up else 12), (54, 20 if not up else 14)]):
        fill(cv, line_pts(20 if side == 0 else 48, 36, cx, cy + 8, 5), R["red"])
        fill(cv, ell(cx, cy, 9, 7), R["red"])
        fill(cv, poly_pts([(cx - 8, cy - 2), (cx - 2, cy - 12 if up else cy - 8), (cx + 2, cy - 4)]), R["red"])
        for x in range(cx - 6, cx + 3):
            cv.set(x, cy - 3, pix.PLUM)
    for x in range(26, 36, 2):
        cv.set(x, 44, pix.WHITE)


def evil_eye(cv, atk):
    fill(cv, ell(32, 30, 24, 24), R["white"])
    for a in range(0, 360, 40):
        r = math.radians(a)
        for (x, y) in line_pts(32 + 10 * math.cos(r), 30 + 10 * math.sin(r), 32 + 22 * math.cos(r + 0.3),
                               30 + 22 * math.sin(r + 0.3)):
            if cv.get(x, y) in (pix.ICE, pix.WHITE):
                cv.set(x, y, pix.ROSE)
    px = 24 if not atk else 22
    fill(cv, ell(px, 30, 11, 11), R["purple"] if not atk else R["red"])
    fill(cv, ell(px - 1, 30, 5, 6.5 if not atk else 3), (pix.INK, pix.INK, pix.INK))
    cv.set(px - 4, 25, pix.WHITE)
    cv.set(px - 3, 25, pix.WHITE)
    cv.set(px - 4, 26, pix.WHITE)
    # the feeding tails: cables with plugs
    for i, (x1, y1) in enumerate([(46, 62), (56, 58), (62, 48)]):
        fill(cv, line_pts(40 + i * 4, 48, x1, y1, 2), R["grey"])
        fill(cv, rect_pts(x1 - 2, y1 - 2, 3, 3), R["gold"])
    if atk:
        for (x, y) in [(2, 10), (4, 12), (2, 14), (6, 6), (1, 50), (3, 48), (5, 52)]:
            cv.set(x, y, pix.YELLOW)
    # eyelid
    for x in range(10, 55):
        for y in range(5, 12):
            if cv.get(x, y) is not None and (x - 32) ** 2 / 576 + (y - 30) ** 2 / 576 > 0.55:
                cv.set(x, y, pix.RED if y < 9 else pix.PLUM)


def golem(cv, atk):           # a golem of porcelain insulators
    def stack(x, y, n, r):
        for i in range(n):
            fill(cv, ell(x, y + i * 4, r, 2.4), R["white"])
            for xx in range(int(x - r) + 1, int(x + r)):
                if cv.get(xx, y + i * 4 + 2) is not None:
                    cv.set(xx, y + i * 4 + 2, pix.SILVER)
    fill(cv, rect_pts(22, 20, 22, 26), R["stone"])
    for y in range(22, 46, 4):
        for x in range(23, 43):
            if (x + y) % 8 == 0:
                cv.set(x, y, pix.GREY)
    stack(33, 4, 4, 7)
    eye(cv, 29, 8, pix.CYAN, pix.CYAN)
    eye(cv, 34, 8, pix.CYAN, pix.CYAN)
    fill(cv, ell(33, 32, 5, 5), R["yellow"])
    fill(cv, rect_pts(24, 46, 7, 16) + rect_pts(36, 46, 7, 16), R["stone"])
    arm_y = 12 if atk else 22
    stack(14 if not atk else 10, arm_y, 6, 5)
    stack(52, 22, 6, 5)
    fill(cv, rect_pts(19, 21, 4, 4) + rect_pts(44, 21, 4, 4), R["grey"])
    if atk:
        for (x, y) in line_pts(6, 38, 2, 46) + line_pts(2, 46, 6, 50):
            cv.set(x, y, pix.CYAN)


def medusa(cv, atk):
    # the coiled serpent tail
    fill(cv, ell(38, 55, 24, 8), R["moss"])
    fill(cv, ell(31, 52, 15, 5), R["green"])
    for x in range(16, 60, 4):
        cv.set(x, 57, pix.SAGE)
        cv.set(x + 2, 59, pix.TEAL)
    fill(cv, poly_pts([(23, 30), (39, 30), (41, 52), (21, 52)]), R["green"])
    for y in range(34, 52, 3):
        for x in range(24, 40, 4):
            if cv.get(x + (y % 2), y) is not None:
                cv.set(x + (y % 2), y, pix.MOSS)
    # body, gold collar and breastplate
    fill(cv, poly_pts([(23, 28), (39, 28), (38, 40), (24, 40)]), R["skin"])
    fill(cv, poly_pts([(22, 28), (40, 28), (37, 32), (25, 32)]), R["gold"])
    fill(cv, poly_pts([(24, 35), (38, 35), (37, 40), (25, 40)]), R["gold"])
    # the snakes of her hair, each with its head and red eye
    heads = [(-15, -8), (-16, 2), (-9, -15), (0, -18), (9, -15), (15, -7), (15, 3), (-12, 11), (12, 11)]
    for (dx, dy) in heads:
        a = (31 + dx, 17 + dy)
        mid = (31 + dx * 0.55 + (2 if dy < 0 else -2), 17 + dy * 0.55)
        fill(cv, line_pts(31, 15, mid[0], mid[1], 3) + line_pts(mid[0], mid[1], a[0], a[1], 3), R["green"])
        fill(cv, ell(a[0], a[1], 2.4, 2), R["green"])
        cv.set(a[0] - 1 if dx < 0 else a[0] + 1, a[1] - 1, pix.RED)
    # the face
    fill(cv, ell(31, 18, 7.5, 8.5), R["skin"])
    fill(cv, [p for p in ell(31, 13, 8, 4.5) if p[1] <= 13], R["green"])
    glow = pix.WHITE if atk else pix.YELLOW
    for ex in (27, 33):
        cv.set(ex, 17, glow)
        cv.set(ex + 1, 17, glow)
        cv.set(ex + 1, 18, pix.RED)
        cv.set(ex, 18, pix.YELLOW)
    for (x, y) in [(26, 15), (27, 15), (28, 16), (33, 16), (34, 15), (35, 15)]:
        cv.set(x, y, pix.INK)
    for x in range(29, 34):
        cv.set(x, 22, pix.PLUM)
    cv.set(28, 23, pix.PLUM)
    cv.set(34, 23, pix.PLUM)
    # arms; the petrifying gaze when she strikes
    fill(cv, line_pts(24, 30, 14, 38 if not atk else 24, 3), R["skin"])
    fill(cv, line_pts(38, 30, 46, 40, 3), R["skin"])
    if atk:
        for r in (5, 9, 13):
            for a in range(0, 360, 24):
                x = int(22 - r * 1.2 + r * 0.8 * math.cos(math.radians(a)))
                y = int(18 + r * 0.8 * math.sin(math.radians(a)))
                if cv.get(x, y) is None:
                    cv.set(x, y, pix.YELLOW if r != 9 else pix.WHITE)


def geages(cv, atk):          # the last demon: huge, grey, with a crown of stone horns
    # the cape, its red lining showing at the edges
    fill(cv, poly_pts([(4, 63), (10, 26), (54, 26), (62, 63)]), R["purple"])
    fill(cv, poly_pts([(8, 63), (13, 34), (17, 63)]), R["red"])
    fill(cv, poly_pts([(56, 63), (51, 34), (47, 63)]), R["red"])
    # body: a broad stone chest
    fill(cv, poly_pts([(18, 30), (46, 30), (44, 50), (40, 63), (24, 63), (20, 50)]), R["stone"])
    for (x, y) in line_pts(32, 34, 32, 48) + line_pts(24, 40, 30, 42) + line_pts(34, 42, 40, 40):
        cv.set(x, y, pix.STONE)
    fill(cv, rect_pts(22, 50, 20, 4), R["dark"])
    fill(cv, ell(32, 52, 3, 2.5), R["red"])
    # shoulders with spikes
    for cx in (16, 48):
        fill(cv, ell(cx, 31, 8, 6), R["grey"])
        d = -1 if cx < 32 else 1
        fill(cv, poly_pts([(cx - 3, 27), (cx + 8 * d, 17), (cx + 3, 27)]), R["stone"])
    # the head: heavy jaw, the frown, glowing eyes
    fill(cv, poly_pts([(22, 10), (42, 10), (45, 22), (40, 30), (24, 30), (19, 22)]), R["stone"])
    fill(cv, rect_pts(21, 14, 22, 4), R["grey"])
    for (x, y) in line_pts(22, 17, 30, 20) + line_pts(34, 20, 42, 17):
        cv.set(x, y, pix.INK)
    for ex in (25, 36):
        glow = pix.YELLOW if atk else pix.RED
        fill(cv, rect_pts(ex, 20, 3, 2), (glow, glow, pix.RED))
        cv.set(ex + 1, 20, pix.WHITE if atk else pix.YELLOW)
    for (x, y) in line_pts(26, 27, 32, 25) + line_pts(32, 25, 38, 27):
        cv.set(x, y, pix.INK)
    for x in (28, 31, 34):
        cv.set(x, 26, pix.WHITE)
    # the crown of stone horns
    for (bx, tx, ty) in [(21, 10, 0), (26, 20, 1), (32, 32, 0), (38, 44, 1), (43, 54, 0)]:
        fill(cv, poly_pts([(bx - 3, 12), (tx, ty), (bx + 3, 12)]), R["grey"])
    fill(cv, rect_pts(20, 10, 24, 3), R["olive"])
    # arms: the left fist raised with dark fire when he strikes
    if atk:
        fill(cv, line_pts(14, 34, 6, 20, 6), R["stone"])
        fill(cv, ell(6, 17, 4.5, 4.5), R["grey"])
        fill(cv, ell(6, 9, 5, 5), (pix.PINK, pix.PURPLE, pix.PLUM))
        for (x, y) in [(1, 3), (11, 4), (3, 1), (9, 1), (0, 9), (12, 9)]:
            cv.set(x, y, pix.PINK)
    else:
        fill(cv, line_pts(14, 34, 10, 50, 6), R["stone"])
        fill(cv, ell(10, 52, 4.5, 4.5), R["grey"])
    fill(cv, line_pts(50, 34, 54, 50, 6), R["stone"])
    fill(cv, ell(54, 52, 4.5, 4.5), R["grey"])


def harpy(cv, atk):
    up = -6 if atk else 0
    # wings: layered feathers, raised when she strikes
    for side in (-1, 1):
        base = (28 + side * 6, 24)
        tip = (32 + side * 30, 6 + up)
        pts = [base, tip, (32 + side * 31, 22 + up), (32 + side * 26, 34), (32 + side * 12, 36)]
        fill(cv, poly_pts(pts), R["green"])
        for i in range(3):
            for (x, y) in line_pts(base[0] + side * 4, 28 + i * 2, tip[0] - side * (2 + i * 3), tip[1] + 6 + i * 5):
                if cv.get(x, y) is not None:
                    cv.set(x, y, pix.TEAL if i % 2 else pix.LIME)
    # body and dress
    fill(cv, poly_pts([(26, 24), (38, 24), (39, 38), (25, 38)]), R["skin"])
    fill(cv, poly_pts([(24, 32), (40, 32), (38, 48), (26, 48)]), R["purple"])
    fill(cv, rect_pts(25, 31, 14, 2), R["gold"])
    # head: hair behind and on top, the face clear
    fill(cv, poly_pts([(22, 10), (32, 4), (42, 10), (44, 28), (38, 22), (26, 22), (20, 28)]), R["purple"])
    fill(cv, ell(31, 15, 6, 7), R["skin"])
    fill(cv, [p for p in ell(31, 10, 7.5, 5) if p[1] <= 10], R["purple"])
    fill(cv, poly_pts([(25, 7), (26, 1), (29, 5), (31, -1), (33, 5), (36, 1), (37, 7)]), R["gold"])
    cv.set(31, 3, pix.RED)
    eye(cv, 27, 14, pix.WHITE, pix.RED)
    eye(cv, 32, 14, pix.WHITE, pix.RED)
    cv.set(26, 13, pix.INK)
    cv.set(33, 13, pix.INK)
    for x in range(28, 32):
        cv.set(x, 19, pix.RED if atk else pix.ROSE)
    # bird legs and talons
    fill(cv, line_pts(28, 48, 26, 58, 2) + line_pts(36, 48, 38, 58, 2), R["yellow"])
    for (x0, y0) in ((26, 59), (38, 59)):
        for d in (-2, 0, 2):
            cv.set(x0 + d, y0 + 1, pix.INK)
            cv.set(x0 + d, y0, pix.OCHRE)
    if atk:
        for (x, y) in [(2, 40), (6, 44), (3, 48), (10, 42), (1, 34)]:
            cv.set(x, y, pix.ICE)


DRAW = {
    1: slime(R["red"]), 2: worm, 3: porcupine, 4: lizard, 5: mosquito, 6: mask_sneer, 7: rat,
    8: slime(R["green"]), 9: jester, 10: robot_z, 11: sorcerer(R["blue"], pix.CYAN),
    12: thunderball, 13: helgaron, 14: slime(R["blue"]), 15: sorcerer(R["red"], pix.YELLOW),
    16: crab, 17: bolt_creature, 18: ring_creature, 19: nut_creature, 20: insulator, 21: evil_eye,
    22: golem, 23: ice_cube, 24: icicle, 25: sorcerer(R["green"], pix.PINK),
    26: slime(R["steel"], pix.WHITE), 27: corpse, 28: harpy, 29: medusa, 30: saichi, 31: geages,
}


def sheet(n):
    side = 16 * SCALE[n]
    cv = Canvas(side * 2, side)
    for f in range(2):
        fr = Canvas(side, side)
        DRAW[n](fr, f == 1)
        # keep one pixel free for the outline
        fr2 = Canvas(side, side)
        for y in range(side):
            for x in range(side):
                if 0 < x < side - 1 and 0 < y < side - 1:
                    fr2.set(x, y, fr.get(x, y))
        fr2.outline(pix.INK)
        cv.blit(fr2, side * f, 0)
    return cv


def _builder(n):
    def build(out):
        import sprites
        save_pair(sprites.enemy_sheet(n), out, f"charact\\enemy\\enemy{n}.", f"charact\\enemy\\enemy{n}m.")
    return build


def jobs():
    return [(f"enemy {n}", _builder(n)) for n in sorted(DRAW)]
