#!/usr/bin/env python3
"""The picture builder's readers: a broken source stops the build with its
file and line named, and the PNG writer and reader agree."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import pix  # noqa: E402
import pngio  # noqa: E402
import scenes  # noqa: E402

failures = []


def expect_error(what, fn, *needles):
    try:
        fn()
    except (ValueError, RuntimeError) as e:
        text = str(e)
        missing = [n for n in needles if n not in text]
        if missing:
            failures.append(f"{what}: message '{text}' lacks {missing}")
        return
    failures.append(f"{what}: no error")


with tempfile.TemporaryDirectory() as tmp:
    def write(name, text):
        path = os.path.join(tmp, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    good = write("good.txt", "# a comment\nk = #222034\nw = #FFFFFF\n\ngrid a\n.k.\nkwk\n")
    g = pix.load_grid(good)["a"]
    if (g.w, g.h, g.get(1, 1), g.get(0, 0)) != (3, 2, 0xFFFFFF, None):
        failures.append("grid: read wrongly")
    bad_colour = write("bad1.txt", "k = #222034\n\ngrid a\n.k.\nkzk\n")
    expect_error("grid with an unknown colour", lambda: pix.load_grid(bad_colour), "bad1.txt", "grid a", "'z'")
    stray = write("bad2.txt", "k = #222034\nthis is no grid\n")
    expect_error("text outside a grid", lambda: pix.load_grid(stray), "bad2.txt:2")

    table = write("scenes.txt", "[one]\nsetting x\n[two]\nsetting y\nwobble 1 2\n")
    expect_error("unknown scene command", lambda: scenes.parse(table), "scenes.txt:5", "wobble")
    twice = write("twice.txt", "[one]\nsetting x\n[one]\nsetting x\n")
    expect_error("scene given twice", lambda: scenes.parse(twice), "twice.txt:3", "one")
    expect_error("missing setting", lambda: scenes.compose("s", [(7, ["setting", "no-such-setting"])]),
                 "scenes.txt:7", "scene s")

    # the window check: a figure whose feet stand in the window's band is named
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import check_scenes
    placed = {"low": [(3, ["setting", "x"]), (4, ["cast", "hero", "stand", "100", "262", "2"])],
              "high": [(6, ["setting", "x", "60"]), (7, ["cast", "hero", "stand", "100", "196", "2"])],
              "edge": [(9, ["setting", "x"]), (10, ["enemy", "9", "0", "360", "190", "2"])]}
    found = check_scenes.box_errors(placed)
    if not any(":4: low: cast hero" in e and "message window" in e for e in found):
        failures.append(f"window check: a figure standing in the window is not named: {found}")
    if any("high" in e for e in found):
        failures.append(f"window check: a figure above the window is named: {found}")
    if not any(":10: edge" in e and "edge" in e for e in found):
        failures.append(f"window check: a figure cut by the picture's edge is not named: {found}")

    # PNG round trip, odd sizes included
    w, h = 5, 3
    rgb = bytes(v for y in range(h) for x in range(w) for v in (x * 40, y * 80, (x + y) * 20))
    path = os.path.join(tmp, "t.png")
    pngio.write_rgb(path, w, h, rgb)
    rw, rh, ch, px = pngio.read(path)
    if (rw, rh, ch, bytes(px)) != (w, h, 3, rgb):
        failures.append("png: what was written is not what is read")

for f in failures:
    print(f, file=sys.stderr)
print(f"source checks: {len(failures)} failures")
sys.exit(1 if failures else 0)
