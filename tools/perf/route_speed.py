#!/usr/bin/env python3
"""How much faster than real time the headless runner plays the recorded
story route: the route's game time (the runner's virtual clock) against the
CPU time the runner took, the best of --runs.

usage: route_speed.py GAME_DIR [--runs 3] [--pictures-off]

--pictures-off plays it with the runner's `pictures off`: no drawing, for
runs that need no pictures (a bot, several seeds in CI).

Prints "route game: S s", "route cpu: S s" and "route speed: N x".
"""
import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile

from perf_common import ROUTE, fresh_copy



def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game_dir")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--pictures-off", action="store_true")
    args = ap.parse_args()
    best, game_ms, ticks = None, 0, 0
    with tempfile.TemporaryDirectory() as work:
        clock = os.path.join(work, "clock")
        script = os.path.join(work, "route.lvs")
        with open(ROUTE, encoding="utf-8") as f, open(script, "w", encoding="utf-8") as out:
            out.write(("pictures off\n" if args.pictures_off else "") + f.read() + "\nclock %s\n" % clock)
        for run in range(args.runs):
            folder = os.path.join(work, "game%d" % run)
            fresh_copy(args.game_dir, folder)
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--seed", "1",
                                "--script", script], capture_output=True, text=True)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            if r.returncode != 0:
                sys.exit("the route stopped: " + r.stderr.strip())
            cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
            best = cpu if best is None else min(best, cpu)
            with open(clock) as f:
                ticks, game_ms = (int(v) for v in f.read().split())
            shutil.rmtree(folder)
    print("route ticks: %d" % ticks)
    print("route game: %.1f s" % (game_ms / 1000))
    print("route cpu: %.2f s" % best)
    print("route speed: %.0f x" % (game_ms / 1000 / best))


if __name__ == "__main__":
    main()
