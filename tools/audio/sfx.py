#!/usr/bin/env python3
"""Synthesises the sound effects from their recipes (content/se/effects.txt).

A recipe is a block headed by the file name in brackets, followed by one
layer per line. Each layer is a waveform with key=value settings; all
layers are mixed, then the block is normalised to its peak. Only the
standard library is used, so the build needs nothing beyond Python.

    sfx.py RECIPES OUTDIR        writes OUTDIR/<name> for every block
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# Settings every layer understands, with their defaults.
DEFAULTS = {
    "t": 0.0,        # start, seconds
    "d": 0.1,        # duration, seconds
    "f": 440.0,      # start frequency, Hz
    "f2": 0.0,       # end frequency (exponential glide); 0 keeps f
    "amp": 0.5,      # level before normalisation
    "att": 0.004,    # attack time, seconds
    "decay": 0.0,    # exponential decay rate per second; 0 = linear fade-out
    "hold": 0.0,     # part of the duration at full level before decay starts
    "vib": 0.0,      # vibrato rate, Hz
    "vd": 0.0,       # vibrato depth, semitones
    "trem": 0.0,     # tremolo rate, Hz
    "td": 0.0,       # tremolo depth 0..1
    "duty": 0.5,     # pulse width of square waves
    "lp": 0.0,       # one-pole low-pass cutoff, Hz (0 = off)
    "lp2": 0.0,      # low-pass cutoff at the end (glides from lp)
    "hp": 0.0,       # one-pole high-pass cutoff, Hz (0 = off)
    "rep": 1,        # repeat the layer this many times
    "gap": 0.1,      # repeat interval, seconds
    "step": 0.0,     # semitones added per repeat
    "fade": 1.0,     # level factor per repeat
    "seed": 1,       # noise seed, so every build gives the same file
}
WAVES = ("sine", "square", "saw", "tri", "noise", "crackle")


class RecipeError(Exception):
    pass


def parse(path):
    """Returns [(file name, block settings, [(wave, settings, line)])]."""
    blocks = []
    for number, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        where = f"{path}:{number}"
        if line.startswith("["):
            head, _, rest = line.partition("]")
            name = head[1:].strip()
            if not name.endswith(".wav"):
                raise RecipeError(f"{where}: block name must end in .wav")
            blocks.append((name, settings(rest.split(), {"peak": 0.7, "echo": 0.0, "fb": 0.3}, where), []))
            continue
        if not blocks:
            raise RecipeError(f"{where}: layer before the first [name.wav]")
        words = line.split()
        if words[0] not in WAVES:
            raise RecipeError(f"{where}: unknown wave '{words[0]}'")
        blocks[-1][2].append((words[0], settings(words[1:], dict(DEFAULTS), where), where))
    return blocks


def settings(words, base, where):
    for word in words:
        key, eq, value = word.partition("=")
        if not eq or key not in base:
            raise RecipeError(f"{where}: unknown setting '{word}'")
        try:
            base[key] = type(base[key])(float(value))
        except ValueError:
            raise RecipeError(f"{where}: bad number in '{word}'") from None
    return base


def render_layer(kind, s, out):
    for r in range(int(s["rep"])):
        start = s["t"] + r * s["gap"]
        shift = 2 ** (s["step"] * r / 12)
        level = s["amp"] * s["fade"] ** r
        render_once(kind, s, out, start, shift, level, random.Random(s["seed"] * 7919 + r))


def render_once(kind, s, out, start, shift, level, rng):
    n = int(s["d"] * RATE)
    first = int(start * RATE)
    if first + n > len(out):
        out.extend([0.0] * (first + n - len(out)))
    f0 = s["f"] * shift
    f1 = (s["f2"] or s["f"]) * shift
    phase = 0.0
    lp_state = hp_state = hp_prev = 0.0
    held = 0.0
    for i in range(n):
        x = i / max(n - 1, 1)
        t = i / RATE
        freq = f0 * (f1 / f0) ** x
        if s["vd"]:
            freq *= 2 ** (s["vd"] * math.sin(2 * math.pi * s["vib"] * t) / 12)
        phase = (phase + freq / RATE) % 1.0
        if kind == "sine":
            v = math.sin(2 * math.pi * phase)
        elif kind == "square":
            v = 1.0 if phase < s["duty"] else -1.0
        elif kind == "saw":
            v = 2 * phase - 1
        elif kind == "tri":
            v = 4 * abs(phase - 0.5) - 1
        elif kind == "noise":
            # Sample-and-hold noise: f sets how often a new value is drawn,
            # which gives the noise a pitch (low f rumbles, high f hisses).
            if phase < freq / RATE or i == 0:
                held = rng.uniform(-1, 1)
            v = held
        else:  # crackle: sparse random clicks, f = clicks per second
            v = rng.uniform(-1, 1) if rng.random() < freq / RATE else 0.0
        # Filters
        if s["lp"]:
            cut = s["lp"] * ((s["lp2"] or s["lp"]) / s["lp"]) ** x
            a = 1 - math.exp(-2 * math.pi * cut / RATE)
            lp_state += a * (v - lp_state)
            v = lp_state
        if s["hp"]:
            a = math.exp(-2 * math.pi * s["hp"] / RATE)
            hp_state = a * (hp_state + v - hp_prev)
            hp_prev = v
            v = hp_state
        # Envelope
        env = min(1.0, t / s["att"]) if s["att"] > 0 else 1.0
        after = max(0.0, t - s["hold"])
        if s["decay"]:
            env *= math.exp(-s["decay"] * after)
        else:
            rest = max(s["d"] - s["hold"], 1e-6)
            env *= max(0.0, 1 - after / rest)
        if s["td"]:
            env *= 1 - s["td"] * 0.5 * (1 + math.sin(2 * math.pi * s["trem"] * t))
        out[first + i] += v * env * level


def render_block(block, layers):
    out = []
    for kind, s, _ in layers:
        render_layer(kind, s, out)
    if block["echo"]:
        delay = int(block["echo"] * RATE)
        out.extend([0.0] * delay * 3)
        for i in range(delay, len(out)):
            out[i] += out[i - delay] * block["fb"]
    # A short fade at the very end so no effect stops with a click.
    tail = min(len(out), int(0.005 * RATE))
    for i in range(tail):
        out[len(out) - 1 - i] *= i / tail
    peak = max((abs(v) for v in out), default=0.0)
    if peak == 0:
        raise RecipeError("silent effect")
    gain = block["peak"] / peak
    return [v * gain for v in out]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        blocks = parse(argv[1])
    except (OSError, RecipeError) as e:
        print(f"sfx: {e}", file=sys.stderr)
        return 1
    outdir = Path(argv[2])
    outdir.mkdir(parents=True, exist_ok=True)
    for name, block, layers in blocks:
        if not layers:
            print(f"sfx: {argv[1]}: [{name}] has no layers", file=sys.stderr)
            return 1
        try:
            write_wav(outdir / name, render_block(block, layers))
        except RecipeError as e:
            print(f"sfx: {argv[1]}: [{name}]: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
