#!/usr/bin/env python3
"""Plays a fixed set of runs through the headless runner and records, per
run, a digest of the whole game state after every tick (or after every line
of a recorded script) and the music and effect calls: a refactoring that
keeps behaviour must reproduce them exactly.

    replay.py record GAME_DIR OUT_DIR     plays every run, writes OUT_DIR/<run>.txt
    replay.py compare GAME_DIR BASE_DIR   plays every run again and reports the
                                          first tick where a run differs

The runs: a battle of every encounter group and every scripted battle, fought
with attacks, spells and items over several seeds, a battle lost, a walk
through the first town, and the whole story route. Runs go on a copy of the
runtime folder without settings or saves, so they start as a first start.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SETTINGS = ["speed", "speed.", "fontcfg.txt", "savelist", "savelist.", "save1", "save2", "save3"]
HERE = os.path.dirname(os.path.abspath(__file__))
ROUTE = os.path.join(HERE, "..", "..", "tests", "playthrough", "route", "whole_route.lvs")
FIRST_MEMBER = b'{"gameMode":'

# A party of four strong enough to last a few rounds, weak enough to lose some.
PARTY = """tick 1
set partySize 4
""" + "".join(f"""set level[{m}] 5
set hp[{m}] {hp}
set maxHp[{m}] 120
set mp[{m}] 60
set maxMp[{m}] 60
set baseAttack[{m}] {atk}
set baseDefense[{m}] 30
set agility[{m}] {agi}
set expToNext[{m}] 500
set exp[{m}] 10
set ailment[{m}] 0
set spellCount[{m}] 2
set memberSpellId[{m}][0] {spell}
set memberSpellCost[{m}][0] 3
set memberSpellId[{m}][1] 1
set memberSpellCost[{m}][1] 2
""" for m, (hp, atk, agi, spell) in enumerate([(120, 90, 60, 16), (40, 60, 40, 1), (90, 70, 30, 16), (20, 50, 80, 2)]))

# Key patterns a player might use in a battle: attack, spells, items, escape.
PATTERNS = [
    ["Right", "Return", "Return"],
    ["Left", "Return", "Return", "Return"],
    ["Up", "Return", "Return", "Return"],
    ["Down", "Return", "Return"],
    ["Right", "Return", "Left", "Return", "Shift", "Return"],
]


def battle_script(group, battle_no, seed):
    lines = [PARTY, "enter 4 0", "until gameMode == 5 max 300",
             "set gold 100", "set inventory[0] 1", "set inventory[1] 2", "set inventory[2] 3",
             f"set mapEncounterGroup[3] {group}",
             f"set afterEffect {5 if battle_no else 3}", "set sceneStep 1",
             f"set battleNo {battle_no}", "set gameMode 1"]
    for round_ in range(120):
        # Mostly attacks; now and then a spell, an item or an escape; Shift
        # backs out of whatever list a pattern left open.
        k = (round_ * (seed + 2) + group + battle_no) % 11
        pattern = PATTERNS[k if k < len(PATTERNS) else 0] + ["Shift", "Shift"]
        for key in pattern:
            lines.append(f"down {key}")
            lines.append("@tick")
            lines.append(f"up {key}")
            lines.append("@tick")
        for _ in range(6 + (round_ * seed) % 5):
            lines.append("@tick")
    return lines


def runs():
    out = []
    for group in range(31):
        for seed in (1, 2, 5):
            out.append((f"group{group:02d}_seed{seed}", seed, battle_script(group, 0, seed)))
    for battle_no in range(1, 10):
        for seed in (1, 4):
            out.append((f"boss{battle_no}_seed{seed}", seed, battle_script(0, battle_no, seed)))
    tests = os.path.join(HERE, "..", "..", "tests")
    for area in ("battle", "field", "playthrough"):
        folder = os.path.join(tests, area, "scripts")
        for name in sorted(os.listdir(folder)):
            if name.endswith(".lvs"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    out.append((f"{area}_{name[:-4]}", 3, ["@lines"] + f.read().splitlines()))
    with open(ROUTE, encoding="utf-8") as f:
        out.append(("whole_route", 1, ["@lines"] + f.read().splitlines()))
    return out


def expand(lines, sounds_file):
    """@tick = one tick and a state dump; a recorded script gets a dump after
    every command line instead (an `until` may run many ticks)."""
    script = []
    per_line = lines and lines[0] == "@lines"
    for line in (lines[1:] if per_line else lines):
        if line == "@tick":
            script += ["tick 1", "dump /dev/stdout"]
        else:
            script.append(line)
            if per_line and line.strip() and not line.lstrip().startswith("#"):
                script.append("dump /dev/stdout")
    script.append("sounds " + sounds_file)
    return "\n".join(script) + "\n"


def normal(line):
    """The run's own copy of the folder out of its messages."""
    return re.sub(r"/tmp/[^ ]*?/game/", "GAME/", line)


def play(folder, seed, lines):
    sounds_file = os.path.join(folder, "..", "sounds.jsonl")
    r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--seed", str(seed),
                        "--script", "-"], input=expand(lines, sounds_file).encode(), capture_output=True, timeout=900)
    # Every dump is one JSON object that starts with the first member.
    chunks = [c for c in r.stdout.split(FIRST_MEMBER) if c]
    digests = [hashlib.sha1(c).hexdigest()[:16] for c in chunks]
    last = json.loads((FIRST_MEMBER + chunks[-1]).decode()) if chunks else {}
    sounds = []
    if os.path.exists(sounds_file):
        with open(sounds_file, encoding="utf-8") as f:
            sounds = f.read().splitlines()
        os.remove(sounds_file)
    return ["exit %d %s" % (r.returncode, normal(r.stderr.decode().strip().replace("\n", " | ")))] + \
        ["state %s" % d for d in digests] + ["sound %s" % s for s in sounds], last


def play_fresh(pristine, work, name, seed, lines):
    # Every run starts from its own copy of the first-start folder (the route saves).
    folder = os.path.join(work, name, "game")
    shutil.copytree(pristine, folder, symlinks=True)
    try:
        return play(folder, seed, lines)
    finally:
        shutil.rmtree(os.path.join(work, name))


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("record", "compare"):
        print(__doc__)
        sys.exit(2)
    mode, game_dir, out_dir = sys.argv[1:]
    only = os.environ.get("REPLAY_ONLY")
    jobs = int(os.environ.get("REPLAY_JOBS", "6"))
    os.makedirs(out_dir, exist_ok=True)
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        pristine = os.path.join(work, "pristine")
        shutil.copytree(game_dir, pristine, ignore=lambda _d, names: [n for n in names if n.lower() in SETTINGS])
        chosen = [r for r in runs() if not only or only in r[0]]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            results = pool.map(lambda r: play_fresh(pristine, work, *r), chosen)
            for (name, _seed, _lines), (result, last) in zip(chosen, results):
                path = os.path.join(out_dir, name + ".txt")
                if mode == "record":
                    with open(path, "w", encoding="utf-8") as f:
                        f.write("\n".join(result) + "\n")
                    print("%-28s %6d states %5d sounds  mode %s outcome %s map %s  %s" % (
                        name, sum(1 for x in result if x.startswith("state")),
                        sum(1 for x in result if x.startswith("sound")), last.get("gameMode"),
                        last.get("battleOutcome"), last.get("mapNo"), result[0]), flush=True)
                    continue
                with open(path, encoding="utf-8") as f:
                    before = [normal(x) for x in f.read().splitlines()]
                if before == result:
                    print("same  %s (%d lines)" % (name, len(result)), flush=True)
                    continue
                failures += 1
                at = next((k for k, (a, b) in enumerate(zip(before, result)) if a != b), min(len(before), len(result)))
                print("DIFF  %s at line %d of %d/%d:\n  before: %s\n  after:  %s" % (
                    name, at, len(before), len(result), before[at] if at < len(before) else "(end)",
                    result[at] if at < len(result) else "(end)"), flush=True)
    if mode == "compare":
        print("all runs the same" if failures == 0 else "%d runs differ" % failures)
        sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
