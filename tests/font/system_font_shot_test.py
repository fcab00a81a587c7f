#!/usr/bin/env python3
"""The system fonts on screen: the setup is played with each font choice on
a copy of the runtime folder, the title's file list is shot, and the heading
"ファイルを選択してください。プレイする" in its window is read cell by cell.
With either system font the glyphs fill their 32-pixel cells as the bitmap
font's do: the tallest and the widest reach at least 28 pixels. (That every
character of the font table stays inside its cell is checked with the real
fonts in tests/platform/real.)

usage: system_font_shot_test.py GAME_DIR SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(sys.argv[2], "tools", "art"))
import pngio  # noqa: E402

SCRIPT = """tick 1
press Return
{down}press Return
expect fontKind == {kind}
until gameMode == 4 max 100
tick 300
press Return
until menuScreen == 5 max 3000
until gameMode == 3 max 3000
shot {shot}
"""

HEADING_CELLS = 19          # ファイルを選択してください。プレイする
ORIGIN_X, ORIGIN_Y = 10, 10  # Msgbx2's drawing area on the screen


def cells(path):
    width, height, channels, px = pngio.read(path)
    def lit(x, y):
        i = (y * width + x) * channels
        return px[i] > 64 or px[i + 1] > 64 or px[i + 2] > 64
    boxes = []
    for k in range(HEADING_CELLS):
        x0, y0 = ORIGIN_X + 32 * k, ORIGIN_Y
        ink = [(x, y) for y in range(32) for x in range(32) if lit(x0 + x, y0 + y)]
        if not ink:
            boxes.append(None)
            continue
        xs = [x for x, _ in ink]
        ys = [y for _, y in ink]
        boxes.append((min(xs), min(ys), max(xs), max(ys)))
    return boxes


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for kind in (0, 1, 2):
            folder = os.path.join(work, "game%d" % kind)
            shutil.copytree(sys.argv[1], folder)
            shot = os.path.join(work, "font%d.png" % kind)
            script = os.path.join(work, "font%d.lvs" % kind)
            with open(script, "w", encoding="utf-8") as f:
                f.write(SCRIPT.format(down="press Down\n" * kind, kind=kind, shot=shot))
            r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder,
                                "--script", script], capture_output=True, text=True, timeout=120)
            if r.returncode != 0:
                print("FAIL: the runner stopped (%d): %s%s" % (r.returncode, r.stdout, r.stderr))
                sys.exit(1)
            boxes = cells(shot)
            drawn = [b for b in boxes if b]
            if len(drawn) != HEADING_CELLS:
                failures.append("font %d: %d of %d heading cells show a glyph" % (kind, len(drawn), HEADING_CELLS))
                continue
            tallest = max(b[3] - b[1] + 1 for b in drawn)
            widest = max(b[2] - b[0] + 1 for b in drawn)
            print("font %d: tallest glyph %d px, widest %d px" % (kind, tallest, widest))
            if kind and (tallest < 28 or widest < 28):
                failures.append("font %d: glyphs of at most %d x %d pixels in a 32-pixel cell"
                                % (kind, widest, tallest))
    if failures:
        print("FAIL: " + "; ".join(failures))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
