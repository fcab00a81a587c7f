"""Renders SVG scenes with rsvg-convert at art size, then doubles them with
nearest-neighbour so the scenes share the sprites' pixel scale."""
import os
import subprocess
import tempfile

import pngio


def render(svg_text, out_path, w=368, h=272, scale=2):
    pw, ph, rgb = rasterise(svg_text, out_path, w, h)
    write_scaled(out_path, pw, ph, rgb, scale)


def rasterise(svg_text, name, w=368, h=272):
    """The SVG at art size as (w, h, rgb bytes), composed over black."""
    out_path = name
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "scene.svg")
        png = os.path.join(tmp, "scene.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        try:
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, src],
                           check=True, capture_output=True)
        except subprocess.CalledProcessError as e:
            raise RuntimeError(f"rsvg-convert failed on {out_path}: {e.stderr.decode(errors='replace')}")
        pw, ph, ch, data = pngio.read(png)
    rgb = bytearray(pw * ph * 3)
    for i in range(pw * ph):
        if ch == 4:
            a = data[i * 4 + 3]
            for k in range(3):
                rgb[i * 3 + k] = data[i * 4 + k] * a // 255
        else:
            rgb[i * 3:i * 3 + 3] = data[i * ch:i * ch + 3]
    return pw, ph, rgb


def write_scaled(out_path, pw, ph, rgb, scale=2):
    W, H = pw * scale, ph * scale
    big = bytearray(W * H * 3)
    for y in range(ph):
        row = bytearray()
        for x in range(pw):
            row += bytes(rgb[(y * pw + x) * 3:(y * pw + x) * 3 + 3]) * scale
        for dy in range(scale):
            off = (y * scale + dy) * W * 3
            big[off:off + W * 3] = row
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    pngio.write_rgb(out_path, W, H, big)
