#!/usr/bin/env python3
"""The staff roll's music plays on until the roll has shown its last line, at
each speed class: the ending is played through, the roll runs to its end, the
piece has not stopped when the last line has been drawn, and it is stopped
once, by the roll's end.

usage: staff_roll_music_test.py RUNNER GAME_DIR"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = """tick 1
enter 1 0
until gameMode == 5 max 300
set speedClass {speed}
set sceneNo 44
set sceneStep 1
set gameMode 4
{keys}until gameMode == 7 max 20000
expect bgmOpen == 1
until staffLine == 203 max 8000
expect bgmOpen == 1
sounds {last_line}
until quitRequested == 1 max 100
sounds {end}
"""


def stops_of_roll_piece(path):
    """musicStop calls after the roll's piece was opened."""
    calls = [json.loads(l) for l in Path(path).read_text(encoding="utf-8").splitlines() if l.strip()]
    opened = [i for i, c in enumerate(calls) if c["call"] == "musicOpen" and "lacanpa" in " ".join(c["args"])]
    if not opened:
        return None
    return [c for c in calls[opened[-1]:] if c["call"] == "musicStop"]


def main(runner, game):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for speed in (0, 1, 2):
            last_line, end = Path(tmp) / f"last{speed}.jsonl", Path(tmp) / f"end{speed}.jsonl"
            script = Path(tmp) / f"roll{speed}.lvs"
            # The ending's 21 lines, each waiting for a key.
            script.write_text(SCRIPT.format(speed=speed, last_line=last_line, end=end,
                                            keys="press Return 30\n" * 40), encoding="utf-8")
            r = subprocess.run([runner, "--game-dir", game, "--script", str(script)],
                               capture_output=True, text=True, timeout=240)
            if r.returncode != 0:
                failures.append(f"speed class {speed}: {r.stderr.strip() or r.stdout.strip()}")
                continue
            before, after = stops_of_roll_piece(last_line), stops_of_roll_piece(end)
            if before is None:
                failures.append(f"speed class {speed}: the roll's piece was never opened")
            elif before:
                failures.append(f"speed class {speed}: the piece stopped before the last line")
            elif len(after) != 1:
                failures.append(f"speed class {speed}: the roll's end stopped the piece {len(after)} times")
    for f in failures:
        print("FAIL:", f)
    print("ok" if not failures else f"{len(failures)} speed class(es) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
