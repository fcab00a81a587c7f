#!/usr/bin/env python3
"""Story pictures are composed around the message window: every figure a
picture pastes (the cast, enemies, faces, the fairy, valuables) lies whole
inside the picture and above the window's band, so no line of text hides who
speaks. Battle backgrounds have ground (or water) under every enemy slot:
each says in its SVG (data-ground-from) the art row its ground begins at,
and that row lies above the feet of the highest-standing enemy. With a game
folder it also writes contact sheets to look at: every story picture with
the window drawn over it (story.png), and every battle background with the
party and a formation at their places, the enemy band and the party's
places marked (battle.png).

usage: check_scenes.py [GAME_DIR OUT_DIR]
"""
import re
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import battle_preview  # noqa: E402
import pngio  # noqa: E402
import scenes  # noqa: E402
from common import source  # noqa: E402

# Shown without the message window.
NO_WINDOW = {"title"}
ART_W, ART_H = 368, 272


def box_errors(table):
    errors = []
    for name, commands in sorted(table.items()):
        if name in NO_WINDOW:
            continue
        for what, lineno, x0, y0, x1, y1 in scenes.figure_boxes(commands):
            where = f"{scenes.SCENE_FILE}:{lineno}: {name}: {what}"
            if x0 < 0 or y0 < 0 or x1 > ART_W:
                errors.append(f"{where} is cut by the picture's edge (box {x0},{y0}..{x1},{y1})")
            if y1 > scenes.WINDOW_TOP:
                errors.append(f"{where} reaches row {y1 - 1}, into the message window from row "
                              f"{scenes.WINDOW_TOP} on")
    return errors


# Enemies stand with their tops at the slots' y (screen pixels) and are at
# least 32 pixels tall; the band they stand in runs from the highest top to
# the lowest foot of a 32-pixel enemy in the lowest slot.
BAND_TOP = min(y for _, y in battle_preview.ENEMY_POS)
BAND_BOTTOM = 260
HIGHEST_FEET = min(y + 32 for _, y in battle_preview.ENEMY_POS)


def ground_errors():
    errors = []
    for n in range(1, 10):
        path = source("bg", f"bg{n}.svg")
        with open(path, encoding="utf-8") as f:
            m = re.search(r'data-ground-from="(\d+)"', f.read())
        if not m:
            errors.append(f"{path}: no data-ground-from on the <svg> element (the art row its ground begins at)")
        elif 2 * int(m.group(1)) > HIGHEST_FEET:
            errors.append(f"{path}: ground begins at screen row {2 * int(m.group(1))}, below the feet of the "
                          f"highest enemy slot (row {HIGHEST_FEET}): that enemy would stand in the air")
    return errors


def battle_sheet(game, out_png, cols=3, step=2):
    """Each background with the party and a formation, the enemy band's top
    and bottom drawn as lines and the party's places as boxes."""
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        import contextlib
        import io
        with contextlib.redirect_stdout(io.StringIO()):
            battle_preview.main(game, tmp)
        pics = [pngio.read(os.path.join(tmp, f"battle{n}.png")) for n in range(1, 10)]
    cw, chh = 736 // step, 544 // step
    rows = (len(pics) + cols - 1) // cols
    W, H = cols * (cw + 4) + 4, rows * (chh + 4) + 4
    sheet = bytearray(bytes((48, 48, 64)) * (W * H))
    for k, (w, h, ch, px) in enumerate(pics):
        ox, oy = 4 + (k % cols) * (cw + 4), 4 + (k // cols) * (chh + 4)
        for y in range(chh):
            for x in range(cw):
                i = ((y * step) * w + x * step) * ch
                c = bytes(px[i:i + 3])
                sy, sx = y * step, x * step
                if sy in (BAND_TOP, BAND_BOTTOM) or sy + 1 in (BAND_TOP, BAND_BOTTOM):
                    c = bytes((255, 64, 64))
                for px0, py0 in battle_preview.PARTY_POS:
                    if px0 <= sx < px0 + 64 and py0 <= sy < py0 + 64 and \
                            (sx - px0 < step or px0 + 64 - sx <= step or sy - py0 < step or py0 + 64 - sy <= step):
                        c = bytes((255, 255, 0))
                j = ((oy + y) * W + ox + x) * 3
                sheet[j:j + 3] = c
    pngio.write_rgb(out_png, W, H, sheet)


def contact_sheet(game, names, out_png, cols=6, step=4):
    """Every picture at a quarter of its size, the window's band darkened and
    outlined as the game draws it (8, 397, 712 x 138 on the screen)."""
    cw, chh = 736 // step, 544 // step
    rows = (len(names) + cols - 1) // cols
    W, H = cols * (cw + 4) + 4, rows * (chh + 4) + 4
    sheet = bytearray(bytes((48, 48, 64)) * (W * H))
    wx0, wx1, wy0, wy1 = 8 // step, 720 // step, 397 // step, 535 // step
    for k, name in enumerate(names):
        path = os.path.join(game, "graphic", "event", name + ".png")
        if not os.path.exists(path):
            continue
        w, h, ch, px = pngio.read(path)
        ox, oy = 4 + (k % cols) * (cw + 4), 4 + (k // cols) * (chh + 4)
        for y in range(chh):
            for x in range(cw):
                i = ((y * step) * w + x * step) * ch
                r, g, b = px[i], px[i + 1], px[i + 2]
                if wx0 <= x < wx1 and wy0 <= y < wy1:
                    edge = x in (wx0, wx1 - 1) or y in (wy0, wy1 - 1)
                    r, g, b = (255, 255, 255) if edge else (r // 4 + 24, g // 4 + 24, b // 4 + 60)
                j = ((oy + y) * W + ox + x) * 3
                sheet[j:j + 3] = bytes((r, g, b))
    pngio.write_rgb(out_png, W, H, sheet)


def main(argv):
    table = scenes.parse()
    errors = box_errors(table) + ground_errors()
    for e in errors:
        print(e, file=sys.stderr)
    if len(argv) == 3:
        os.makedirs(argv[2], exist_ok=True)
        contact_sheet(argv[1], [n for n in sorted(table) if n not in NO_WINDOW], os.path.join(argv[2], "story.png"))
        battle_sheet(argv[1], os.path.join(argv[2], "battle.png"))
        print(f"contact sheets: {argv[2]}/story.png, battle.png")
    print(f"{len(table)} story pictures and 9 battle backgrounds, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
