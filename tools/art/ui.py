"""Interface sheets: digits, "miss", status-line glyphs, the target pointer,
the battle command buttons and the quiz clock."""
import math

import pix
from pix import Canvas
from common import save, save_pair, source

GLYPHS = None


def glyphs():
    global GLYPHS
    if GLYPHS is None:
        GLYPHS = pix.load_grid(source("ui", "glyphs.txt"))
    return GLYPHS


def ramp_glyph(g, bands, scale=1):
    """A glyph coloured in horizontal bands from top to bottom."""
    cv = Canvas(g.w * scale, g.h * scale)
    n = len(bands)
    for y in range(cv.h):
        band = bands[min(n - 1, y * n // cv.h)]
        for x in range(cv.w):
            if g.get(x // scale, y // scale) is not None:
                cv.set(x, y, band)
    return cv


def put_text(cv, text, x, y, bands, gap=1):
    for ch in text:
        g = ramp_glyph(glyphs()[ch], bands)
        cv.blit(g, x, y)
        x += g.w + gap
    return x


DIGIT_BANDS = {
    "wnumber": (pix.WHITE, pix.WHITE, pix.ICE, pix.SILVER),
    "gnumber": (pix.LIME, pix.LIME, pix.GREEN, pix.TEAL),
    "cnumber": (pix.ICE, pix.CYAN, pix.CYAN, pix.OCEAN),
}


def digit_sheet(bands):
    cv = Canvas(80, 16)
    for d in range(10):
        cv.blit(ramp_glyph(glyphs()[str(d)], bands), 8 * d + 1, 2)
    return cv.outline(pix.INK)


def build_digits(out):
    for name, bands in DIGIT_BANDS.items():
        sheet = digit_sheet(bands)
        save(sheet, out, "charact\\magic\\" + name + ".")
    # One mask for all three colours: the glyphs and outlines are the same.
    mask = digit_sheet(DIGIT_BANDS["wnumber"])
    mask.map(lambda c: pix.BLACK)
    mask.px = [pix.WHITE if c is None else c for c in mask.px]
    save(mask, out, "charact\\magic\\numbert.")


def build_miss(out):
    cv = Canvas(32, 16)
    put_text(cv, "MISS", 3, 2, (pix.ICE, pix.SKY, pix.ROYAL, pix.NAVY))
    cv.outline(pix.INK)
    save_pair(cv, out, "charact\\magic\\miss.", "charact\\magic\\missm.")


def build_status_glyphs(out):
    hp = Canvas(16, 16)
    put_text(hp, "HP", 1, 3, (pix.YELLOW, pix.YELLOW, pix.ORANGE, pix.BROWN), gap=0)
    hp.outline(pix.INK)
    save(hp, out, "charact\\magic\\hp.")
    per = Canvas(8, 16)
    per.blit(ramp_glyph(glyphs()["slash"], (pix.WHITE, pix.ICE, pix.SILVER, pix.GREY)), 1, 2)
    per.outline(pix.INK)
    save(per, out, "charact\\magic\\per.")


def build_cursor(out):
    cv = pix.load_grid(source("ui", "cursor.txt"))["cursor"]
    save_pair(cv, out, "charact\\magic\\curssol.", "charact\\magic\\curssolm.")


# --- command buttons -------------------------------------------------------

def icon_attack(cv, ox, oy):
    pix.shape_fill(cv, pix.line_pts(ox + 4, oy + 10, ox + 12, oy + 2, 2), pix.RAMPS["steel"])
    cv.set(ox + 12, oy + 2, pix.WHITE)
    pix.shape_fill(cv, pix.line_pts(ox + 2, oy + 8, ox + 6, oy + 12, 2), pix.RAMPS["gold"])
    pix.shape_fill(cv, pix.line_pts(ox + 1, oy + 13, ox + 3, oy + 11, 2), pix.RAMPS["brown"])


def icon_items(cv, ox, oy):
    pix.shape_fill(cv, pix.ellipse_pts(ox + 7, oy + 9, 5, 4.5), pix.RAMPS["red"])
    pix.shape_fill(cv, pix.rect_pts(ox + 5, oy + 2, 4, 4), pix.RAMPS["white"])
    pix.shape_fill(cv, pix.rect_pts(ox + 5, oy + 1, 4, 2), pix.RAMPS["brown"])
    cv.set(ox + 5, oy + 7, pix.WHITE)
    cv.set(ox + 4, oy + 8, pix.ICE)


def icon_magic(cv, ox, oy):
    cx, cy = ox + 7, oy + 7
    star = []
    for i in range(10):
        r = 6.5 if i % 2 == 0 else 2.8
        a = -math.pi / 2 + i * math.pi / 5
        star.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    pix.shape_fill(cv, pix.poly_pts(star), pix.RAMPS["gold"])
    cv.set(cx - 1, cy - 1, pix.WHITE)


def icon_escape(cv, ox, oy):
    for dx in (0, 6):
        pts = pix.line_pts(ox + 6 + dx, oy + 2, ox + 2 + dx, oy + 7, 2) + \
            pix.line_pts(ox + 2 + dx, oy + 7, ox + 6 + dx, oy + 12, 2)
        pix.shape_fill(cv, pts, pix.RAMPS["green"])


def build_buttons(out):
    # A two-pixel bevelled frame and the icon; the inside is left clear (the
    # mask lets the battle show through), so the member the buttons surround
    # stays in sight.
    cv = Canvas(128, 16)
    icons = [icon_attack, icon_items, icon_magic, icon_escape]
    for i, icon in enumerate(icons):
        x0 = 32 * i
        cv.rect(x0, 0, 32, 16, pix.NAVY)
        cv.rect(x0 + 2, 2, 28, 12, None)
        cv.rect(x0, 0, 32, 1, pix.ICE)
        cv.rect(x0, 0, 1, 16, pix.ICE)
        cv.rect(x0, 15, 32, 1, pix.INK)
        cv.rect(x0 + 31, 0, 1, 16, pix.INK)
        cv.rect(x0 + 1, 1, 30, 1, pix.ROYAL)
        cv.rect(x0 + 1, 1, 1, 14, pix.ROYAL)
        ic = Canvas(16, 16)
        icon(ic, 1, 1)
        ic.outline(pix.INK)
        cv.blit(ic, x0 + 8, 0)
    save_pair(cv, out, "charact\\magic\\command.", "charact\\magic\\commandm.")


# --- quiz clock --------------------------------------------------------------

def clock_frame(k):
    cv = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            dx, dy = x + 0.5 - 32, y + 0.5 - 32
            r = math.hypot(dx, dy)
            if r > 31:
                continue
            if r > 28:
                cv.set(x, y, pix.NAVY if (dx + dy) > 0 else pix.ROYAL)
                continue
            if r > 27:
                cv.set(x, y, pix.INK)
                continue
            # Lit segments: the time still left, clockwise from the top.
            ang = (math.degrees(math.atan2(dx, -dy)) + 360) % 360
            lit = k is not None and ang < 45 * k
            base = pix.ICE if lit else pix.SILVER
            if k is None:
                base = pix.WHITE
            if lit and r > 24:
                base = pix.CYAN
            cv.set(x, y, base)
    for i in range(8):
        a = math.radians(45 * i)
        for rr in (25, 26):
            cv.set(int(32 + rr * math.sin(a)), int(32 - rr * math.cos(a)), pix.NAVY)
    if k is not None:
        bands = (pix.ROSE, pix.RED, pix.RED, pix.PLUM) if k <= 2 else (pix.ROYAL, pix.NAVY, pix.NAVY, pix.INK)
        g = ramp_glyph(glyphs()[str(k)], bands, scale=3)
        d = Canvas(64, 64)
        d.blit(g, 32 - g.w // 2, 32 - g.h // 2)
        d.outline(pix.WHITE)
        cv.blit(d, 0, 0)
    return cv


def mark_correct():
    cv = clock_frame(None)
    ring = [(x, y) for y in range(64) for x in range(64)
            if 13 <= math.hypot(x + 0.5 - 32, y + 0.5 - 32) <= 21]
    pix.shape_fill(cv, ring, (pix.ROSE, pix.RED, pix.PLUM))
    return cv


def mark_wrong():
    cv = clock_frame(None)
    pts = pix.line_pts(17, 17, 46, 46, 6) + pix.line_pts(46, 17, 17, 46, 6)
    pix.shape_fill(cv, pts, (pix.SKY, pix.ROYAL, pix.NAVY))
    return cv


def build_quizchip(out):
    cv = Canvas(640, 64)
    frames = [clock_frame(k) for k in range(8)] + [mark_correct(), mark_wrong()]
    for i, f in enumerate(frames):
        cv.blit(f, 64 * i, 0)
    save(cv, out, "charact\\magic\\quizchip.")


def jobs():
    return [("digits", build_digits), ("miss", build_miss), ("status glyphs", build_status_glyphs),
            ("cursor", build_cursor), ("buttons", build_buttons), ("quiz clock", build_quizchip)]
