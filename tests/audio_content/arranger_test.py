#!/usr/bin/env python3
"""The arranger's counter-melody answers the lead, and the music report
catches two pieces that share one template (instruments and texture)."""
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "audio"))
import music  # noqa: E402
import music_report  # noqa: E402

SCORE = """% a test piece
tempo 120
key C major
seed {seed}
lead 73
pad 48
acc {acc}
bass 32
basstyle quarter
counter 71
counterrange 55 67
form A
A: C | F | G | C |
melody A: | c8 | cdef gfed | e8 | c4 z4 |
"""


def voice_bars(abc, name):
    """The bars of one voice of a drafted piece."""
    body = abc.split(f"name={name}\n", 1)[1].split("\nV:", 1)[0]
    lines = [l for l in body.splitlines() if not l.startswith("%")]
    text = re.sub(r"\[I:[^]]*\]|![a-z]+!", "", " ".join(lines))
    return [b.strip() for b in text.split("|") if b.strip()]


def notes_in(bar):
    return re.findall(r"[_^=]*[A-Ga-g][,']*\d*", bar)


class Arranger(unittest.TestCase):
    def draft(self, tmp, name, seed=1, acc="pad"):
        path = Path(tmp) / f"{name}.score"
        path.write_text(SCORE.format(seed=seed, acc=acc), encoding="utf-8")
        return music.score_to_abc(music.parse_score(path))

    def test_counter_moves_while_the_lead_holds(self):
        with tempfile.TemporaryDirectory() as tmp:
            bars = voice_bars(self.draft(tmp, "p"), "counter")
        self.assertEqual(len(bars), 4)
        # bar 1 and 3: the lead holds a whole note, the counter speaks
        self.assertGreaterEqual(len(notes_in(bars[0])), 4)
        self.assertGreaterEqual(len(notes_in(bars[2])), 4)
        # bar 2: the lead runs in eighths, the counter holds
        self.assertLessEqual(len(notes_in(bars[1])), 2)

    def test_report_catches_a_shared_template(self):
        with tempfile.TemporaryDirectory() as tmp:
            pieces = []
            for name, seed, acc in (("one", 1, "pad"), ("two", 5, "pad"), ("three", 1, "arp")):
                abc = Path(tmp) / f"{name}.abc"
                abc.write_text(self.draft(tmp, name, seed, acc), encoding="utf-8")
                music.compile_abc(abc, Path(tmp) / f"{name}.mid")
                pieces.append(music_report.analyse(name, Path(tmp) / f"{name}.mid"))
        self.assertEqual(music_report.same_template(pieces), [("one", "two")])
        report = music_report.report(pieces)
        self.assertIn("pieces sharing instrument set and texture: 1", report)
        self.assertIn("middle held chords", report)   # the pad of one and two
        self.assertIn("middle arpeggio", report)      # the harp-like pad of three
        self.assertEqual(music_report.similarity(pieces[0], pieces[1]), 1.0)
        self.assertLess(music_report.similarity(pieces[0], pieces[2]), 1.0)


if __name__ == "__main__":
    unittest.main()
