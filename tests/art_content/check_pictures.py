#!/usr/bin/env python3
"""Checks the game's pictures in a runtime folder: every picture the game can
load exists with its size and frame layout, and every picture agrees with its
mask (black wherever the mask is white), so masked drawing leaves no fringes.

usage: check_pictures.py GAME_DIR
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import pngio  # noqa: E402

MAGIC = "charact/magic/"

# (picture, mask or None, width, height). Sizes follow the frame layouts:
# digit sheets 10 cells of 16 x 32; the party sheets 19 frames of 64 x 64 in
# three rows; enemies two square frames; overlays one square.
PICTURES = [
    (MAGIC + "wnumber", None, 160, 32),
    (MAGIC + "gnumber", None, 160, 32),
    (MAGIC + "cnumber", None, 160, 32),
    (MAGIC + "numbert", None, 160, 32),
    (MAGIC + "command", MAGIC + "commandm", 256, 32),
    (MAGIC + "curssol", MAGIC + "curssolm", 32, 32),
    (MAGIC + "per", None, 16, 32),
    (MAGIC + "hp", None, 32, 32),
    (MAGIC + "quizchip", None, 1280, 128),
    (MAGIC + "item", MAGIC + "itemm", 544, 32),
    (MAGIC + "miss", MAGIC + "missm", 64, 32),
    (MAGIC + "import", None, 704, 64),
    ("graphic/event/title", None, 736, 544),
]

# Every picture a scene, the title, the opening, the ending or a service
# opens; all are shown full screen.
EVENTS = ["opening%d" % n for n in range(1, 13)] + [
    "pub1", "pub2", "pub3", "tent", "castle1", "castle2", "castle3", "china1", "china2",
    "tpark1", "tpark2", "tpark3", "tpark4", "tpark5", "tpark6", "tpark7", "tpark8", "tpark9",
    "basement", "shore", "shore2", "shore3", "shore4", "powerst1", "powerst2", "powerst3", "powerst4",
    "warp1", "warp2", "fairy1", "fairy2", "harpy", "harpy2", "quiz1", "quiz2", "medusa", "medusa2",
    "man1", "man2", "man3", "man4", "roof1", "roof2", "roof3", "roof4", "escape1", "escape2",
    "ending", "ending2", "ending3", "ending4",
    "generast", "weaponst", "weapons2", "seahouse", "tpark5", "tpark6", "inn", "port", "boat",
] + ["tower%d" % n for n in range(1, 15)]
PICTURES += [("graphic/event/" + n, None, 736, 544) for n in sorted(set(EVENTS))]
PICTURES += [(f"charact/battle/battle{i}", f"charact/battle/battle{i}t", 1216, 192) for i in range(1, 5)]
PICTURES += [(f"charact/face/status{i}", None, 224, 32) for i in range(1, 5)]
PICTURES += [(f"charact/face/face{i}", None, 124, 124) for i in range(1, 5)]
PICTURES += [(f"graphic/bg/bg{n}", None, 736, 544) for n in range(1, 10)]

# Effect overlays are one square of 64 (paralysis 160); projectiles and
# bullets one 64 x 32 frame.
PICTURES += [(MAGIC + n, MAGIC + n + "m", 64, 64)
             for n in ("heal", "damage", "bigice", "elecitel", "smoke", "powerup", "powerup2", "flame3")]
PICTURES += [(MAGIC + "paralize", MAGIC + "paralizem", 160, 160)]
PICTURES += [(MAGIC + n, MAGIC + n + "m", 64, 32)
             for n in ("Flame", "Flame2", "Ice", "meteo", "shot", "shot2", "shot3", "shot4")]

# Enemy picture size by enemy id: the scale of the enemy table (1, 2 or 4)
# times 32 pixels; the sheet holds the standing and the attacking frame.
ENEMY_SCALE = [1, 1, 2, 2, 2, 1, 1, 1, 4, 2, 2, 2, 4, 1, 2, 4, 1, 1, 1, 1, 4, 4, 1, 1, 2, 1, 2, 4, 4, 2, 4]
PICTURES += [(f"charact/enemy/enemy{i}", f"charact/enemy/enemy{i}m", 64 * s, 32 * s)
             for i, s in enumerate(ENEMY_SCALE, 1)]

# Digit masks must cover exactly the digits of every colour sheet.
DIGIT_MASK = (MAGIC + "numbert", [MAGIC + "wnumber", MAGIC + "gnumber", MAGIC + "cnumber"])


def load(game, name):
    path = os.path.join(game, name + ".png")
    if not os.path.exists(path):
        return None, f"missing {path}"
    w, h, ch, px = pngio.read(path)
    if ch not in (3, 4):
        return None, f"{path}: not a 24/32-bit picture"
    return (w, h, ch, px), None


def is_white(img, i):
    ch, px = img[2], img[3]
    return px[i * ch] == 255 and px[i * ch + 1] == 255 and px[i * ch + 2] == 255


def is_black(img, i):
    ch, px = img[2], img[3]
    return px[i * ch] == 0 and px[i * ch + 1] == 0 and px[i * ch + 2] == 0


def mask_errors(pic_name, pic, mask_name, mask, mask_rows=None):
    """Where the mask is white the picture must be black; a mask holds only
    black and white. mask_rows: the mask's height when one mask row serves
    every picture row (the party sheets use mask row 0 for all rows)."""
    w, h = pic[0], pic[1]
    errors = []
    bad = 0
    first = None
    for y in range(h):
        my = y % mask_rows if mask_rows else y
        for x in range(w):
            mi = my * mask[0] + x
            if not (is_white(mask, mi) or is_black(mask, mi)):
                errors.append(f"{mask_name}: pixel ({x}, {my}) is neither black nor white")
                return errors
            if is_white(mask, mi) and not is_black(pic, y * w + x):
                bad += 1
                first = first or (x, y)
    if bad:
        errors.append(f"{pic_name}: {bad} pixels coloured where {mask_name} is white, first at {first}")
    return errors


# DawnBringer's 32 colours: the one palette of sprites and interface art.
DB32 = {
    0x000000, 0x222034, 0x45283C, 0x663931, 0x8F563B, 0xDF7126, 0xD9A066, 0xEEC39A,
    0xFBF236, 0x99E550, 0x6ABE30, 0x37946E, 0x4B692F, 0x524B24, 0x323C39, 0x3F3F74,
    0x306082, 0x5B6EE1, 0x639BFF, 0x5FCDE4, 0xCBDBFC, 0xFFFFFF, 0x9BADB7, 0x847E87,
    0x696A6A, 0x595652, 0x76428A, 0xAC3232, 0xD95763, 0xD77BBA, 0x8F974A, 0x8A6F30,
}


def palette_errors(name, img):
    """Sprites and interface sheets use only the palette (the event pictures,
    backgrounds and portraits are illustrations and may shade freely)."""
    w, h, ch, px = img
    for i in range(w * h):
        c = (px[i * ch] << 16) | (px[i * ch + 1] << 8) | px[i * ch + 2]
        if c not in DB32:
            return [f"{name}: colour #{c:06X} at ({i % w}, {i // w}) is not in the palette"]
    return []


def check(game):
    errors = []
    for name, mask_name, w, h in PICTURES:
        pic, err = load(game, name)
        if err:
            errors.append(err)
            continue
        if (pic[0], pic[1]) != (w, h):
            errors.append(f"{name}: {pic[0]} x {pic[1]}, expected {w} x {h}")
            continue
        if name.startswith("charact/") and not name.startswith("charact/face/face"):
            errors += palette_errors(name, pic)
        if mask_name:
            mask, err = load(game, mask_name)
            if err:
                errors.append(err)
                continue
            if (mask[0], mask[1]) != (w, h):
                errors.append(f"{mask_name}: {mask[0]} x {mask[1]}, expected {w} x {h}")
                continue
            rows = 64 if name.startswith("charact/battle/") else None
            errors += mask_errors(name, pic, mask_name, mask, rows)
    mask_name, sheets = DIGIT_MASK
    mask, err = load(game, mask_name)
    if not err:
        for s in sheets:
            pic, err = load(game, s)
            if not err and (pic[0], pic[1]) == (mask[0], mask[1]):
                errors += mask_errors(s, pic, mask_name, mask)
    return errors


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    errors = check(argv[1])
    for e in errors:
        print(e, file=sys.stderr)
    print(f"{len(PICTURES)} pictures checked, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
