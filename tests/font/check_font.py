"""Checks the built bitmap font: the table is valid CP932 with CR LF line
ends, its counts match the sheet, and it holds every character that the text
data files and the game's fixed texts show.

usage: check_font.py GAME_DIR SOURCE_DIR"""
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[2])
sys.path.insert(0, str(ROOT / "tools" / "font"))
sys.path.insert(0, str(ROOT / "tools" / "art"))
import charset  # noqa: E402
import pngio  # noqa: E402

font = pathlib.Path(sys.argv[1]) / "font"
failures = []
raw = (font / "word_t.").read_bytes()
text = raw.decode("cp932")
if "\n" in text.replace("\r\n", ""):
    failures.append("word_t: a line does not end in CR LF")
lines = text.split("\r\n")
rows, cols = (int(v) for v in lines[0].split(","))
table = lines[1:1 + rows]
if len(table) != rows or any(len(line) > cols for line in table):
    failures.append(f"word_t: expected {rows} rows of up to {cols} characters")
if cols != 22 or rows < 110:
    failures.append(f"word_t: the name entry needs 22 columns and 11 pages of 10 rows, got {rows} x {cols}")
width, height, channels, pixels = pngio.read(str(font / "font.png"))
if (width, height) != (32 * cols, 32 * rows):
    failures.append(f"font.png is {width} x {height}, the table needs {32 * cols} x {32 * rows}")
if not table or table[0][0] != "ぁ" or "ア" not in "".join(table[4:8]):
    failures.append("word_t: hiragana first, then katakana")

have = set("".join(table))
missing = {ch: where for ch, where in charset.shown_chars(ROOT / "content" / "text", ROOT / "src").items()
           if ch not in have}
for ch, where in sorted(missing.items(), key=lambda kv: kv[1]):
    failures.append(f"{ch!r} (U+{ord(ch):04X}, {where}) is not in the font table")

# The stars and side arrows of the fixed texts are drawn full width, like the
# kana beside them: their lit pixels span more than half a cell.
for k, ch in ((k, ch) for k, ch in enumerate("".join(table)) if ch in "★☆←→"):
    cx, cy = (k % cols) * 32, (k // cols) * 32
    lit = [x for y in range(cy, cy + 32) for x in range(cx, cx + 32)
           if pixels[(y * width + x) * channels]]
    if lit and max(lit) - min(lit) < 20:
        failures.append(f"{ch!r} is drawn {max(lit) - min(lit) + 1} pixels wide: a half-width glyph")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"font table {rows} x {cols}: every shown character is there")
