#!/usr/bin/env python3
"""Re-breaks the scenario lines and quiz questions that do not lay out well.

Usage: rebreak.py TEXT_DIR [--dry-run]

A text that already passes the layout rules of textcheck.py is left exactly as
written. Any other text has its '#' breaks chosen anew: rows within the window,
the fewest rows, breaks after a full stop before breaks after a comma before
breaks between words, the writer's own breaks kept where they can be. A text
for which no good layout exists (it would need a fifth row or more characters
than a cell holds) is printed for the writer to reword.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import textcheck as tc  # noqa: E402

ARROW = "Ｃ4↓"
ROW_COST = 3      # a row more: cheap, the window has four
DROPPED_COST = 4  # a break the writer placed and the new layout drops


def units(text):
    """Splits a text (without '#') into glyph units: (markup before, glyph)."""
    out, pending, i = [], "", 0
    while i < len(text):
        c = text[i]
        if c in "ＣｃＳｓ":
            n = 2 if c in "Ｃｃ" else 5
            pending += text[i:i + n]
            i += n
        elif c in "Ｐｐ":
            out.append((pending, text[i:i + 3]))
            pending, i = "", i + 3
        else:
            out.append((pending, c))
            pending, i = "", i + 1
    return out, pending


def glyph(u):
    return tc.NAME if u[:1] in ("Ｐ", "ｐ") and len(u) == 3 else u


def break_cost(before, prev, nxt, speaker_end, kept):
    """Cost of breaking between glyph units prev|nxt; None if not allowed."""
    a, b = glyph(prev), glyph(nxt)
    if b in tc.NO_START or a in tc.OPENING or b in " 　" or tc.splits_word(a, b, glyph(before)):
        return None
    if b == "・" and a == "・":
        return None
    if speaker_end:
        return 30
    if kept:
        return 0
    if a in "。！？…" or (a == "・" and b != "・"):
        return 1
    if a in "、」』）＠ ":
        return 2
    if a in "はがをにへでもてば":
        return 5
    if a == "の":
        return 10
    return 8


def layout(text, suffix, cols, rows_max, length_max):
    """The best layout of text; None when none fits."""
    speaker = re.match(r"^(?:Ｓ\d{4})?[^：#]{1,8}：", text)
    speaker_len = len(speaker.group(0)) if speaker else -1
    # Positions of the writer's breaks, as indexes of the glyph after them.
    flat, kept = "", set()
    for part in text.split("#"):
        if flat:
            kept.add(len(units(flat)[0]))
        flat += part
    us, tail = units(flat)
    n = len(us)
    widths = [tc.NAME_MAX if glyph(g) == tc.NAME else 1 for _, g in us]
    tail_width = sum(1 for c in tc.rows_of(suffix)[0])
    best = {0: (0, [])}  # glyph index where a row starts -> (cost, breaks)
    for start in range(n):
        if start not in best:
            continue
        cost0, brks = best[start]
        if len(brks) + 1 >= rows_max:
            continue
        w = 0
        for end in range(start + 1, n):
            w += widths[end - 1]
            if w > cols:
                break
            upto = sum(len(m) + len(g) for m, g in us[:end])
            c = break_cost(us[end - 2][1] if end > 1 else "", us[end - 1][1], us[end][1],
                           upto == speaker_len, end in kept)
            if c is None:
                continue
            # Rows filled like running text read best.
            cand = (cost0 + c + ROW_COST + 0.2 * (cols - w), brks + [end])
            if end not in best or cand[0] < best[end][0]:
                best[end] = cand
    results = []
    for start, (cost, brks) in best.items():
        if sum(widths[start:]) + tail_width <= cols:
            results.append((cost + DROPPED_COST * len(kept - set(brks)), brks))
    for cost, brks in sorted(results):
        out = ""
        for i, (m, g) in enumerate(us):
            if i in brks:
                # A colour switched off stays with the row it closes.
                if out.endswith("Ｃ7") and m == "":
                    pass
                out += "#"
            out += m + g
        out += tail
        out = re.sub(r"#(Ｃ7)", r"\1#", out)
        if len(out) <= length_max:
            return out
    return None


def good(text, suffix):
    return not tc.layout_problems(text + suffix)


def rebreak_file(path, fields, field, suffix_of, length_max, dry):
    lines = path.read_text(encoding="utf-8").split("\n")
    changed, stuck = [], []
    for no, line in enumerate(lines):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != fields:
            continue
        text, suffix = parts[field], suffix_of(parts[0])
        if good(text, suffix):
            continue
        new = layout(text, suffix, tc.COLS, tc.ROWS, length_max)
        if new is None or not good(new, suffix):
            stuck.append(f"{path.name}:{no + 1}: {parts[0]}: {text}")
            continue
        changed.append(f"{parts[0]}: {text}\n   -> {new}")
        parts[field] = new
        lines[no] = "\t".join(parts)
    if not dry:
        path.write_text("\n".join(lines), encoding="utf-8")
    return changed, stuck


def scenario_suffix(addr):
    page, line = map(int, addr.split("-"))
    end = tc.FORTUNE_ENDING if (page, line) == tc.FORTUNE_GREETING else ""
    return end + ARROW


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    d, dry = Path(argv[1]), "--dry-run" in argv
    c1, s1 = rebreak_file(d / "scenario.txt", 2, 1, scenario_suffix, 67, dry)
    c2, s2 = rebreak_file(d / "quiz.txt", 6, 1, lambda _: "", 62, dry)
    for c in c1 + c2:
        print(c)
    for s in s1 + s2:
        print("REWORD", s)
    print(f"rebreak: {len(c1 + c2)} re-broken, {len(s1 + s2)} to reword")
    return 1 if s1 + s2 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
