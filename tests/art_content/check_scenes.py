#!/usr/bin/env python3
"""Story pictures are composed around the message window: every figure a
picture pastes (the cast, enemies, faces, the fairy, valuables) lies whole
inside the picture and above the window's band, so no line of text hides who
speaks. With a game folder it also writes a contact sheet of every story
picture with the window drawn over it, to look at.

usage: check_scenes.py [GAME_DIR OUT_PNG]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import pngio  # noqa: E402
import scenes  # noqa: E402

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
    os.makedirs(os.path.dirname(os.path.abspath(out_png)), exist_ok=True)
    pngio.write_rgb(out_png, W, H, sheet)


def main(argv):
    table = scenes.parse()
    errors = box_errors(table)
    for e in errors:
        print(e, file=sys.stderr)
    if len(argv) == 3:
        contact_sheet(argv[1], [n for n in sorted(table) if n not in NO_WINDOW], argv[2])
        print(f"contact sheet: {argv[2]}")
    print(f"{len(table)} story pictures, {len(errors)} figures misplaced")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
