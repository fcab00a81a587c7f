"""The party as pixel-art figures: one description per character (from the
story bible's looks), drawn in every battle pose, plus the status faces.

A figure faces right (the party stands lower left, the enemies upper right)
and is 32 x 32 art pixels; the sheet doubles it to 64 x 64 frames.
"""
import math

import pix
from pix import Canvas, RAMPS, line_pts, ellipse_pts, poly_pts, rect_pts, shape_fill

R = RAMPS

# Looks of the cast.
HERO = dict(key="hero", hair=R["brown"], hair_style="spiky", top=R["blue"], sleeve=R["blue"],
            shirt=R["white"], scarf=R["red"], legs=R["brown"], shoes=R["white"], coat=None)
LINFA = dict(key="linfa", hair=R["black"], hair_style="buns", ribbon=R["red"], top=R["red"],
             sleeve=R["red"], piping=pix.YELLOW, legs=R["white"], shoes=R["black"], dress=True, coat=None)
ZACK = dict(key="zack", hair=(pix.ORANGE, pix.RED, pix.PLUM), hair_style="spiky", top=R["black"],
            sleeve=R["black"], coat=R["black"], flames=True, legs=R["black"], shoes=R["dark"])
SERENA = dict(key="serena", hair=R["cyan"], hair_style="bob", glasses=True, top=R["white"],
              sleeve=R["white"], coat=R["white"], legs=R["blue"], shoes=R["grey"], belt=True)
SISTER = dict(key="sister", hair=R["black"], hair_style="ponytail", headband=True, top=R["purple"],
              sleeve=R["purple"], coat=R["purple"], trim=pix.YELLOW, legs=R["purple"], shoes=R["dark"])
PARTY = [HERO, LINFA, ZACK, SERENA]

# Townspeople and the others of the story bible, drawn with the same figure.
FORTUNE = dict(SISTER, key="fortune", veil=True, hat="hood")
MASTER = dict(key="master", hair=R["grey"], hair_style="bald", mustache=R["dark"], top=R["white"],
              sleeve=R["white"], vest=R["brown"], apron=R["white"], legs=R["black"], shoes=R["dark"], hem=6)
SHOP_LADY = dict(key="lady", hair=R["orange"], hair_style="long", top=R["green"], sleeve=R["green"],
                 apron=R["white"], legs=R["green"], shoes=R["brown"], dress=True, hem=8)
INNKEEPER = dict(SHOP_LADY, key="inn", hair=R["dark"], top=R["blue"], sleeve=R["blue"], legs=R["blue"])
WEAPON_KEEPER = dict(key="smith", hair=R["dark"], hair_style="spiky", headband=True, mustache=R["dark"],
                     top=R["grey"], sleeve=R["skin"], apron=R["brown"], legs=R["navy"], shoes=R["black"])
CHINA_KEEPER = dict(key="chinakeeper", hair=R["black"], hair_style="bald", hat="skullcap", hat_colour=R["black"],
                    mustache=R["black"], long_mustache=True, top=R["blue"], sleeve=R["blue"], coat=R["blue"],
                    hem=8, piping=pix.YELLOW, legs=R["black"], shoes=R["black"])
ELDER = dict(key="elder", hair=R["white"], hair_style="bald", beard=R["white"], top=R["brown"],
             sleeve=R["brown"], coat=R["brown"], hem=9, legs=R["brown"], shoes=R["dark"])
STAFF = dict(key="staff", hair=R["brown"], hair_style="bob", hat="cap", hat_colour=R["red"], top=R["yellow"],
             sleeve=R["yellow"], legs=R["navy"], shoes=R["black"])
HOST = dict(key="host", hair=R["black"], hair_style="slick", top=R["black"], sleeve=R["black"], shirt=R["white"],
            bowtie=pix.RED, legs=R["black"], shoes=R["black"], coat=R["black"], hem=3)
DANCER = dict(key="dancer", hair=R["black"], hair_style="long", top=R["pink"], sleeve=R["skin"],
              legs=R["skin"], shoes=R["pink"], dress=True, hem=5, piping=pix.YELLOW)
SAILOR = dict(key="sailor", hair=R["brown"], hair_style="spiky", hat="straw", top=R["white"], sleeve=R["skin"],
              legs=R["blue"], shoes=R["brown"])
BARON = dict(key="baron", hair=R["grey"], hair_style="slick", hat="tophat", hat_colour=R["black"], monocle=True,
             mustache=R["grey"], top=R["green"], sleeve=R["green"], coat=R["green"], hem=5, bowtie=pix.YELLOW,
             legs=R["black"], shoes=R["black"])
COUNT = dict(key="count", hair=R["yellow"], hair_style="slick", top=R["red"], sleeve=R["red"], coat=R["navy"],
             hem=9, bowtie=pix.WHITE, legs=R["black"], shoes=R["black"])
VILLAGER = dict(key="villager", hair=R["dark"], hair_style="spiky", top=R["olive"], sleeve=R["olive"],
                legs=R["brown"], shoes=R["dark"])
FIGURES = {f["key"]: f for f in PARTY + [SISTER, FORTUNE, MASTER, SHOP_LADY, INNKEEPER, WEAPON_KEEPER,
                                         CHINA_KEEPER, ELDER, STAFF, HOST, DANCER, SAILOR, BARON, COUNT, VILLAGER]}


def fairy(atk=False):
    """The ice fairy: tiny, with dragonfly wings."""
    cv = Canvas(16, 16)
    shape_fill(cv, ellipse_pts(4, 6, 3.5, 2.5) + ellipse_pts(4, 10, 3, 2), (pix.WHITE, pix.ICE, pix.CYAN))
    shape_fill(cv, poly_pts([(8, 8), (11, 8), (12, 14), (7, 14)]), R["cyan"])
    draw_head(cv, dict(hair=R["white"], hair_style="bob", top=R["cyan"]), 10, 5, "open", None)
    return cv.outline(pix.NAVY)


class Pose:
    def __init__(self, **kw):
        self.lean = 0          # upper body shift to the right
        self.drop = 0          # whole body shift down (crouch)
        self.back_arm = ((-2, 4), (-1, 8))   # elbow, hand relative to the shoulder
        self.front_arm = ((2, 4), (2, 8))
        self.back_leg = ((-1, 4), (-2, 9))   # knee, foot relative to the hip
        self.front_leg = ((1, 4), (2, 9))
        self.eyes = "open"
        self.mouth = None
        self.weapon = None
        self.__dict__.update(kw)


def _limb(cv, start, joints, ramp, width=3):
    pts = []
    a = start
    for j in joints:
        b = (start[0] + j[0], start[1] + j[1])
        pts += line_pts(a[0], a[1], b[0], b[1], width)
        a = b
    shape_fill(cv, pts, ramp)
    return a


def draw_head(cv, f, cx, cy, eyes, mouth):
    hair = f["hair"]
    style = f["hair_style"]
    # hair behind the head
    if style == "ponytail":
        shape_fill(cv, line_pts(cx - 4, cy - 3, cx - 7, cy + 5, 3), hair)
    if style == "bob":
        shape_fill(cv, ellipse_pts(cx - 0.5, cy + 0.5, 5.5, 5.5), hair)
    shape_fill(cv, ellipse_pts(cx, cy, 4.6, 4.8), R["skin"])
    # hair cap: the top and the back of the head
    cap = [p for p in ellipse_pts(cx - 0.5, cy - 1, 5.2, 5.0) if p[1] <= cy - 2 or p[0] <= cx - 2]
    if style == "spiky":
        spikes = [(cx - 6, cy - 1), (cx - 7, cy - 5), (cx - 4, cy - 5), (cx - 4, cy - 8), (cx - 1, cy - 6),
                  (cx + 1, cy - 9), (cx + 2, cy - 6), (cx + 5, cy - 7), (cx + 5, cy - 3), (cx + 2, cy - 3),
                  (cx - 2, cy - 2), (cx - 2, cy + 3), (cx - 5, cy + 3)]
        cap += poly_pts(spikes)
    if style == "buns":
        cap += ellipse_pts(cx - 4, cy - 5, 2.6, 2.6) + ellipse_pts(cx + 2, cy - 6, 2.6, 2.6)
    if style == "bob":
        cap = [p for p in cap if not (p[0] >= cx + 1 and p[1] > cy - 2)]
    if style == "long":
        shape_fill(cv, poly_pts([(cx - 6, cy - 2), (cx - 1, cy - 2), (cx - 1, cy + 8), (cx - 7, cy + 8)]), hair)
    if style == "bald":
        cap = [p for p in cap if p[0] <= cx - 2 and p[1] >= cy - 2]
    if style == "slick":
        cap = [p for p in cap if p[1] <= cy - 2 or p[0] <= cx - 3]
    shape_fill(cv, cap, hair)
    if f.get("beard"):
        shape_fill(cv, poly_pts([(cx - 2, cy + 2), (cx + 5, cy + 2), (cx + 3, cy + 8), (cx, cy + 7)]), f["beard"])
    if f.get("mustache"):
        for x in range(cx, cx + 5):
            cv.set(x, cy + 2, f["mustache"][1])
        if f.get("long_mustache"):
            cv.set(cx + 5, cy + 3, f["mustache"][1])
            cv.set(cx + 5, cy + 4, f["mustache"][1])
    hat = f.get("hat")
    if hat == "tophat":
        shape_fill(cv, rect_pts(cx - 4, cy - 12, 8, 8) + rect_pts(cx - 6, cy - 5, 12, 2), f["hat_colour"])
        for x in range(cx - 4, cx + 4):
            cv.set(x, cy - 7, pix.RED)
    elif hat == "cap":
        shape_fill(cv, ellipse_pts(cx, cy - 3, 5, 3) + rect_pts(cx + 2, cy - 3, 6, 2), f["hat_colour"])
    elif hat == "skullcap":
        shape_fill(cv, [p for p in ellipse_pts(cx, cy - 2, 5, 4) if p[1] <= cy - 3], f["hat_colour"])
        cv.set(cx, cy - 7, pix.RED)
    elif hat == "straw":
        shape_fill(cv, ellipse_pts(cx, cy - 4, 7.5, 2) + ellipse_pts(cx, cy - 6, 4, 3), R["yellow"])
    elif hat == "hood":
        shape_fill(cv, [p for p in ellipse_pts(cx - 0.5, cy - 0.5, 6, 6.5) if p[0] <= cx - 1 or p[1] <= cy - 3],
                   f["top"])
    if style == "buns":
        cv.set(cx - 2, cy - 4, f["ribbon"][1])
        cv.set(cx + 4, cy - 5, f["ribbon"][1])
        cv.set(cx - 6, cy - 5, f["ribbon"][0])
    if f.get("headband"):
        for x in range(cx - 4, cx + 5):
            cv.set(x, cy - 3, pix.WHITE)
    # face: the eye on the side we look to
    ex, ey = cx + 2, cy
    if eyes == "open":
        cv.set(ex, ey, pix.INK)
        cv.set(ex, ey + 1, pix.INK)
        cv.set(ex - 3, ey, pix.INK)
        cv.set(ex - 3, ey + 1, pix.INK)
    elif eyes == "closed":
        cv.set(ex, ey + 1, pix.INK)
        cv.set(ex - 1, ey + 1, pix.INK)
        cv.set(ex - 3, ey + 1, pix.INK)
    elif eyes == "x":
        for d in (-1, 1):
            cv.set(ex + d, ey + d, pix.INK)
            cv.set(ex - d, ey + d, pix.INK)
        cv.set(ex, ey, pix.INK)
    elif eyes == "hurt":
        cv.set(ex - 1, ey, pix.INK)
        cv.set(ex, ey + 1, pix.INK)
        cv.set(ex - 3, ey + 1, pix.INK)
    if f.get("veil"):
        for x in range(cx - 1, cx + 5):
            for y in range(cy + 2, cy + 6):
                if cv.get(x, y) is not None:
                    cv.set(x, y, pix.PINK if (x + y) % 2 else pix.WHITE)
    if f.get("monocle"):
        for (x, y) in [(ex - 1, ey - 1), (ex, ey - 2), (ex + 1, ey - 1), (ex, ey + 2), (ex + 1, ey + 1), (ex - 1, ey + 1)]:
            cv.set(x, y, pix.YELLOW)
    if f.get("glasses") and eyes != "x":
        for x in (ex - 4, ex - 2, ex - 1, ex + 1):
            cv.set(x, ey - 1, pix.SILVER)
        cv.set(ex - 4, ey + 1, pix.SILVER)
        cv.set(ex + 1, ey + 1, pix.SILVER)
    if mouth == "open":
        cv.set(cx + 2, cy + 3, pix.PLUM)
        cv.set(cx + 1, cy + 3, pix.PLUM)
    elif mouth == "x":
        cv.set(cx + 2, cy + 3, pix.INK)
        cv.set(cx + 1, cy + 2, pix.INK)
        cv.set(cx + 3, cy + 2, pix.INK)
    else:
        cv.set(cx + 2, cy + 3, pix.BROWN)


def draw_weapon(cv, kind, hx, hy, f):
    """A weapon held in the front hand at (hx, hy), pointing right/forward."""
    if kind == "stick":
        shape_fill(cv, line_pts(hx - 1, hy + 1, hx + 9, hy - 5, 2), R["brown"])
    elif kind == "knife":
        shape_fill(cv, line_pts(hx, hy, hx + 2, hy - 1, 2), R["dark"])
        shape_fill(cv, line_pts(hx + 2, hy - 1, hx + 7, hy - 3, 2), R["steel"])
    elif kind == "club":
        shape_fill(cv, line_pts(hx - 1, hy + 1, hx + 5, hy - 4, 2) + line_pts(hx + 4, hy - 3, hx + 9, hy - 8, 4),
                   R["brown"])
    elif kind == "pipe":
        shape_fill(cv, line_pts(hx - 2, hy + 2, hx + 10, hy - 6, 2), R["grey"])
        cv.set(hx + 10, hy - 6, pix.INK)
    elif kind == "katana":
        shape_fill(cv, line_pts(hx - 2, hy + 1, hx, hy, 2), R["dark"])
        shape_fill(cv, line_pts(hx, hy - 2, hx + 1, hy + 2, 1), R["gold"])
        shape_fill(cv, line_pts(hx + 1, hy - 1, hx + 12, hy - 7, 2), R["white"])
    elif kind == "stungun":
        shape_fill(cv, rect_pts(hx, hy - 2, 4, 3), R["black"])
        for i, (dx, dy) in enumerate([(5, -3), (6, -1), (7, -4), (8, -2), (6, -5)]):
            cv.set(hx + dx, hy + dy, pix.YELLOW if i % 2 else pix.CYAN)
    elif kind == "sling":
        shape_fill(cv, line_pts(hx, hy + 2, hx + 1, hy - 1, 1), R["brown"])
        shape_fill(cv, line_pts(hx + 1, hy - 1, hx + 3, hy - 4, 1) + line_pts(hx + 1, hy - 1, hx - 1, hy - 4, 1),
                   R["brown"])
        cv.set(hx + 5, hy - 4, pix.GREY)
    elif kind == "pistol":
        shape_fill(cv, rect_pts(hx, hy - 2, 5, 2) + rect_pts(hx, hy, 2, 2), R["black"])
        cv.set(hx + 6, hy - 2, pix.YELLOW)
        cv.set(hx + 7, hy - 2, pix.ORANGE)
    elif kind == "mgun":
        shape_fill(cv, rect_pts(hx - 3, hy - 2, 10, 3) + rect_pts(hx - 1, hy + 1, 2, 2), R["black"])
        shape_fill(cv, rect_pts(hx + 7, hy - 1, 3, 1), R["grey"])
        for dx, dy in [(11, -2), (11, 0), (12, -1), (13, -1), (12, -3), (12, 1)]:
            cv.set(hx + dx, hy + dy, pix.YELLOW if dx < 13 else pix.ORANGE)
    elif kind == "bazooka":
        shape_fill(cv, rect_pts(hx - 9, hy - 6, 17, 4), R["moss"])
        shape_fill(cv, rect_pts(hx + 8, hy - 7, 2, 6), R["black"])
        for dx, dy in [(11, -5), (11, -3), (12, -4)]:
            cv.set(hx + dx, hy + dy, pix.ORANGE)
    elif kind == "staff":
        shape_fill(cv, line_pts(hx, hy + 4, hx + 3, hy - 7, 2), R["brown"])
        shape_fill(cv, ellipse_pts(hx + 3.5, hy - 8, 1.6, 1.6), R["red"])
    elif kind == "spanner":
        shape_fill(cv, line_pts(hx, hy + 1, hx + 6, hy - 4, 2), R["grey"])
        shape_fill(cv, [(hx + 6, hy - 5), (hx + 7, hy - 6), (hx + 8, hy - 5), (hx + 7, hy - 3), (hx + 5, hy - 6)],
                   R["grey"])
    elif kind == "bottle":
        shape_fill(cv, rect_pts(hx - 1, hy - 5, 3, 4), R["green"])
        cv.set(hx, hy - 6, pix.BROWN)
        cv.set(hx - 1, hy - 4, pix.WHITE)


def draw_body(cv, f, pose):
    hip = (15 + pose.lean // 2, 20 + pose.drop)
    sh = (15 + pose.lean, 13 + pose.drop)
    # back limbs first
    back_hand = _limb(cv, (sh[0] - 1, sh[1] + 1), pose.back_arm, f["sleeve"])
    shape_fill(cv, rect_pts(back_hand[0] - 1, back_hand[1], 2, 2), R["skin"])
    bfoot = _limb(cv, (hip[0] - 1, hip[1]), pose.back_leg, f["legs"])
    shape_fill(cv, rect_pts(bfoot[0] - 1, bfoot[1] - 1, 3, 2), f["shoes"])
    ffoot = _limb(cv, (hip[0] + 1, hip[1]), pose.front_leg, f["legs"])
    shape_fill(cv, rect_pts(ffoot[0] - 1, ffoot[1] - 1, 4, 2), f["shoes"])
    # torso (and the long coat or dress below it)
    torso = poly_pts([(sh[0] - 4, sh[1]), (sh[0] + 3, sh[1]), (hip[0] + 3.5, hip[1] + 1), (hip[0] - 3.5, hip[1] + 1)])
    hem = None
    if f.get("hem"):
        hem = hip[1] + f["hem"]
    elif f.get("dress"):
        hem = hip[1] + 5
    elif f.get("coat") is not None:
        hem = hip[1] + (7 if f["key"] in ("zack", "sister") else 4)
    if hem is not None:
        torso += poly_pts([(hip[0] - 3.5, hip[1]), (hip[0] + 3.5, hip[1]), (hip[0] + 5, hem), (hip[0] - 5, hem)])
        if f.get("dress"):
            # the slit shows the front leg
            torso = [p for p in torso if not (p[1] > hip[1] + 1 and p[0] >= hip[0] + 1 and p[0] <= hip[0] + 2)]
    shape_fill(cv, torso, f["top"])
    if f["key"] == "hero":
        shape_fill(cv, rect_pts(sh[0] + 1, sh[1] + 1, 2, 6), f["shirt"])
        shape_fill(cv, rect_pts(sh[0] - 3, sh[1] - 1, 7, 2) + rect_pts(sh[0] - 5, sh[1], 2, 4), f["scarf"])
    if f.get("piping"):
        for y in range(sh[1], hip[1] + 1):
            cv.set(sh[0] + 1 + (y - sh[1]) // 4, y, f["piping"])
        for x in range(hip[0] - 5, hip[0] + 6):
            if cv.get(x, hem - 1) is not None:
                cv.set(x, hem - 1, f["piping"])
    if f.get("flames") and hem:
        for i, x in enumerate(range(hip[0] - 4, hip[0] + 5, 2)):
            cv.set(x, hem - 1, pix.ORANGE)
            cv.set(x, hem - 2 - (i % 2), pix.YELLOW if i % 2 else pix.ORANGE)
    if f.get("trim") and hem:
        for x in range(hip[0] - 5, hip[0] + 6):
            if cv.get(x, hem - 1) is not None:
                cv.set(x, hem - 1, f["trim"])
    if f.get("apron"):
        shape_fill(cv, rect_pts(sh[0] - 1, sh[1] + 3, 5, (hem or hip[1] + 3) - sh[1] - 3), f["apron"])
    if f.get("vest"):
        shape_fill(cv, rect_pts(sh[0] - 3, sh[1] + 1, 3, hip[1] - sh[1]), f["vest"])
    if f.get("bowtie"):
        cv.set(sh[0] + 1, sh[1], f["bowtie"])
        cv.set(sh[0] + 2, sh[1], f["bowtie"])
        cv.set(sh[0], sh[1], f["bowtie"])
    if f.get("belt"):
        for x in range(hip[0] - 3, hip[0] + 4):
            cv.set(x, hip[1] - 1, pix.BROWN)
        cv.set(hip[0] + 1, hip[1] - 1, pix.YELLOW)
        shape_fill(cv, rect_pts(sh[0] - 1, sh[1] + 1, 2, 6), R["blue"])
    # head
    draw_head(cv, f, sh[0] + 1, sh[1] - 5, pose.eyes, pose.mouth)
    # front arm and the weapon
    fa = (sh[0] + 1, sh[1] + 1)
    hand = _limb(cv, fa, pose.front_arm, f["sleeve"])
    if pose.weapon:
        draw_weapon(cv, pose.weapon, hand[0], hand[1], f)
    shape_fill(cv, rect_pts(hand[0] - 1, hand[1] - 1, 2, 2), R["skin"])
    return hand


STRIKE_WEAPONS = [None, "stick", "knife", "club", "pipe", "katana", "stungun", "sling", "pistol", "mgun", "bazooka"]


def pose_for(name, step=0):
    if name == "stand":
        return Pose()
    if name == "strike":
        w = STRIKE_WEAPONS[step]
        p = Pose(lean=3, back_leg=((-3, 4), (-5, 8)), front_leg=((3, 3), (5, 9)), mouth="open")
        if w in (None, "knife", "stungun"):
            p.front_arm = ((4, 0), (8, -1))
            p.back_arm = ((-3, 2), (-3, 5))
        elif w in ("stick", "club", "pipe", "katana"):
            p.front_arm = ((3, 2), (7, 3))
            p.back_arm = ((-2, 3), (1, 5))
        elif w in ("sling", "pistol"):
            p.lean = 1
            p.front_arm = ((4, 0), (8, 0))
            p.back_arm = ((-2, 3), (-2, 7))
            p.back_leg, p.front_leg = ((-2, 4), (-3, 9)), ((2, 4), (3, 9))
        elif w == "mgun":
            p.lean = 1
            p.front_arm = ((3, 2), (6, 3))
            p.back_arm = ((1, 3), (4, 4))
            p.back_leg, p.front_leg = ((-2, 4), (-3, 9)), ((2, 4), (3, 9))
        elif w == "bazooka":
            p.lean = 0
            p.front_arm = ((3, 0), (5, -1))
            p.back_arm = ((0, 2), (2, 2))
            p.back_leg, p.front_leg = ((-2, 4), (-3, 9)), ((2, 4), (3, 9))
        p.weapon = w
        return p
    if name == "item":
        return Pose(front_arm=((3, -2), (4, -6)), weapon="bottle")
    if name == "cast":
        return Pose(lean=1, front_arm=((3, -2), (6, -5)), back_arm=((1, -3), (3, -7)), mouth="open")
    if name == "hurt":
        return Pose(lean=-3, drop=1, eyes="hurt", mouth="open", front_arm=((-1, 3), (2, 6)),
                    back_arm=((-4, 1), (-6, 3)), back_leg=((-2, 4), (-4, 8)), front_leg=((2, 3), (3, 8)))
    if name == "paralysis":
        return Pose(eyes="hurt", mouth="x", front_arm=((2, 3), (3, 7)), back_arm=((-3, 3), (-4, 7)),
                    back_leg=((-1, 4), (-2, 9)), front_leg=((1, 4), (2, 9)))
    if name == "sleep":
        return Pose(drop=5, eyes="closed", lean=2, front_arm=((3, 3), (6, 4)), back_arm=((0, 4), (3, 5)),
                    back_leg=((-3, 2), (2, 4)), front_leg=((3, 1), (7, 4)))
    if name == "ko":
        return Pose(eyes="x", mouth="x", front_arm=((2, 4), (3, 8)), back_arm=((-2, 4), (-1, 8)))
    if name == "lie":
        return Pose(eyes="closed", front_arm=((2, 4), (3, 8)), back_arm=((-2, 4), (-1, 8)))
    if name == "sit":
        return Pose(drop=5, lean=1, front_arm=((3, 2), (6, 1)), back_arm=((1, 3), (4, 2)),
                    back_leg=((-3, 2), (2, 4)), front_leg=((3, 1), (7, 4)))
    if name == "cheer":
        return Pose(mouth="open", front_arm=((2, -3), (3, -8)), back_arm=((-2, -3), (-3, -8)))
    raise ValueError(name)


def frame(f, name, step=0):
    cv = Canvas(32, 32)
    pose = pose_for(name, step)
    draw_body(cv, f, pose)
    if name in ("ko", "lie"):
        # lying on the ground, head to the left
        lying = Canvas(32, 32)
        for y in range(32):
            for x in range(32):
                c = cv.get(x, y)
                if c is not None:
                    lying.set(y - 1, 45 - x, c)
        cv = _drop_to_ground(lying)
    cv.outline(pix.INK)
    if name == "paralysis":
        for (x, y) in [(6, 6), (7, 7), (6, 8), (25, 10), (26, 11), (25, 12), (26, 13), (8, 18), (9, 19)]:
            cv.set(x, y, pix.YELLOW)
    if name == "sleep":
        for (x, y, c) in [(24, 6, pix.WHITE), (25, 6, pix.WHITE), (25, 7, pix.WHITE), (24, 8, pix.WHITE),
                          (25, 8, pix.WHITE), (27, 2, pix.ICE), (28, 2, pix.ICE), (28, 3, pix.ICE),
                          (27, 4, pix.ICE), (28, 4, pix.ICE)]:
            cv.set(x, y, c)
    return cv


def _drop_to_ground(cv):
    ys = [i // cv.w for i, c in enumerate(cv.px) if c is not None]
    if not ys:
        return cv
    shift = 30 - max(ys)
    out = Canvas(cv.w, cv.h)
    for i, c in enumerate(cv.px):
        if c is not None:
            out.set(i % cv.w, i // cv.w + shift, c)
    return out


def stone(cv):
    out = cv.copy()

    def grey(c):
        r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
        lum = 0.3 * r + 0.55 * g + 0.15 * b
        for limit, col in ((200, pix.SILVER), (140, pix.GREY), (90, pix.STONE), (50, pix.ASH)):
            if lum >= limit:
                return col
        return pix.INK
    out.map(grey)
    return out


def tint(cv, table):
    out = cv.copy()
    out.map(lambda c: table.get(c, c))
    return out


# Poison turns the figure sickly green-purple; silence pales it to blue.
POISON = {pix.SKIN: pix.SAGE, pix.TAN: pix.OCHRE, pix.BROWN: pix.OLIVE, pix.RED: pix.PURPLE,
          pix.ROSE: pix.PINK, pix.ROYAL: pix.PURPLE, pix.SKY: pix.PINK, pix.WHITE: pix.LIME,
          pix.ICE: pix.LIME, pix.SILVER: pix.SAGE, pix.NAVY: pix.PLUM}
SILENCE = {pix.SKIN: pix.ICE, pix.TAN: pix.SILVER, pix.BROWN: pix.GREY, pix.RED: pix.ROYAL,
           pix.ROSE: pix.SKY, pix.WHITE: pix.ICE, pix.ORANGE: pix.CYAN, pix.YELLOW: pix.ICE,
           pix.UMBER: pix.NAVY, pix.PLUM: pix.NAVY}


def battle_sheet(f):
    """19 frames of 32 art pixels: standing, 11 strikes, item, casting, hurt,
    paralysis, stone, sleep, knocked out. Rows: normal, silence, poison. The
    frames come from the figure's sprite source."""
    import sprites
    fig = lambda pose: sprites.figure(f["key"], pose)
    frames = [fig("stand")] + [fig(f"strike{s}") for s in range(11)] + \
        [fig("item"), fig("cast"), fig("hurt"), fig("paralysis"), stone(fig("stand")), fig("sleep"), fig("ko")]
    row = Canvas(32 * 19, 32)
    for i, fr in enumerate(frames):
        row.blit(fr, 32 * i, 0)
    sheet = Canvas(32 * 19, 96)
    sheet.blit(row, 0, 0)
    sheet.blit(tint(row, SILENCE), 0, 32)
    sheet.blit(tint(row, POISON), 0, 64)
    mask_rows = Canvas(32 * 19, 96)
    for r in range(3):
        mask_rows.blit(row, 0, 32 * r)
    return sheet, mask_rows


FACE_GRIDS = None


def face(f, ailment):
    """The status-line face, 16 x 16 art pixels, one per ailment 0..6, drawn
    from the character's face grid."""
    global FACE_GRIDS
    if FACE_GRIDS is None:
        from common import source
        FACE_GRIDS = pix.load_grid(source("ui", "faces.txt"))
    cv = Canvas(16, 16)
    cv.blit(FACE_GRIDS[f["key"]], 0, 0)
    # the eyes and the mouth are where the grid marks them
    eyes = _marked(f["key"], "EL")
    mouth = _marked(f["key"], "M")
    if ailment == 1:
        cv = tint(cv, POISON)
        for (x, y) in [(13, 2), (14, 3), (13, 4)]:
            cv.set(x, y, pix.LIME)
    elif ailment == 2:
        cv = tint(cv, SILENCE)
        for (x, y) in mouth:
            cv.set(x, y, pix.WHITE)
        if mouth:
            x0 = min(p[0] for p in mouth) - 1
            y0 = mouth[0][1]
            for dx in range(len(mouth) + 2):
                cv.set(x0 + dx, y0, pix.WHITE)
            cv.set(x0, y0 - 1, pix.INK)
            cv.set(x0 + len(mouth) + 1, y0 + 1, pix.INK)
    elif ailment == 3:
        for (x, y) in mouth:
            cv.set(x, y, pix.INK)
        for (x, y) in [(0, 4), (1, 5), (0, 6), (15, 8), (14, 9), (15, 10), (1, 12), (0, 13)]:
            cv.set(x, y, pix.YELLOW)
    elif ailment == 4:
        _close_eyes(cv, eyes, f)
        for (x, y) in [(12, 0), (13, 0), (14, 0), (13, 1), (12, 2), (13, 2), (14, 2)]:
            cv.set(x, y, pix.WHITE)
    elif ailment == 5:
        cv = stone(cv)
    elif ailment == 6:
        for (x, y) in eyes:
            cv.set(x, y, pix.SKIN)
        for k, group in enumerate(_eye_groups(eyes)):
            (xa, ya) = min(group)
            pts = [(xa, ya), (xa + 1, ya + 1)] if k == 0 else [(xa + 1, ya), (xa, ya + 1)]
            for (x, y) in pts:
                cv.set(x, y, pix.INK)
        for (x, y) in mouth:
            cv.set(x, y, pix.INK)
        cv.map(lambda c: pix.nearest(pix.lerp(c, pix.NAVY, 0.4)))
    return cv


def _marked(key, letters):
    from common import source
    path = source("ui", "faces.txt")
    rows, inside = [], False
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip()
            if line == "grid " + key:
                inside = True
                continue
            if inside:
                if not line:
                    break
                rows.append(line)
    return [(x, y) for y, r in enumerate(rows) for x, ch in enumerate(r) if ch in letters]


def _eye_groups(eyes):
    left = [p for p in eyes if p[0] < 8]
    right = [p for p in eyes if p[0] >= 8]
    return [g for g in (left, right) if g]


def _close_eyes(cv, eyes, f):
    if not eyes:
        return
    top = min(p[1] for p in eyes)
    skin = pix.SKIN
    for (x, y) in eyes:
        cv.set(x, y, pix.INK if y == top + 1 else skin)


def build_battle(out):
    for i, f in enumerate(PARTY, 1):
        sheet, mask_src = battle_sheet(f)
        # The mask row 0 serves every row: the tinted rows keep its outline.
        save_pair_sheet(sheet, mask_src, out, i)


def save_pair_sheet(sheet, mask_src, out, i):
    from common import game_path
    sheet.save(game_path(out, f"charact\\battle\\battle{i}."))
    m = Canvas(mask_src.w, mask_src.h)
    m.px = [pix.WHITE if c is None else pix.BLACK for c in mask_src.px]
    m.save(game_path(out, f"charact\\battle\\battle{i}t."))


def build_status_faces(out):
    import sprites
    from common import save
    for i in range(1, 5):
        save(sprites.read("faces", f"status{i}.png"), out, f"charact\\face\\status{i}.")


def jobs():
    return [("battle sheets", build_battle), ("status faces", build_status_faces)]
