#!/usr/bin/env python3
"""Builds the game's music, and drafts new pieces.

Every piece lives in content/music/<name>.abc, plain ABC with one voice per
part (lead, counter-melody, accompaniments, bass, drums) and a comment line
before each section of the form; edit it in any ABC editor or by hand.

    music.py midi  SOURCE.abc OUT.mid   build the MIDI (abc2midi)
    music.py draft SCORE OUT.abc        write a new piece's first ABC from a
                                        compact score (below)

A compact score is a quick way to sketch a piece before writing it out:
chords per bar, a form, the melody of each section as ABC bars
("melody A: | ... |"), instruments and the styles the arranger writes the
other voices in. "X: = Y" repeats section Y as X, so that X can take other
instruments ("lead@X 40"). Settings (see parse_score): tempo, meter, key,
seed, feel, lead/pad/pad2/bass/counter programs, acc and acc2 (accompaniment
styles, acc_events: pad, arp, strum, alberti, montuno, comp, tremolo, power,
bells, brasshits, thump, chorale = the tune harmonised below it, ostinato = a riff of
the piece's own), basstyle (a family of bass figures, BASS_FIGURES, of which
the piece draws its own, varied at phrase ends), drums (DRUMS), ranges and
volume. The counter-melody answers the lead: it moves while the lead holds.
The draft is a starting point: the piece is then edited as ABC.

abc2midi's warnings about bar lengths fail the build: a piece whose voices
drift apart would loop out of step.
"""
import random
import re
import subprocess
import sys
import tempfile
from pathlib import Path

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LETTERS = "CDEFGAB"
# How many letter names above the root each chord interval is spelled.
INTERVAL_LETTER = {0: 0, 2: 1, 3: 2, 4: 2, 5: 3, 6: 4, 7: 4, 8: 4, 9: 5, 10: 6, 11: 6, 14: 1}
CHORD = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "aug": (0, 4, 8),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "9": (0, 4, 7, 10, 14),
    "7sus4": (0, 5, 7, 10), "m7b5": (0, 3, 6, 10), "5": (0, 7), "mmaj7": (0, 3, 7, 11),
}
SCALE = {
    "major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11), "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10), "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11), "pentatonic": (0, 2, 4, 7, 9),
    "minorpenta": (0, 3, 5, 7, 10), "in": (0, 1, 5, 7, 8),
}
# Steps (sixteenths) per bar and the steps that carry a beat.
METER = {"4/4": (16, (0, 4, 8, 12)), "3/4": (12, (0, 4, 8)), "6/8": (12, (0, 6)), "2/4": (8, (0, 4))}

# Melody rhythm cells in sixteenths (negative = rest), by character and bar length.
RHYTHM = {
    ("calm", 16): [[8, 8], [4, 4, 8], [12, 4], [8, 4, 4], [6, 2, 8], [4, 4, 4, 4], [16]],
    ("lively", 16): [[4, 4, 4, 4], [2, 2, 4, 4, 4], [4, 2, 2, 4, 4], [6, 2, 4, 4], [4, 4, 8], [3, 3, 2, 4, 4], [2, 2, 2, 2, 8]],
    ("drive", 16): [[2, 2, 2, 2, 4, 4], [4, 2, 2, 4, 4], [2, 2, 4, 2, 2, 4], [6, 2, 6, 2], [3, 3, 2, 2, 2, 4], [4, 4, 2, 2, 4]],
    ("calm", 12): [[8, 4], [4, 4, 4], [6, 2, 4], [12], [4, 8]],
    ("lively", 12): [[4, 4, 4], [4, 2, 2, 4], [2, 2, 4, 4], [6, 2, 4], [8, 2, 2]],
    ("drive", 12): [[2, 2, 2, 2, 4], [4, 2, 2, 2, 2], [3, 3, 2, 2, 2], [2, 2, 4, 2, 2]],
    ("calm", 8): [[4, 4], [8], [6, 2], [2, 2, 4]],
    ("lively", 8): [[2, 2, 4], [4, 2, 2], [2, 2, 2, 2], [3, 3, 2]],
    ("drive", 8): [[2, 2, 2, 2], [1, 1, 2, 2, 2], [2, 1, 1, 4], [3, 3, 2]],
}
SIX8 = {  # compound time keeps its lilt: cells built from dotted quarters
    "calm": [[6, 6], [4, 2, 6], [12], [6, 4, 2]],
    "lively": [[4, 2, 4, 2], [2, 2, 2, 6], [6, 4, 2], [4, 2, 2, 2, 2]],
    "drive": [[2, 2, 2, 2, 2, 2], [4, 2, 4, 2], [2, 2, 2, 4, 2]],
}
CADENCE = {16: [[4, 4, 8], [12, -4], [8, 8], [16], [6, 2, 8]], 12: [[12], [8, -4], [4, 8], [6, 6]], 8: [[8], [4, 4], [6, -2]]}

# Level factors for General MIDI programs that come out much louder than the rest.
LOUD = {80: 0.5, 81: 0.55, 82: 0.45, 98: 0.65, 114: 0.75, 62: 0.8, 29: 0.8, 30: 0.8}

# Drum grids: GM key -> one character per sixteenth (x loud, o soft, . rest).
DRUMS = {
    "pop": {36: "x.......x.o.....", 38: "....x.......x...", 42: "x.o.x.o.x.o.x.o."},
    "rock": {36: "x.....x.x.......", 38: "....x.......x...", 42: "x.x.x.x.x.x.x.x."},
    "battle": {36: "x..x..x.x..x..x.", 38: "....x.......x..o", 42: "xoxoxoxoxoxoxoxo"},
    "boss": {36: "x.xox.x.x.xox.x.", 38: "....x.......x.x.", 51: "x.o.x.o.x.o.x.o.", 42: "..x...x...x...x."},
    "final": {36: "xoxoxoxoxoxoxoxo", 38: "....x.......x.oo", 49: "x...............", 51: "x.x.x.x.x.x.x.x."},
    "march": {36: "x.......x.......", 38: "x.oox.o.x.oox.oo", 49: "x..............."},
    "light": {37: "....x.......x...", 42: "x.o.o.o.x.o.o.o.", 36: "x.......o......."},
    "shuffle": {36: "x.....o.x.....o.", 38: "....x.......x...", 42: "x..ox..ox..ox..o"},
    "latin": {36: "x..o..x.x..o..x.", 75: "x..x...x..x.x...", 63: "..o.x..o..o.x..o", 70: "xoooxoooxoooxooo"},
    "bossa": {36: "x..ox..ox..ox..o", 37: "x..x..x...x..x..", 42: "x.o.x.o.x.o.x.o."},
    "tribal": {41: "x.....x...x.....", 45: "....x.......x.o.", 36: "x.......x.......", 70: "..o...o...o...o."},
    "wood": {76: "x...o...x...o.o.", 77: "..o...o...o...o.", 36: "x.......x......."},
    "park": {36: "x.......x.......", 38: "....x.......x...", 81: "x...............", 56: "..o...o...o...o."},
    "ambient": {81: "x...............", 53: "........o.......", 36: "x..............."},
    "waltz": {36: "x...........", 42: "....o...o...", 38: "............"},
    "waltz2": {36: "x...........", 37: "....x...x...", 81: "x..........."},
    "six8": {36: "x.....o.....", 38: "......x.....", 42: "x.ooo.x.ooo."},
    "six8light": {36: "x...........", 42: "x.o.o.x.o.o.", 37: "......x....."},
    "six8drive": {36: "x..x..x..x.o", 38: "......x.....", 42: "xoxoxoxoxoxo"},
    "half": {36: "x.......", 38: "....x...", 42: "x.o.x.o."},
    "halfdrive": {36: "x..x.x..", 38: "....x..o", 42: "xoxoxoxo"},
    "three": {36: "x.......x...", 38: "....x.....x.", 42: "xoxoxoxoxoxo"},
    "soft": {41: "o.......o.......", 81: "o..............."},
    "soft3": {41: "o...........", 69: "....o...o..."},
    "soft68": {41: "o.....o.....", 69: "..o.o...o.o."},
    "none": {},
}
FILL = {38: "..........xoxoxx", 45: "..........x.....", 41: "............x.x."}

# Accompaniment events per bar: (step, length, what) for a 16-step bar; other
# bar lengths are handled by the patterns that take the length as argument.
def acc_events(style, steps, beats):
    if style == "pad":
        return [(0, steps, "chord")]
    if style == "halfpad":
        return [(b, steps // 2, "chord") for b in (0, steps // 2)] if steps % 8 == 0 else [(0, steps, "chord")]
    if style == "block":
        return [(b, 3 if steps == 16 else 2, "chord") for b in beats] if steps != 12 or len(beats) == 3 else [(0, 4, "chord"), (6, 4, "chord")]
    if style == "stab8":
        return [(s, 1, "chord") for s in range(0, steps, 2)]
    if style == "offbeat":
        return [(b + 2, 2, "chord") for b in beats] if len(beats) * 4 == steps else [(3, 3, "chord"), (9, 3, "chord")]
    if style == "strum":
        if steps == 16:
            return [(0, 4, "chord"), (6, 2, "chord"), (8, 4, "chord"), (12, 2, "chord"), (14, 2, "chord")]
        return [(0, 4, "chord"), (4, 2, "chord"), (6, 4, "chord"), (10, 2, "chord")]
    if style == "waltz":
        return [(4, 4, "chord"), (8, 4, "chord")] if steps == 12 else [(4, 4, "chord"), (12, 4, "chord")]
    if style == "arp":
        order = [0, 1, 2, 3, 2, 1, 0, 1] if steps == 16 else [0, 1, 2, 3, 2, 1]
        return [(i * 2, 2, ("arp", order[i % len(order)])) for i in range(steps // 2)]
    if style == "arpup":
        order = [0, 1, 2, 3]
        return [(i * 2, 2, ("arp", order[i % 4])) for i in range(steps // 2)]
    if style == "arp16":
        order = [0, 1, 2, 3, 4, 3, 2, 1]
        return [(i, 1, ("arp", order[i % 8])) for i in range(steps)]
    if style == "harp":  # slow rolling arpeggio for calm places
        order = [0, 1, 2, 3, 4, 3]
        return [(i * 2, 2, ("arp", order[i % 6])) for i in range(steps // 2)]
    if style == "alberti":  # low, high, middle, high in eighths
        order = [0, 2, 1, 2]
        return [(i * 2, 2, ("arp", order[i % 4])) for i in range(steps // 2)]
    if style == "montuno":  # the syncopated piano figure of son and salsa
        if steps == 16:
            return [(0, 2, ("arp", 0)), (3, 1, ("arp", 2)), (4, 2, ("arp", 1)), (6, 2, ("arp", 3)),
                    (8, 2, ("arp", 2)), (10, 2, ("arp", 0)), (12, 2, ("arp", 3)), (14, 2, ("arp", 1))]
        return [(i * 2, 2, ("arp", [0, 2, 1, 3, 2, 1][i % 6])) for i in range(steps // 2)]
    if style == "comp":  # short chords off the beat, as a jazz pianist comps
        if steps == 16:
            return [(3, 2, "chord"), (6, 1, "chord"), (10, 2, "chord"), (14, 2, "chord")]
        return [(2, 2, "chord"), (6, 1, "chord"), (9, 2, "chord")]
    if style == "tremolo":  # the chord shivering in sixteenths
        return [(i, 1, "chord") for i in range(steps)]
    if style == "power":  # root, fifth and octave chugging in eighths
        return [(i * 2, 2, "power") for i in range(steps // 2)]
    if style == "bells":  # a few high chord tones ringing out
        spots = [0, 6, 10] if steps == 16 else [0, 8] if steps == 12 else [0]
        return [(t, min(6, steps - t), ("arp", 3 + k % 2)) for k, t in enumerate(spots)]
    if style == "brasshits":  # punches on the last eighth of the bar and the downbeat
        return [(0, 3, "chord"), (steps - 2, 2, "chord")]
    if style == "thump":  # a drum-like root: the downbeat and a pickup (timpani)
        return [(0, 3, ("arp", 0)), (steps - 2, 1, ("arp", 0)), (steps - 1, 1, ("arp", 0))]
    if style == "chorale" or style == "ostinato":
        return []  # written by the arranger from the melody / the piece's riff
    if style == "none":
        return []
    raise ValueError(f"unknown accompaniment '{style}'")


class ScoreError(Exception):
    pass


def parse_chord(text, where):
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9]*)(?:/([A-G])([#b]?))?", text)
    if not m or m.group(3) not in CHORD:
        raise ScoreError(f"{where}: unknown chord '{text}'")
    root = (NOTE[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    bass = root if not m.group(4) else (NOTE[m.group(4)] + {"#": 1, "b": -1, "": 0}[m.group(5)]) % 12
    return root, CHORD[m.group(3)], bass, LETTERS.index(m.group(1))


def parse_score(path):
    s = {"tempo": 120, "meter": "4/4", "key": ("C", "major"), "seed": 1, "feel": "lively",
         "lead": 73, "pad": 48, "bass": 33, "acc": "pad", "basstyle": "whole", "drums": "none",
         "range": (67, 84), "padrange": (55, 72), "form": [], "sections": {}, "melody": {},
         "over": {}, "title": path.stem, "echo": None, "volume": {}, "swing": 0, "counter": None,
         "pad2": None, "acc2": "pad", "pad2range": (48, 64), "counterrange": None,
         "bassoctave": 0, "leadoctave": 0}
    notes = []
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if raw.startswith("%") and not s["sections"] and len(notes) == number - 1:
            notes.append(raw.lstrip("% ").rstrip())  # the piece's opening comment
        line = raw.split("%", 1)[0].strip()
        if not line:
            continue
        where = f"{path}:{number}"
        m = re.fullmatch(r"melody\s+(\w+):\s*(.*)", line)
        if m:
            bars = [b.strip() for b in m.group(2).strip().strip("|").split("|")]
            s["melody"][m.group(1)] = bars
            continue
        m = re.fullmatch(r"(\w+):\s*=\s*(\w+)", line)
        if m:  # a section played again under its own settings
            if m.group(2) not in s["sections"]:
                raise ScoreError(f"{where}: section '{m.group(2)}' is not defined above")
            s["sections"][m.group(1)] = s["sections"][m.group(2)]
            if m.group(2) in s["melody"]:
                s["melody"][m.group(1)] = s["melody"][m.group(2)]
            continue
        m = re.fullmatch(r"(\w+):\s*(.*)", line)
        if m:
            bars = [b.split() for b in m.group(2).strip().strip("|").split("|")]
            s["sections"][m.group(1)] = [[parse_chord(c, where) for c in bar] for bar in bars]
            if any(not bar for bar in bars):
                raise ScoreError(f"{where}: empty bar")
            continue
        word, _, rest = line.partition(" ")
        key, _, section = word.partition("@")
        rest = rest.strip()
        try:
            value = setting(key, rest)
        except (ValueError, KeyError, IndexError):
            raise ScoreError(f"{where}: bad line '{line}'") from None
        if section:
            s["over"].setdefault(section, {})[key] = value
        else:
            s[key] = value
    for label in s["form"]:
        if label not in s["sections"]:
            raise ScoreError(f"{path}: form names section '{label}' that has no chords")
    for label, bars in s["melody"].items():
        if label not in s["sections"] or len(bars) != len(s["sections"][label]):
            raise ScoreError(f"{path}: melody {label} must have one bar per chord bar")
    if not s["form"]:
        raise ScoreError(f"{path}: no form")
    s["notes"] = notes
    if s["leadoctave"]:
        n = s["leadoctave"]
        s["melody"] = {k: [shift_octaves(b, n) for b in bars] for k, bars in s["melody"].items()}
        s["range"] = (s["range"][0] + 12 * n, s["range"][1] + 12 * n)
    if s["meter"] not in METER:
        raise ScoreError(f"{path}: unknown meter {s['meter']}")
    return s


def shift_octaves(bar, n):
    """An ABC melody bar moved n octaves (notes, chords; rests stay)."""
    def move(m):
        acc, letter, marks = m.group(1), m.group(2), m.group(3)
        octave = (1 if letter.islower() else 0) + marks.count("'") - marks.count(",") + n
        letter = letter.lower() if octave >= 1 else letter.upper()
        marks = "'" * (octave - 1) if octave >= 1 else "," * (-octave)
        return acc + letter + marks
    return re.sub(r"((?:\^\^|__|\^|_|=)?)([A-Ga-g])([,']*)", move, bar)


def setting(key, rest):
    if key in ("tempo", "seed", "lead", "pad", "bass", "swing"):
        return int(rest.split()[0])
    if key == "pad2":  # program of a second accompaniment under the first
        return int(rest.split()[0])
    if key in ("bassoctave", "leadoctave"):  # octaves up (+) or down (-) from the usual register
        return int(rest.split()[0])
    if key in ("meter", "acc", "acc2", "basstyle", "drums", "feel", "title"):
        return rest.split()[0] if key != "title" else rest
    if key == "key":
        tonic, mode = rest.split()[:2]
        if mode not in SCALE:
            raise KeyError(mode)
        return tonic, mode
    if key in ("range", "padrange", "pad2range", "counterrange"):
        lo, hi = rest.split()[:2]
        return int(lo), int(hi)
    if key == "form":
        return rest.split()
    if key == "counter":  # program of a counter-melody answering the lead
        return int(rest.split()[0])
    if key == "volume":  # lead pad bass drums counter pad2, 0..127
        return dict(zip(("lead", "pad", "bass", "drums", "counter", "pad2"), map(int, rest.split())))
    raise KeyError(key)


def opt(s, section, key):
    return s["over"].get(section, {}).get(key, s[key])


# ---------------------------------------------------------------- melody
def tonic_pc(s):
    t = s["key"][0]
    return (NOTE[t[0]] + (1 if "#" in t else -1 if len(t) > 1 and t[1] == "b" else 0)) % 12


def chord_scale(s, chord):
    """The key's scale bent to agree with the chord: a chord tone foreign to
    the key (the G sharp of E7 in A minor) takes the place of the scale
    note with the same letter name. Five-note scales stay as they are."""
    tonic = tonic_pc(s)
    root, shape, _, letter = chord
    tones = {(root + i) % 12 for i in shape}
    degrees = SCALE[s["key"][1]]
    if len(degrees) != 7:
        return sorted({(tonic + i) % 12 for i in degrees}), tones
    first = LETTERS.index(s["key"][0][0])
    by_letter = {(first + k) % 7: (tonic + d) % 12 for k, d in enumerate(degrees)}
    for i in shape:
        by_letter[(letter + INTERVAL_LETTER[i]) % 7] = (root + i) % 12
    return sorted(set(by_letter.values())), tones


def pitches_in(pcs, lo, hi):
    return [p for p in range(lo, hi + 1) if p % 12 in pcs]


def chord_at(bar_chords, step, steps):
    span = steps // len(bar_chords)
    return bar_chords[min(step // span, len(bar_chords) - 1)]


def make_melody(s, label, bars, rng, steps, beats):
    """A melody for one section: two-bar motifs, each restated with its
    contour carried onto the new chords; beats land on chord tones, the
    notes between walk the scale; a leap is followed by a step back; each
    four-bar phrase closes on a long note and the section on the root."""
    lo, hi = opt(s, label, "range")
    feel = opt(s, label, "feel")
    cells = SIX8[feel] if s["meter"] == "6/8" else RHYTHM[(feel, steps)]

    def contour(rhythm):
        moves, last = [], 0
        for _ in rhythm:
            if abs(last) >= 3:
                move = -1 if last > 0 else 1
            else:
                move = rng.choice([-1, -1, 1, 1, 1, -2, 2, 0, 3, -3, 4])
            moves.append(move)
            last = move
        return moves

    motifs = [[(r, contour(r)) for r in (rng.choice(cells), rng.choice(cells))] for _ in range(2)]
    out = []
    prev = lo + (hi - lo) // 3
    for i, chords in enumerate(bars):
        last_bar = i == len(bars) - 1
        phrase_end = i % 4 == 3 or last_bar
        if phrase_end:
            rhythm = rng.choice(CADENCE[steps])
            moves = [rng.choice([-1, 1, -2, 2]) for _ in rhythm]
        else:
            # bars 0,1 state motif 0; 2 varies with motif 1; 4,5 restate; 6 answers
            pick = {0: (0, 0), 1: (0, 1), 2: (1, 0), 4: (0, 0), 5: (0, 1), 6: (1, 1)}.get(i % 8, (1, i % 2))
            rhythm, moves = motifs[pick[0]][pick[1]]
            if i % 8 >= 4 and rng.random() < 0.3:
                moves = [-m for m in moves]
        bar, t = [], 0
        sounding = [k for k, d in enumerate(rhythm) if d > 0]
        for k, (dur, move) in enumerate(zip(rhythm, moves)):
            if dur < 0:
                bar.append((None, -dur))
                t -= dur
                continue
            chord = chord_at(chords, t, steps)
            scale, tones = chord_scale(s, chord)
            ladder = pitches_in(scale, lo - 12, hi + 12)
            idx = min(range(len(ladder)), key=lambda j: abs(ladder[j] - prev))
            target = ladder[max(0, min(len(ladder) - 1, idx + move))]
            if not lo <= target <= hi:  # turn back at the edge of the range
                target = ladder[max(0, min(len(ladder) - 1, idx - move))]
            strong = t in beats or dur >= 6 or (phrase_end and k == sounding[-1])
            if strong:
                pool = pitches_in(tones, lo, hi)
                if last_bar and k == sounding[-1]:
                    pool = pitches_in({chord[0]}, lo, hi) or pool
                lean = 1 if move > 0 else -1
                note = min(pool, key=lambda p: (abs(p - target), -lean * p))
                if note == prev and move:  # a step was asked for: take the next chord tone
                    onward = [p for p in pool if (p - prev) * lean > 0]
                    if onward:
                        note = min(onward, key=lambda p: abs(p - prev))
            else:
                note = min(pitches_in(scale, lo, hi), key=lambda p: abs(p - target))
            bar.append((note, dur))
            prev = note
            t += dur
        out.append(bar)
    return out


# ---------------------------------------------------------------- accompaniment
def voicing(chord, lo, hi, prev):
    root, shape, _, _ = chord
    pcs = [(root + i) % 12 for i in shape if i < 12] + [(root + i) % 12 for i in shape if i >= 12]
    pcs = pcs[:4]
    best = None
    for base in range(lo, lo + 12):
        notes = []
        p = base
        for pc in pcs:
            while p % 12 != pc:
                p += 1
            notes.append(p)
            p += 1
        if notes[-1] > hi + 2:
            continue
        score = abs(sum(notes) / len(notes) - (prev if prev else (lo + hi) / 2))
        if best is None or score < best[0]:
            best = (score, notes)
    if best:
        return best[1]
    # A range too narrow for the chord: close position from its bottom.
    notes, p = [], lo
    for pc in pcs:
        while p % 12 != pc:
            p += 1
        notes.append(p)
        p += 1
    return notes


def events_for(pattern_events, bar_chords, steps):
    """Cuts the bar's events at chord changes so each sounds its own chord."""
    out = []
    span = steps // len(bar_chords)
    for start, length, what in pattern_events:
        chord = chord_at(bar_chords, start, steps)
        end = min(start + length, (start // span + 1) * span if len(bar_chords) > 1 else steps)
        out.append((start, end - start, what, chord))
    return out


def key_signature(s):
    """Pitch class of each letter under the K: line this tool writes."""
    tonic = tonic_pc(s)
    major = s["key"][1] in ("major", "pentatonic", "lydian", "mixolydian")
    degrees = SCALE["major" if major else "minor"]
    first = LETTERS.index(s["key"][0][0])
    return {LETTERS[(first + k) % 7]: (tonic + d) % 12 for k, d in enumerate(degrees)}


def abc_bar_notes(s, bar):
    """The notes of one hand-written melody bar as (start, length, [pitch])
    in sixteenths, for the counter line. Knows the plain ABC the scores use:
    accidentals, octave marks, lengths, rests, ties and [chords] (top note)."""
    sig = key_signature(s)
    bar_acc = {}
    out, t = [], 0
    token = re.compile(r"\s+|(\[[^]]*\]|(?:\^\^|__|\^|_|=)?[A-Ga-gz][,']*)(\d*)(/*)(\d*)(-?)")
    pos = 0
    while pos < len(bar):
        m = token.match(bar, pos)
        if not m or m.end() == pos:
            raise ScoreError(f"melody bar '{bar}': cannot read '{bar[pos:]}' for the counter line")
        pos = m.end()
        if not m.group(1):
            continue
        num = int(m.group(2) or 1)
        den = 2 ** len(m.group(3)) if not m.group(4) else int(m.group(4))
        length = num * 2 / den
        if length != int(length):
            raise ScoreError(f"melody bar '{bar}': lengths under a sixteenth")
        length = int(length)
        head = m.group(1)
        if head[0] == "[":
            notes = re.findall(r"(?:\^\^|__|\^|_|=)?[A-Ga-g][,']*", head)
            head = notes[-1] if notes else "z"
        if head != "z":
            acc = re.match(r"\^\^|__|\^|_|=|", head).group(0)
            letter = head[len(acc)]
            if acc:
                bar_acc[letter.upper()] = {"^^": 2, "^": 1, "=": 0, "_": -1, "__": -2}[acc]
            natural = NOTE[letter.upper()]
            shift = bar_acc.get(letter.upper(), (sig[letter.upper()] - natural + 6) % 12 - 6)
            octave = 60 + (12 if letter.islower() else 0) + 12 * head.count("'") - 12 * head.count(",")
            out.append((t, length, [octave + natural + shift], None))
        t += length
    return out


# ---------------------------------------------------------------- bass lines
# Bass figures by style and bar length: (step, length, degree). Degrees: R the
# chord's bass note, 5 its fifth, 8 the octave, 3 the third, 7 the seventh
# (minor unless the chord has a major one), S the scale step above R, A an
# approach to the next bar's bass. Each piece draws its own figure for its
# first section and another for the others, so no two pieces walk alike.
BASS_FIGURES = {
    ("whole", 16): [[(0, 16, "R")], [(0, 12, "R"), (12, 4, "5")], [(0, 10, "R"), (10, 2, "R"), (12, 4, "A")]],
    ("half", 16): [[(0, 8, "R"), (8, 8, "5")], [(0, 6, "R"), (6, 2, "R"), (8, 8, "5")], [(0, 8, "R"), (8, 4, "5"), (12, 4, "A")],
                   [(0, 8, "R"), (8, 6, "8"), (14, 2, "5")]],
    ("quarter", 16): [[(0, 4, "R"), (4, 4, "5"), (8, 4, "8"), (12, 4, "5")], [(0, 4, "R"), (4, 4, "3"), (8, 4, "5"), (12, 4, "A")],
                      [(0, 6, "R"), (6, 2, "R"), (8, 4, "5"), (12, 4, "A")], [(0, 4, "R"), (4, 4, "R"), (8, 4, "5"), (12, 4, "S")]],
    ("walk", 16): [[(0, 4, "R"), (4, 4, "S"), (8, 4, "3"), (12, 4, "A")], [(0, 4, "R"), (4, 4, "3"), (8, 4, "5"), (12, 4, "A")],
                   [(0, 4, "R"), (4, 4, "5"), (8, 4, "7"), (12, 4, "A")], [(0, 4, "8"), (4, 4, "5"), (8, 4, "3"), (12, 4, "A")]],
    ("eighth", 16): [[(i * 2, 2, "R" if i != 7 else "8") for i in range(8)],
                     [(i * 2, 2, ["R", "R", "8", "R", "R", "8", "5", "A"][i]) for i in range(8)],
                     [(0, 3, "R"), (3, 3, "R"), (6, 2, "5"), (8, 3, "R"), (11, 3, "R"), (14, 2, "7")]],
    ("octave", 16): [[(i * 2, 2, "R" if i % 2 == 0 else "8") for i in range(8)],
                     [(i * 2, 2, ["R", "8", "R", "8", "5", "8", "R", "A"][i]) for i in range(8)],
                     [(0, 2, "R"), (2, 1, "R"), (3, 1, "R"), (4, 2, "8"), (6, 2, "R"), (8, 2, "R"), (10, 2, "8"), (12, 2, "5"), (14, 2, "7")]],
    ("latin", 16): [[(0, 6, "R"), (6, 4, "5"), (10, 6, "8")], [(0, 3, "R"), (3, 3, "5"), (6, 4, "8"), (10, 6, "5")],
                    [(0, 6, "R"), (6, 2, "5"), (8, 2, "R"), (10, 6, "A")]],
    ("oompah", 16): [[(0, 2, "R"), (4, 2, "5"), (8, 2, "R"), (12, 2, "5")], [(0, 2, "R"), (4, 2, "5"), (8, 2, "8"), (12, 2, "A")]],
    ("pedal", 16): [[(0, 16, "T")], [(0, 12, "T"), (12, 4, "T8")]],
    ("whole", 12): [[(0, 12, "R")], [(0, 8, "R"), (8, 4, "5")]],
    ("half", 12): [[(0, 6, "R"), (6, 6, "5")], [(0, 8, "R"), (8, 4, "A")]],
    ("quarter", 12): [[(0, 4, "R"), (4, 4, "5"), (8, 4, "8")], [(0, 4, "R"), (4, 4, "3"), (8, 4, "A")]],
    ("walk", 12): [[(0, 4, "R"), (4, 4, "3"), (8, 4, "A")], [(0, 4, "R"), (4, 4, "S"), (8, 4, "5")]],
    ("waltz", 12): [[(0, 4, "R"), (4, 4, "5"), (8, 4, "8")], [(0, 8, "R"), (8, 4, "5")], [(0, 4, "R"), (4, 4, "5"), (8, 4, "A")]],
    ("six8", 12): [[(0, 4, "R"), (4, 2, "5"), (6, 4, "8"), (10, 2, "5")], [(0, 6, "R"), (6, 6, "5")],
                   [(0, 4, "R"), (4, 2, "R"), (6, 4, "5"), (10, 2, "A")]],
    ("eighth", 12): [[(i * 2, 2, "R" if i != 5 else "8") for i in range(6)], [(i * 2, 2, ["R", "R", "8", "R", "5", "A"][i]) for i in range(6)]],
    ("octave", 12): [[(i * 2, 2, "R" if i % 2 == 0 else "8") for i in range(6)], [(i * 2, 2, ["R", "8", "R", "8", "5", "A"][i]) for i in range(6)]],
    ("pedal", 12): [[(0, 12, "T")], [(0, 6, "T"), (6, 6, "T8")]],
    ("latin", 12): [[(0, 6, "R"), (6, 6, "5")], [(0, 4, "R"), (4, 2, "5"), (6, 6, "8")]],
    ("oompah", 12): [[(0, 2, "R"), (4, 2, "5"), (8, 2, "5")], [(0, 2, "R"), (4, 2, "8"), (8, 2, "5")]],
}
BASS_FAMILY = {"whole": "whole", "half": "half", "quarter": "quarter", "walk": "walk", "eighth": "eighth",
               "octave": "octave", "waltz": "waltz", "oompah": "oompah", "six8": "six8", "latin": "latin",
               "pedal": "pedal"}


def bass_figure(style, steps, rng):
    """The piece's own figure: one of the family's, then varied by the piece's
    seed: a note split in two (the second a step or a fifth), a degree
    changed, a pickup into the next bar."""
    family = BASS_FAMILY.get(style, style)
    key = (family, steps)
    if key not in BASS_FIGURES:
        # 8-step bars and styles without figures of their length: halve a figure
        # of 16 steps, or fall back to one note a beat.
        if (family, 16) in BASS_FIGURES and steps == 8:
            return [(a // 2, max(1, b // 2), d) for a, b, d in rng.choice(BASS_FIGURES[(family, 16)])]
        return [(0, steps // 2, "R"), (steps // 2, steps - steps // 2, "5")]
    fig = list(rng.choice(BASS_FIGURES[key]))
    if family in ("pedal",):
        return fig
    for _ in range(rng.choice([1, 1, 2])):
        k = rng.randrange(len(fig))
        start, length, degree = fig[k]
        choice = rng.random()
        if length >= 4 and choice < 0.45:
            first = length // 2 if rng.random() < 0.6 else length * 3 // 4
            fig[k:k + 1] = [(start, first, degree), (start + first, length - first, rng.choice(["S", "5", "8"]))]
        elif k > 0 and choice < 0.8:
            fig[k] = (start, length, rng.choice([d for d in ("5", "8", "3", "S") if d != degree]))
        elif k == len(fig) - 1 and length >= 4:
            fig[k:k + 1] = [(start, length - 2, degree), (start + length - 2, 2, "A")]
    return fig


def bass_degree(chord, degree, tonic, nxt, scale, prev, octave=0):
    if octave:
        note = bass_degree(chord, degree, tonic, nxt, scale, None if prev is None else prev - 12 * octave)
        return note + 12 * octave
    root, shape, bass, _ = chord
    base = 36 + (bass - 36) % 12
    if base > 45:
        base -= 12
    if degree == "T":
        return 36 + (tonic - 36) % 12
    if degree == "T8":
        return 48 + (tonic - 36) % 12
    if degree == "A":
        target = 36 + (nxt[2] - 36) % 12
        if target > 45:
            target -= 12
        below = [p for p in range(target - 2, target) if p % 12 in scale]
        step = below[-1] if below and prev is not None and prev < target else target + 1
        return step if 28 <= step <= 52 else target - 1
    if degree == "S":
        above = [p for p in range(base + 1, base + 4) if p % 12 in scale]
        return above[0] if above else base + 2
    if degree == "7":  # the chord's own seventh, else the key's
        sevenths = [i for i in (10, 11) if i in shape] or [i for i in (10, 11) if (bass + i) % 12 in scale]
        return base + (sevenths[0] if sevenths else 10)
    offset = {"R": 0, "5": 7, "8": 12, "3": shape[1] if len(shape) > 1 else 7}[degree]
    return base + offset


def bass_bar(s, figure, chords, steps, tonic, nxt, phrase_end, section_end, rng, prev):
    """One bar of the piece's bass figure on its chords; a phrase's last bar
    leads into the next with an approach note, a section's last bar with a
    short run."""
    fig = list(figure)
    if section_end and len(fig) >= 2 and rng.random() < 0.7:
        last_start = fig[-1][0]
        run = steps - last_start
        if run >= 4:
            half = run // 2
            fig = fig[:-1] + [(last_start, half, "5"), (last_start + half, run - half, "A")]
    elif phrase_end and fig[-1][2] not in ("A", "T", "T8"):
        start, length, _ = fig[-1]
        fig[-1] = (start, length, "A")
    out = []
    span = steps // len(chords)
    for start, length, degree in fig:
        chord = chords[min(start // span, len(chords) - 1)]
        scale, _ = chord_scale(s, chord)
        end = min(start + length, (start // span + 1) * span if len(chords) > 1 else steps)
        if degree == "A" and start // span < len(chords) - 1:
            degree = "5"  # the approach belongs before the next bar, not mid-bar
        note = bass_degree(chord, degree, tonic, nxt, scale, prev, s["bassoctave"])
        out.append((start, end - start, [note], None))
        prev = note
    return out, prev


# ---------------------------------------------------------------- counter-melody
def answer_bar(s, lead, chords, steps, beats, lo, hi, prev, rng):
    """A counter-melody that answers the lead: it moves while the lead holds
    or rests, and holds a chord tone while the lead is busy; it steps, and
    turns against the lead's direction."""
    beat_len = steps // len(beats)
    out = []
    lead_dir = 0
    for b in beats:
        span = [e for e in lead if b <= e[0] < b + beat_len]
        # The lead holds (or rests) through this beat: the counter speaks.
        held = not span or any(e[1] >= beat_len * 3 // 2 for e in span)
        if len(lead) > 1:
            lead_dir = 1 if lead[-1][2][0] > lead[0][2][0] else -1
        chord = chord_at(chords, b, steps)
        scale, tones = chord_scale(s, chord)
        if held:
            n = 2 if beat_len % 2 == 0 else 1
            direction = -lead_dir if lead_dir else rng.choice([-1, 1])
            for k in range(n):
                pool = pitches_in(tones if k == 0 else scale, lo, hi)
                ahead = [p for p in pool if (p - prev) * direction > 0 and abs(p - prev) <= 5]
                if not ahead:  # at the edge of the range: turn round
                    direction = -direction
                    ahead = [p for p in pool if (p - prev) * direction > 0 and abs(p - prev) <= 5] or pool
                note = min(ahead, key=lambda p: abs(p - prev))
                out.append((b + k * beat_len // n, beat_len // n, [note], None))
                prev = note
        else:
            pool = pitches_in(tones, lo, hi)
            note = min(pool, key=lambda p: abs(p - prev))
            if out and out[-1][2] == [note] and out[-1][0] + out[-1][1] == b:
                start, length, _, _ = out.pop()
                out.append((start, length + beat_len, [note], None))
            else:
                out.append((b, beat_len, [note], None))
            prev = note
    return out, prev


def ostinato_riff(steps, rng):
    """The piece's own one-bar riff: a rhythm and the chord tones it walks."""
    cells = RHYTHM[("drive", steps)] if ("drive", steps) in RHYTHM else [[2] * (steps // 2)]
    rhythm = rng.choice(cells)
    order = [rng.choice([0, 1, 2, 3, 2, 4]) for _ in rhythm]
    order[0] = 0
    out, t = [], 0
    for d, k in zip(rhythm, order):
        out.append((t, d, ("arp", k)))
        t += d
    return out


# ---------------------------------------------------------------- ABC writing
SHARP_NAMES = ["=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"]


def abc_pitch(p):
    name = SHARP_NAMES[p % 12]
    octave = p // 12 - 5  # 60 -> octave 0 -> "C"
    acc, letter = name[0], name[1]
    if octave >= 1:
        return acc + letter.lower() + "'" * (octave - 1)
    return acc + letter + "," * (-octave)


def abc_len(d):
    return "" if d == 2 else str(d // 2) if d % 2 == 0 else ("/" if d == 1 else f"{d}/2")


def fill_bar(events, steps):
    """Events (start, length, pitches) -> ABC for one bar, rests between."""
    out = []
    t = 0
    for start, length, pitches, dyn in sorted(events, key=lambda e: e[0]):
        if start > t:
            out.append("z" + abc_len(start - t))
        if start < t or length <= 0:
            continue
        mark = f"!{dyn}!" if dyn else ""
        if len(pitches) == 1:
            out.append(mark + abc_pitch(pitches[0]) + abc_len(length))
        else:
            out.append(mark + "[" + "".join(abc_pitch(p) for p in pitches) + "]" + abc_len(length))
        t = start + length
    if t < steps:
        out.append("z" + abc_len(steps - t))
    return " ".join(out)


def score_to_abc(s):
    steps, beats = METER[s["meter"]]
    rng_base = s["seed"]
    tonic = tonic_pc(s)
    all_bars = []  # (label, chords, index in section)
    for label in s["form"]:
        for i, bar in enumerate(s["sections"][label]):
            all_bars.append((label, bar, i))
    melodies = {}
    for label in dict.fromkeys(s["form"]):
        if label in s["melody"]:
            melodies[label] = None
        else:
            rng = random.Random(f"{rng_base}-{label}")
            melodies[label] = make_melody(s, label, s["sections"][label], rng, steps, beats)
    voices = {"lead": [], "counter": [], "pad": [], "pad2": [], "bass": [], "drums": []}
    prev_voicing = {}
    last_prog = {}
    counter_prev, bass_prev = None, None
    counter_rng = random.Random(f"{rng_base}-counter")
    bass_rng = random.Random(f"{rng_base}-bass")
    riff = ostinato_riff(steps, random.Random(f"{rng_base}-riff"))
    figures = {}
    for n, (label, chords, i) in enumerate(all_bars):
        nxt = all_bars[(n + 1) % len(all_bars)][1][0]
        head = {}
        for part in ("lead", "pad", "bass"):
            prog = opt(s, label, part)
            if last_prog.get(part) != prog:
                head[part] = f"[I:MIDI= program {prog}] "
                last_prog[part] = prog
        # melody
        if melodies[label] is None:
            voices["lead"].append(head.get("lead", "") + s["melody"][label][i])
            ev = abc_bar_notes(s, s["melody"][label][i])
        else:
            ev, t = [], 0
            for note, dur in melodies[label][i]:
                if note is not None:
                    ev.append((t, dur, [note], None))
                t += dur
            voices["lead"].append(head.get("lead", "") + fill_bar(ev, steps))
        if s["counter"]:
            clo, chi = s["counterrange"] or (opt(s, label, "range")[0] - 12, opt(s, label, "range")[0] + 4)
            if counter_prev is None:
                counter_prev = (clo + chi) // 2
            cev, counter_prev = answer_bar(s, ev, chords, steps, beats, clo, chi, counter_prev, counter_rng)
            voices["counter"].append(fill_bar(cev, steps))
        # harmony
        lead_ev = ev
        for part, style, (lo, hi) in (("pad", opt(s, label, "acc"), opt(s, label, "padrange")),
                                      ("pad2", opt(s, label, "acc2"), opt(s, label, "pad2range"))):
            if part == "pad2" and not s["pad2"]:
                continue
            ev = []
            if style == "chorale":  # the tune harmonised note by note below it
                for start, dur, (note,), _ in lead_ev:
                    _, tones = chord_scale(s, chord_at(chords, start, steps))
                    below = [p for p in range(max(lo, note - 14), note) if p % 12 in tones][-3:]
                    if below:
                        ev.append((start, dur, below, None))
            else:
                pattern = riff if style == "ostinato" else acc_events(style, steps, beats)
                for start, length, what, chord in events_for(pattern, chords, steps):
                    v = voicing(chord, lo, hi, prev_voicing.get(part))
                    prev_voicing[part] = sum(v) / len(v)
                    if what == "chord":
                        ev.append((start, length, v, None))
                    elif what == "power":
                        r = lo + (chord[0] - lo) % 12
                        ev.append((start, length, [r, r + 7, r + 12], None))
                    else:
                        k = what[1]
                        ev.append((start, length, [v[k % len(v)] + 12 * (k // len(v))], None))
            voices[part].append(head.get(part, "") + fill_bar(ev, steps))
        # bass: the piece's own figure, another one outside the first section
        style = opt(s, label, "basstyle")
        if style == "none":
            voices["bass"].append(head.get("bass", "") + "z" + abc_len(steps))
        else:
            if (label, style) not in figures:
                figures[(label, style)] = figures.get((s["form"][0], style)) if label == s["form"][0] else None
                if figures[(label, style)] is None:
                    figures[(label, style)] = bass_figure(style, steps, bass_rng)
            figure = figures[(label, style)]
            ev, bass_prev = bass_bar(s, figure, chords, steps, tonic, nxt, i % 4 == 3,
                                     i == len(s["sections"][label]) - 1, bass_rng, bass_prev)
            voices["bass"].append(head.get("bass", "") + fill_bar(ev, steps))
        # drums
        grid = dict(DRUMS[opt(s, label, "drums")])
        section_end = i == len(s["sections"][label]) - 1
        if section_end and grid and steps == 16 and opt(s, label, "drums") not in ("ambient", "light", "wood", "soft"):
            for key in list(grid):
                if key in (38, 42, 51, 37):
                    grid[key] = grid[key][:10] + "......"
            for key, row in FILL.items():
                grid[key] = row if key not in grid else "".join(
                    a if a != "." else b for a, b in zip(row, grid[key]))
        if n == 0 and grid and opt(s, label, "drums") in ("battle", "boss", "final", "rock", "pop", "march"):
            grid[49] = "x" + "." * (steps - 1)
        ev = []
        hits = {}
        for key, row in grid.items():
            for step, c in enumerate(row[:steps]):
                if c != ".":
                    hits.setdefault(step, []).append((key, c))
        times = sorted(hits)
        for k, step in enumerate(times):
            end = times[k + 1] if k + 1 < len(times) else steps
            loud = any(c == "x" for _, c in hits[step])
            ev.append((step, end - step, sorted(key for key, _ in hits[step]), "f" if loud else "mp"))
        voices["drums"].append(fill_bar(ev, steps))

    tempo_unit = "3/8" if s["meter"] == "6/8" else "1/4"
    vol = {"lead": 110, "pad": 72, "bass": 96, "drums": 88, "counter": 70, "pad2": 60}
    vol.update(s["volume"])
    # Some General MIDI sounds are far louder than others in the usual
    # soundfonts; scale them so every piece sits at about the same level.
    for part in ("lead", "pad", "bass", "counter", "pad2"):
        prog = s[part] or 0
        vol[part] = int(vol[part] * LOUD.get(prog, 1.0))
    lines = [
        "X:1",
        f"T:{s['title']}",
        *[f"% {c}" for c in s.get("notes", [])],
        f"M:{s['meter']}",
        "L:1/8",
        f"Q:{tempo_unit}={s['tempo']}",
        f"K:{s['key'][0]}{'' if s['key'][1] in ('major', 'pentatonic', 'lydian', 'mixolydian') else 'm'}",
        "%%MIDI nobeataccents",
    ]
    channel = {"lead": 1, "counter": 2, "pad": 3, "pad2": 5, "bass": 4, "drums": 10}
    program = {"lead": s["lead"], "counter": s["counter"] or 0, "pad": s["pad"], "pad2": s["pad2"] or 0, "bass": s["bass"]}
    level = {"lead": "f", "counter": "mp", "pad": "mp", "pad2": "p", "bass": "mf", "drums": "mf"}
    n = 0
    for part, bars in voices.items():
        if not bars or all(re.fullmatch(r"(\[I:[^]]*\] )?z\d*", b) for b in bars):
            continue
        n += 1
        lines.append(f"V:{n} name={part}")
        lines.append(f"%%MIDI channel {channel[part]}")
        if part != "drums":
            lines.append(f"%%MIDI program {program[part]}")
        lines.append(f"%%MIDI control 7 {vol[part]}")
        if part in ("pad", "pad2", "counter"):
            lines.append("%%MIDI control 91 70")
        else:
            lines.append("%%MIDI control 91 40")
        body = [f"!{level[part]}! " + bars[0]] + bars[1:]
        # One block per section of the form, four bars a line, so that the
        # voices can be read against each other.
        at = 0
        for label in s["form"]:
            count = len(s["sections"][label])
            lines.append(f"% {label}")
            for k in range(at, at + count, 4):
                lines.append(" | ".join(body[k:min(k + 4, at + count)]) + " |")
            at += count
    return "\n".join(lines) + "\n"


def compile_abc(abc_path, mid_path):
    res = subprocess.run(["abc2midi", str(abc_path), "-o", str(mid_path), "-silent"],
                         capture_output=True, text=True)
    problems = [l for l in (res.stdout + res.stderr).splitlines()
                if l.startswith(("Error", "Warning")) or "error" in l.lower()]
    if res.returncode != 0 or problems or not Path(mid_path).exists():
        raise ScoreError(f"{abc_path}: abc2midi: " + "; ".join(problems or [res.stderr.strip()]))


def main(argv):
    if len(argv) != 4 or argv[1] not in ("draft", "midi"):
        print(__doc__, file=sys.stderr)
        return 2
    src, out = Path(argv[2]), Path(argv[3])
    try:
        if src.suffix == ".abc":
            abc = src.read_text(encoding="utf-8")
        else:
            abc = score_to_abc(parse_score(src))
        out.parent.mkdir(parents=True, exist_ok=True)
        if argv[1] == "draft":
            out.write_text(abc, encoding="utf-8")
            return 0
        with tempfile.TemporaryDirectory() as tmp:
            abc_path = Path(tmp) / (src.stem + ".abc")
            abc_path.write_text(abc, encoding="utf-8")
            compile_abc(abc_path, out)
    except (OSError, ScoreError, ValueError) as e:
        print(f"music: {src}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
