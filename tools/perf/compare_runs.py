#!/usr/bin/env python3
"""Plays the recorded route (or another script) with two builds of the
headless runner and checks that they play the same game: the same state
(every member the runner dumps) and the same picture after every tick, and
the same music and effect calls. For changes that make the game faster and
must not change what it does.

usage: compare_runs.py BEFORE_GAME_DIR AFTER_GAME_DIR [--script FILE] [--seed N] [--after-pictures-off]

Each game folder holds its own lorvendale-headless (with the runner's
`trace` command). Both play on fresh copies without settings or saves.
Exit 0 when the runs agree, 1 at the first tick where they differ.
"""
import argparse
import os
import subprocess
import sys
import tempfile

from perf_common import ROUTE, fresh_copy



def start(game_dir, script, seed, work, label, pictures_off):
    folder = os.path.join(work, label)
    fresh_copy(game_dir, folder)
    trace, sounds = os.path.join(work, label + ".trace"), os.path.join(work, label + ".sounds")
    with open(script, encoding="utf-8") as f:
        body = f.read()
    full = os.path.join(work, label + ".lvs")
    with open(full, "w", encoding="utf-8") as f:
        f.write("%strace %s\n%s\nsounds %s\n" % ("pictures off\n" if pictures_off else "", trace, body, sounds))
    process = subprocess.Popen([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--seed",
                                str(seed), "--script", full], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True)
    return process, trace, sounds


def finish(run, label, fields):
    process, trace, sounds = run
    _, err = process.communicate()
    if process.returncode != 0:
        sys.exit("%s: the runner stopped: %s" % (label, err.strip()))
    with open(trace) as f:
        lines = [" ".join(line.split()[:fields]) for line in f.read().splitlines()]
    with open(sounds) as f:
        return lines, f.read().splitlines()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("before")
    ap.add_argument("after")
    ap.add_argument("--script", default=ROUTE)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--after-pictures-off", action="store_true",
                    help="the second run draws nothing (the runner's `pictures off`): compare all but the pictures")
    args = ap.parse_args()
    fields = 4 if args.after_pictures_off else 5  # tick, ms, sound calls, state hash[, picture hash]
    with tempfile.TemporaryDirectory() as work:
        runs = (start(args.before, args.script, args.seed, work, "before", False),
                start(args.after, args.script, args.seed, work, "after", args.after_pictures_off))
        before = finish(runs[0], "before", fields)
        after = finish(runs[1], "after", fields)
    for name, a, b in (("trace", before[0], after[0]), ("sound log", before[1], after[1])):
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                print("the runs differ in the %s at line %d:\n  before %s\n  after  %s" % (name, i + 1, x, y))
                sys.exit(1)
        if len(a) != len(b):
            print("the %s of one run is longer: %d against %d lines" % (name, len(a), len(b)))
            sys.exit(1)
    ticks = before[0][-1].split()[0] if before[0] else "0"
    print("the same game: %d traced ticks (%s fired), %d sound calls" % (len(before[0]), ticks, len(before[1])))


if __name__ == "__main__":
    main()
