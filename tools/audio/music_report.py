#!/usr/bin/env python3
"""Reports how the game's pieces are arranged, from the built MIDI files.

    music_report.py PIECES MIDI_DIR OUT.md

For every piece of PIECES (content/music/pieces.txt): its instruments, the
note range and texture of each voice, its length, and the piece it is most
alike, with a similarity figure (0 = nothing shared, 1 = the same
arrangement). The texture of a voice is read from its notes: its register
(low, middle, high), and whether it plays chords, arpeggios, held notes or a
line. Exits 1 when two pieces share both their instrument set and their
texture: one would sound like the other's template.
"""
import itertools
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import smf  # noqa: E402

GM = [
    "Acoustic Grand Piano", "Bright Piano", "Electric Grand", "Honky-tonk Piano", "Electric Piano 1",
    "Electric Piano 2", "Harpsichord", "Clavinet", "Celesta", "Glockenspiel", "Music Box", "Vibraphone",
    "Marimba", "Xylophone", "Tubular Bells", "Dulcimer", "Drawbar Organ", "Percussive Organ", "Rock Organ",
    "Church Organ", "Reed Organ", "Accordion", "Harmonica", "Tango Accordion", "Nylon Guitar",
    "Steel Guitar", "Jazz Guitar", "Clean Guitar", "Muted Guitar", "Overdriven Guitar",
    "Distortion Guitar", "Guitar Harmonics", "Acoustic Bass", "Finger Bass", "Pick Bass", "Fretless Bass",
    "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2", "Violin", "Viola", "Cello",
    "Contrabass", "Tremolo Strings", "Pizzicato Strings", "Harp", "Timpani", "String Ensemble 1",
    "String Ensemble 2", "Synth Strings 1", "Synth Strings 2", "Choir Aahs", "Voice Oohs", "Synth Voice",
    "Orchestra Hit", "Trumpet", "Trombone", "Tuba", "Muted Trumpet", "French Horn", "Brass Section",
    "Synth Brass 1", "Synth Brass 2", "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax", "Oboe",
    "English Horn", "Bassoon", "Clarinet", "Piccolo", "Flute", "Recorder", "Pan Flute", "Blown Bottle",
    "Shakuhachi", "Whistle", "Ocarina", "Square Lead", "Saw Lead", "Calliope", "Chiff Lead", "Charang",
    "Voice Lead", "Fifths Lead", "Bass Lead", "New Age Pad", "Warm Pad", "Polysynth", "Choir Pad",
    "Bowed Pad", "Metallic Pad", "Halo Pad", "Sweep Pad", "Rain", "Soundtrack", "Crystal", "Atmosphere",
    "Brightness", "Goblins", "Echoes", "Sci-fi", "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba",
    "Bagpipe", "Fiddle", "Shanai", "Tinkle Bell", "Agogo", "Steel Drums", "Woodblock", "Taiko Drum",
    "Melodic Tom", "Synth Drum", "Reverse Cymbal", "Fret Noise", "Breath Noise", "Seashore",
    "Bird Tweet", "Telephone", "Helicopter", "Applause", "Gunshot",
]
NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def note_name(p):
    return f"{NAMES[p % 12]}{p // 12 - 1}"


def read_smf(path):
    """(seconds, ticks per quarter, {channel: {"programs": set, "notes": [(on, off, pitch)]}})
    for the channels that play notes."""
    song = smf.read(path)
    channels = {n: {"programs": c.programs, "notes": c.notes} for n, c in song.channels.items() if c.notes}
    return song.seconds(), song.division, channels


def describe_voice(notes, division, drums):
    """(register, kind) of one channel's notes."""
    if drums:
        return "drums"
    pitches = sorted(p for _, _, p in notes)
    median = pitches[len(pitches) // 2]
    register = "low" if median < 52 else "high" if median > 67 else "middle"
    # abc2midi rolls a chord's notes a few ticks apart: notes starting within
    # a 32nd of each other are struck together.
    onsets, start = {}, None
    for on, off, p in sorted(notes):
        if start is None or on - start > division // 8:
            start = on
        onsets.setdefault(start, []).append((off - on, p))
    chordal = sum(1 for v in onsets.values() if len(v) > 1) / len(onsets)
    if chordal >= 0.5:
        short = sum(d for v in onsets.values() for d, _ in v) / len(notes) < division * 0.75
        return f"{register} {'stabbed' if short else 'held'} chords"
    line = [max(v)[1] for _, v in sorted(onsets.items())]
    lengths = [max(v)[0] for _, v in sorted(onsets.items())]
    mean_len = sum(lengths) / len(lengths) / division
    leaps = sorted(abs(a - b) for a, b in zip(line, line[1:])) or [0]
    median_leap = leaps[len(leaps) // 2]
    if mean_len >= 1.5:
        return f"{register} held notes"
    if mean_len <= 0.6 and median_leap >= 3:
        return f"{register} arpeggio"
    if mean_len <= 0.6:
        return f"{register} running line"
    return f"{register} line"


def analyse(name, path):
    seconds, division, channels = read_smf(path)
    voices = []
    for ch, info in sorted(channels.items()):
        drums = ch == 9
        pitches = [p for _, _, p in info["notes"]]
        voices.append({
            "channel": ch + 1,
            "instruments": sorted("drum kit" if drums else GM[pr] for pr in (info["programs"] or {0})),
            "range": "" if drums else f"{note_name(min(pitches))}-{note_name(max(pitches))}",
            "low": min(pitches), "high": max(pitches),
            "texture": describe_voice(info["notes"], division, drums),
            "notes": len(info["notes"]),
        })
    instruments = frozenset(i for v in voices for i in v["instruments"])
    texture = tuple(sorted(v["texture"] for v in voices))
    return {"name": name, "seconds": seconds, "voices": voices, "instruments": instruments, "texture": texture}


def similarity(a, b):
    """0..1: shared instruments, shared voice textures, overlapping ranges."""
    inst = len(a["instruments"] & b["instruments"]) / len(a["instruments"] | b["instruments"])
    ta, tb = list(a["texture"]), list(b["texture"])
    common = sum(min(ta.count(t), tb.count(t)) for t in set(ta))
    tex = common / max(len(ta), len(tb))

    def span(p):
        lo = min(v["low"] for v in p["voices"] if v["texture"] != "drums") if len(p["voices"]) > 0 else 0
        hi = max(v["high"] for v in p["voices"] if v["texture"] != "drums") if len(p["voices"]) > 0 else 0
        return lo, hi
    (alo, ahi), (blo, bhi) = span(a), span(b)
    overlap = max(0, min(ahi, bhi) - max(alo, blo)) / max(1, max(ahi, bhi) - min(alo, blo))
    return round(0.45 * inst + 0.4 * tex + 0.15 * overlap, 2)


def same_template(pieces):
    """Pairs of pieces with the same instrument set and the same texture."""
    out = []
    for a, b in itertools.combinations(pieces, 2):
        if a["instruments"] == b["instruments"] and a["texture"] == b["texture"]:
            out.append((a["name"], b["name"]))
    return out


def read_pieces(path):
    names = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            names.append(line.split("|")[0].strip())
    return names


def report(pieces):
    lines = ["# Music report", ""]
    sims = {}
    for a, b in itertools.combinations(pieces, 2):
        sims[(a["name"], b["name"])] = sims[(b["name"], a["name"])] = similarity(a, b)
    textures = {p["texture"] for p in pieces}
    ensembles = {p["instruments"] for p in pieces}
    values = [v for (x, y), v in sims.items() if x < y]
    top = max(sims.items(), key=lambda kv: kv[1]) if sims else (("-", "-"), 0)
    lines += [
        f"- pieces: {len(pieces)}",
        f"- different instrument sets: {len(ensembles)}",
        f"- different textures (voice layouts): {len(textures)}",
        f"- similarity between pieces: mean {sum(values) / max(1, len(values)):.2f}, "
        f"highest {top[1]:.2f} ({top[0][0]} / {top[0][1]})",
        f"- pieces sharing instrument set and texture: {len(same_template(pieces))}",
        "",
        "| piece | length | voices | nearest | similarity |",
        "|---|---|---|---|---|",
    ]
    for p in pieces:
        near = max((q for q in pieces if q is not p), key=lambda q: sims[(p["name"], q["name"])], default=None)
        lines.append(f"| {p['name']} | {p['seconds']:.0f} s | {len(p['voices'])} | "
                     f"{near['name'] if near else '-'} | {sims[(p['name'], near['name'])] if near else 0:.2f} |")
    lines.append("")
    for p in pieces:
        lines.append(f"## {p['name']} ({p['seconds']:.0f} s)")
        for v in p["voices"]:
            lines.append(f"- ch {v['channel']}: {', '.join(v['instruments'])}; {v['texture']}"
                         f"{'; ' + v['range'] if v['range'] else ''}; {v['notes']} notes")
        lines.append("")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    pieces = []
    for name in read_pieces(argv[1]):
        path = Path(argv[2]) / f"{name}.mid"
        if not path.exists():
            print(f"music_report: {path} missing")
            return 1
        pieces.append(analyse(name, path))
    text = report(pieces)
    Path(argv[3]).parent.mkdir(parents=True, exist_ok=True)
    Path(argv[3]).write_text(text, encoding="utf-8")
    print("\n".join(text.splitlines()[2:7]))
    dupes = same_template(pieces)
    for a, b in dupes:
        print(f"music_report: {a} and {b} share their instruments and texture")
    return 1 if dupes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
