"""Builds the bitmap font: the sheet font/font.png (32 x 32 cells, white on
black) and its character table font/word_t. (CP932, CR LF; the first line
holds the row and column counts, then one line of characters per row).

Glyphs come from GNU Unifont's Japanese hex file, each 16 x 16 glyph doubled
to fill its cell; 8 x 16 glyphs are doubled too and centred.

The table is laid out for the name entry, whose pages are 22 x 10 cells:
hiragana, katakana, letters, digits and symbols, then the kanji the game's
texts use, then common kanji (JIS level 1) to the end of page 10. Every group
starts on a row of its own; "＊" fills the cells left blank.

usage: build_font.py OUT_DIR TEXT_DIR HEX_FILE [FALLBACK_HEX_FILE]"""
import pathlib
import sys

import charset

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "art"))
import pngio  # noqa: E402

COLS = 22
PAGE_ROWS = 10
PAGES = 11  # name entry pages 0..10
CELL = 32
BLANK = "＊"

# Characters drawn with another character's glyph. CP932's 0x8160 is the wave
# dash of "167MHz～500MHz", which Windows reads as U+FF5E; Unifont draws that
# code point as a raised tilde, so it takes the wave dash's glyph. Unifont
# draws the stars and arrows of CP932 half-width, tiny beside the kana; they
# take the full-width glyphs of their look-alikes.
GLYPH_OF = {"～": "〜", "★": "✮", "☆": "✩", "←": "⭠", "→": "⭢", "↑": "⭡", "↓": "⭣"}


def cp932_range(first, last):
    """The characters of CP932 codes first..last (two bytes), in code order."""
    out = []
    for code in range(first, last + 1):
        try:
            out.append(bytes([code >> 8, code & 0xFF]).decode("cp932"))
        except UnicodeDecodeError:
            pass
    return out


def cp932_code(ch):
    return ch.encode("cp932")


def groups():
    hiragana = [chr(c) for c in range(0x3041, 0x3095)]
    katakana = [chr(c) for c in range(0x30A1, 0x30F7)] + ["ー"]
    letters = [chr(c) for c in range(ord("Ａ"), ord("Ｚ") + 1)] + [chr(c) for c in range(ord("ａ"), ord("ｚ") + 1)]
    digits = [chr(c) for c in range(ord("０"), ord("９") + 1)]
    ascii_chars = [chr(c) for c in range(0x21, 0x7F) if chr(c) not in charset.NOT_DRAWN]
    symbols = [ch for ch in cp932_range(0x8140, 0x81FC) if ch not in charset.NOT_DRAWN]
    return [[ch for ch in g if can_encode(ch)] for g in (hiragana, katakana, letters, digits, ascii_chars, symbols)]


def is_kanji(ch):
    return 0x4E00 <= ord(ch) <= 0x9FFF or 0x3400 <= ord(ch) <= 0x4DBF or 0xF900 <= ord(ch) <= 0xFAFF


def layout(shown):
    """The table's cells, row by row (a multiple of COLS)."""
    cells, placed = [], set()

    def add_group(chars):
        chars = [ch for ch in chars if ch not in placed]
        if not chars:
            return
        for ch in chars:
            placed.add(ch)
            cells.append(ch)
        while len(cells) % COLS:
            cells.append(BLANK)

    for group in groups():
        add_group(group)
    add_group(sorted((ch for ch in shown if not is_kanji(ch)), key=cp932_code))
    add_group(sorted((ch for ch in shown if is_kanji(ch)), key=cp932_code))
    room = PAGES * PAGE_ROWS * COLS - len(cells)
    common = [ch for ch in cp932_range(0x889F, 0x9872) if ch not in placed]
    if room > 0:
        add_group(common[:room])
    return cells


def read_hex(*paths):
    glyphs = {}
    for path in paths:
        if not path:
            continue
        with open(path, encoding="ascii") as f:
            for line in f:
                code, _, bits = line.strip().partition(":")
                if code and bits:
                    glyphs.setdefault(int(code, 16), bits)
    return glyphs


def draw(cells, glyphs):
    rows = len(cells) // COLS
    width, height = COLS * CELL, rows * CELL
    rgb = bytearray(width * height * 3)
    missing = []
    for k, ch in enumerate(cells):
        bits = glyphs.get(ord(GLYPH_OF.get(ch, ch)))
        if bits is None:
            missing.append(ch)
            continue
        wide = len(bits) == 64
        glyph_w = 16 if wide else 8
        offset = 0 if wide else 8  # a narrow glyph is centred in its cell
        cx, cy = (k % COLS) * CELL, (k // COLS) * CELL
        row_digits = glyph_w // 4
        for gy in range(16):
            value = int(bits[gy * row_digits:(gy + 1) * row_digits], 16)
            for gx in range(glyph_w):
                if value & (1 << (glyph_w - 1 - gx)):
                    for dy in (0, 1):
                        y = cy + 2 * gy + dy
                        start = (y * width + cx + offset + 2 * gx) * 3
                        rgb[start:start + 6] = b"\xff" * 6
    return width, height, rgb, missing


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    out_dir, text_dir, hex_file = map(pathlib.Path, argv[1:4])
    fallback = argv[4] if len(argv) > 4 else None
    shown = charset.data_chars(text_dir)

    bad = [f"{ch!r} (U+{ord(ch):04X}, {where})" for ch, where in shown.items() if not can_encode(ch)]
    if bad:
        sys.exit("build_font: characters that Shift-JIS (CP932) cannot hold: " + ", ".join(bad))

    cells = layout(shown)
    width, height, rgb, missing = draw(cells, read_hex(hex_file, fallback))
    missing_shown = [f"{ch!r} ({shown[ch]})" for ch in missing if ch in shown]
    if missing_shown:
        sys.exit("build_font: no glyph for " + ", ".join(missing_shown))

    font_dir = out_dir / "font"
    font_dir.mkdir(parents=True, exist_ok=True)
    pngio.write_rgb(str(font_dir / "font.png"), width, height, rgb)
    rows = len(cells) // COLS
    lines = [f"{rows},{COLS}"] + ["".join(cells[r * COLS:(r + 1) * COLS]) for r in range(rows)]
    (font_dir / "word_t.").write_bytes(("\r\n".join(lines) + "\r\n").encode("cp932"))


def can_encode(ch):
    try:
        ch.encode("cp932")
        return True
    except UnicodeEncodeError:
        return False


if __name__ == "__main__":
    main(sys.argv)
