"""Event pictures composed from a setting (an SVG picture), SVG props and the
cast's pixel figures, as content/art/scenes/scenes.txt lists them. Settings
render at 368 x 272; figures are pasted at whole multiples of their art size;
the result is doubled to the 736 x 544 screen."""
import os

import cast
import items
import sprites
import svg
from pix import Canvas
from common import game_path, source

SCENE_FILE = source("scenes", "scenes.txt")


def parse(path=SCENE_FILE):
    scenes = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
                if current in scenes:
                    raise ValueError(f"{path}:{lineno}: scene {current} given twice")
                scenes[current] = []
                continue
            if current is None:
                raise ValueError(f"{path}:{lineno}: a line before the first [scene]")
            words = line.split()
            if words[0] not in ("setting", "svg", "cast", "face", "enemy", "fairy", "valuable", "item", "tint"):
                raise ValueError(f"{path}:{lineno}: unknown command '{words[0]}'")
            scenes[current].append((lineno, words))
    return scenes


def _read(*parts):
    path = source("scenes", *parts)
    with open(path, encoding="utf-8") as f:
        return f.read()


def _inner(svg_text):
    """The drawing inside an <svg> element, for placing a prop."""
    start = svg_text.index(">", svg_text.index("<svg")) + 1
    return svg_text[start:svg_text.rindex("</svg>")]


def _sprite(words):
    kind = words[0]
    if kind == "cast":
        pose = words[2]
        if pose == "stone":
            cv = cast.stone(sprites.figure(words[1], "stand"))
        else:
            cv = sprites.figure(words[1], "strike0" if pose == "strike" else pose)
        rest = words[3:]
    elif kind == "enemy":
        n, fr = int(words[1]), int(words[2])
        full = sprites.enemy_sheet(n)
        side = full.h
        cv = Canvas(side, side)
        for y in range(side):
            for x in range(side):
                cv.set(x, y, full.get(fr * side + x, y))
        rest = words[3:]
    elif kind == "face":
        cv = sprites.status_face([f["key"] for f in cast.PARTY].index(words[1]) + 1, 0)
        rest = words[2:]
    elif kind == "fairy":
        cv = sprites.fairy()
        rest = words[1:]
    elif kind == "valuable":
        cv = sprites.valuable(int(words[1]))
        rest = words[2:]
    else:  # item
        k = items.ITEM_ORDER.index(int(words[1]))
        cv = sprites.crop(sprites.item_sheet(), 16 * k, 0, 16, 16)
        rest = words[2:]
    x, y = int(rest[0]), int(rest[1])
    scale = int(rest[2]) if len(rest) > 2 and rest[2] not in ("flip", "stone") else 1
    if "flip" in rest:
        cv = cv.flipped()
    if "stone" in rest:
        cv = cast.stone(cv)
    return cv, x, y, scale


# The message window covers art rows 199..267 of every event picture (screen
# rows 398..534): the cast stands above it.
WINDOW_TOP = 199
WINDOW_BOTTOM = 268


def figure_boxes(commands):
    """(what, x0, y0, x1, y1) of every figure a picture pastes: the box of its
    drawn pixels, in art pixels, end exclusive."""
    boxes = []
    for lineno, words in commands:
        if words[0] in ("setting", "svg", "tint"):
            continue
        cv, bx, by, s = _sprite(words)
        xs = [i % cv.w for i, c in enumerate(cv.px) if c is not None]
        ys = [i // cv.w for i, c in enumerate(cv.px) if c is not None]
        if not xs:
            continue
        x0, y0 = bx - cv.w * s // 2, by - cv.h * s
        boxes.append((" ".join(words[:2]), lineno, x0 + min(xs) * s, y0 + min(ys) * s,
                      x0 + (max(xs) + 1) * s, y0 + (max(ys) + 1) * s))
    return boxes


def _lift(rgb, w, h, lift):
    """Moves the setting up by lift rows: its floor comes up to where the cast
    stands above the message window; the rows freed at the bottom repeat the
    floor (they lie behind the window)."""
    if lift <= 0:
        return rgb
    stride = w * 3
    out = bytearray(rgb[lift * stride:])
    band = rgb[(h - min(lift, 24)) * stride:h * stride]
    while len(out) < h * stride:
        out += band[:h * stride - len(out)]
    return out


def compose(name, commands):
    setting = None
    lift = 0
    props = []
    layers = []
    for lineno, words in commands:
        try:
            if words[0] == "setting":
                setting = _read("settings", words[1] + ".svg")
                lift = int(words[2]) if len(words) > 2 else 0
            elif words[0] == "svg":
                x, y = float(words[2]), float(words[3])
                s = float(words[4]) if len(words) > 4 else 1.0
                flip = "flip" in words
                body = _inner(_read("props", words[1] + ".svg"))
                tf = f"translate({x} {y}) scale({-s if flip else s} {s})"
                group = f'<g transform="{tf}">{body}</g>'
                # a prop listed after a figure or a wash stands in front of it
                # (on the lifted setting, so it moves with the setting)
                if layers:
                    layers.append(("tint", f'<g transform="translate(0 {-lift})">{group}</g>'))
                else:
                    props.append(group)
            elif words[0] == "tint":
                layers.append(("tint", f'<rect width="368" height="272" fill="{words[1]}" opacity="{float(words[2])}"/>'))
            else:
                layers.append(("sprite", _sprite(words)))
        except (OSError, KeyError, IndexError, ValueError) as e:
            raise RuntimeError(f"{SCENE_FILE}:{lineno}: scene {name}: {e}")
    if setting is None:
        raise RuntimeError(f"{SCENE_FILE}: scene {name} has no setting")
    # props go over the setting; figures and washes follow in the order listed
    text = setting[:setting.rindex("</svg>")] + "".join(props) + "</svg>"
    w, h, rgb = svg.rasterise(text, name)
    rgb = _lift(rgb, w, h, lift)
    for kind, layer in layers:
        if kind == "tint":
            over = '<svg xmlns="http://www.w3.org/2000/svg" width="368" height="272">' + layer + "</svg>"
            _apply_overlay(rgb, w, h, over, name)
            continue
        cv, bx, by, s = layer
        # (bx, by) is where the bottom centre of the sprite stands
        x0 = bx - cv.w * s // 2
        y0 = by - cv.h * s
        for y in range(cv.h * s):
            for x in range(cv.w * s):
                c = cv.get(x // s, y // s)
                tx, ty = x0 + x, y0 + y
                if c is None or not (0 <= tx < w and 0 <= ty < h):
                    continue
                i = (ty * w + tx) * 3
                rgb[i:i + 3] = bytes(((c >> 16) & 255, (c >> 8) & 255, c & 255))
    return w, h, rgb


def _apply_overlay(rgb, w, h, over, name):
    import pngio
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        src, png = os.path.join(tmp, "o.svg"), os.path.join(tmp, "o.png")
        with open(src, "w") as f:
            f.write(over)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, src], check=True)
        _, _, ch, data = pngio.read(png)
    for i in range(w * h):
        a = data[i * ch + 3] if ch == 4 else 255
        for k in range(3):
            rgb[i * 3 + k] = (rgb[i * 3 + k] * (255 - a) + data[i * ch + k] * a) // 255


def _builder(name, commands):
    def build(out):
        w, h, rgb = compose(name, commands)
        svg.write_scaled(game_path(out, "graphic\\event\\" + name + "."), w, h, rgb)
    return build


def jobs():
    return [(n, _builder(n, c)) for n, c in sorted(parse().items())]
