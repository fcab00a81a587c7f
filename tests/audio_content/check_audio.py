#!/usr/bin/env python3
"""Checks the built music and sound effects in the runtime folder.

    check_audio.py music PIECES GAME_DIR      every piece present, a valid SMF
                                              of its length class, audible and
                                              unclipped through FluidSynth
    check_audio.py effects GAME_DIR           every effect name resolves to a
                                              valid, short, audible WAV
    check_audio.py credits PIECES CREDITS     arrangements are credited and the
                                              lines fit the staff roll

Prints every fault found and exits 1 if there was any.
"""
import array
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "audio"))
import smf  # noqa: E402

# The roll piece outlasts the staff roll at its slowest pace (203 lines of
# 33 ticks of 47 ms, about 315 s); it plays once.
LENGTHS = {"loop": (30, 120), "once": (2, 10), "roll": (320, 420)}
SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"]

# The effect table by number; several numbers share a file and the game
# looks names up without regard to case.
EFFECTS = [
    "Decision.wav", "select.wav", "Buzzer.wav", "Atack.wav", "Atack2.wav", "stundm.wav",
    "Crack.wav", "Crash.wav", "hphealin.wav", "Mphealin.wav", "EXPLOSIO.wav", "redister.wav",
    "elevato2.wav", "chime.wav", "elevator.wav", "Swing.wav", "itemuse.wav", "fire.wav",
    "falled.wav", "crash.wav", "Ice.wav", "thunder.wav", "ELECT.wav", "powerup.wav",
    "encount.wav", "Bow.wav", "Gun1.wav", "Gun2.wav", "falled.wav", "Atack2.wav",
    "shot2.wav", "shot3.wav", "EXPLOSIO.wav", "treasure.wav", "elelock.wav", "sound.wav",
    "Sthealin.wav",
]


def read_pieces(path):
    pieces = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != 4 or cells[1] not in LENGTHS:
            raise SystemExit(f"{path}:{number}: expected 'name | loop/once/roll | title | credit'")
        pieces.append((cells[0], cells[1]))
    return pieces


def smf_summary(path):
    """Length in seconds (tempo map applied), channels with notes, the set
    of channels that got a program change, and how far the last note ends
    from a bar line (in bars, 0 = on the line; from the first time
    signature, 4/4 when none). Raises ValueError if the file is not a
    well-formed Standard MIDI File."""
    song = smf.read(path)
    note_channels = {n + 1 for n, c in song.channels.items() if c.struck}
    programs = {n + 1 for n, c in song.channels.items() if c.programs}
    off_bar = (song.last_tick % song.bar_ticks) / song.bar_ticks
    return song.seconds(), note_channels, programs, min(off_bar, 1 - off_bar)


def levels(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{w.getsampwidth() * 8}-bit samples")
        frames = w.readframes(w.getnframes())
        info = (w.getnchannels(), w.getframerate(), w.getnframes())
    samples = array.array("h", frames)
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(v) for v in samples), default=0)
    clipped = sum(1 for v in samples if v >= 32767 or v <= -32767)
    return info, peak / 32768, clipped


def render(mid, font, out):
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-F", str(out), "-r", "22050", font, str(mid)],
                   check=True, capture_output=True, timeout=120)
    return levels(out)


def check_music(pieces_file, game):
    faults = []
    midi = Path(game) / "midi"
    pieces = read_pieces(pieces_file)
    present = []
    for name, kind in pieces:
        path = midi / f"{name}.mid"
        if not path.exists():
            faults.append(f"{name}: midi/{name}.mid missing")
            continue
        try:
            seconds, channels, programs, off_bar = smf_summary(path)
        except (ValueError, IndexError) as e:
            faults.append(f"{name}: not a valid MIDI file: {e}")
            continue
        lo, hi = LENGTHS[kind]
        if not lo <= seconds <= hi:
            faults.append(f"{name}: {seconds:.1f} s, a {kind} piece must last {lo}-{hi} s")
        if not channels:
            faults.append(f"{name}: no notes")
        if kind == "loop" and off_bar > 0.01:
            # the repeat starts the first bar again: a ragged end would stumble
            faults.append(f"{name}: a loop must end on a bar line (ends {off_bar:.2f} bar off)")
        if channels - {10} - programs:
            faults.append(f"{name}: channels {sorted(channels - {10} - programs)} play without choosing an instrument")
        present.append((name, path))
    font = next((f for f in SOUNDFONTS if os.path.exists(f)), None)
    if font is None:
        faults.append("no General MIDI soundfont installed")
        return faults
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        jobs = {name: pool.submit(render, path, font, Path(tmp) / f"{name}.wav") for name, path in present}
        for name, job in jobs.items():
            try:
                _, peak, clipped = job.result()
            except (subprocess.SubprocessError, ValueError) as e:
                faults.append(f"{name}: FluidSynth could not render it: {e}")
                continue
            if peak < 0.02:
                faults.append(f"{name}: silent through FluidSynth (peak {peak:.3f})")
            if clipped:
                faults.append(f"{name}: {clipped} clipped samples through FluidSynth")
    return faults


def check_effects(game):
    faults = []
    folder = Path(game) / "se"
    files = {p.name.lower(): p for p in folder.glob("*")} if folder.is_dir() else {}
    for number, name in enumerate(EFFECTS):
        path = files.get(name.lower())
        if path is None:
            faults.append(f"effect {number}: se/{name} missing")
            continue
        try:
            (channels, rate, frames), peak, clipped = levels(path)
        except (wave.Error, ValueError, EOFError) as e:
            faults.append(f"effect {number}: se/{name} is not a 16-bit PCM WAV: {e}")
            continue
        seconds = frames / rate
        if channels != 1 or rate not in (22050, 44100):
            faults.append(f"effect {number}: se/{name} is {channels} channels at {rate} Hz, not mono 22.05/44.1 kHz")
        if not 0.03 <= seconds <= 4:
            faults.append(f"effect {number}: se/{name} lasts {seconds:.3f} s, not 0.03-4 s")
        if peak < 0.05:
            faults.append(f"effect {number}: se/{name} is silent (peak {peak:.3f})")
        if clipped:
            faults.append(f"effect {number}: se/{name} has {clipped} clipped samples")
    return faults


def check_credits(pieces_file, credits_file):
    """Every arrangement names its composer in the roll's credits, and every
    credits line fits the roll (32-pixel cells across the screen)."""
    faults = []
    lines = Path(credits_file).read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, 1):
        if len(line) > 22:
            faults.append(f"{credits_file}:{number}: {len(line)} characters, the roll fits 22")
    text = "\n".join(lines)
    for number, line in enumerate(Path(pieces_file).read_text(encoding="utf-8").splitlines(), 1):
        cells = [c.strip() for c in line.split("|")]
        if line.startswith("#") or len(cells) != 4 or cells[3] == "original":
            continue
        composer = cells[3].split(",")[0].split()[0]
        if composer not in text:
            faults.append(f"{pieces_file}:{number}: {cells[0]} is arranged from {composer}, who is not in the credits")
    return faults


def main(argv):
    if len(argv) == 4 and argv[1] == "music":
        faults = check_music(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "credits":
        faults = check_credits(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "effects":
        faults = check_effects(argv[2])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
