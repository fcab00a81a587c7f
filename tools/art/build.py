#!/usr/bin/env python3
"""Builds every picture of the game into the runtime folder.

usage: build.py OUT_DIR [GROUP ...]   (groups: the module names below)
"""
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

MODULES = ["ui", "cast", "items", "scenes", "enemies", "backgrounds", "effects"]


def _run(args):
    module, index, out = args
    mod = __import__(module)
    name, fn = mod.jobs()[index]
    fn(out)
    return f"{module}: {name}"


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = argv[1]
    wanted = argv[2:] or MODULES
    tasks = []
    for module in wanted:
        if module not in MODULES:
            print(f"build.py: unknown group '{module}'", file=sys.stderr)
            return 2
        mod = __import__(module)
        tasks += [(module, i, out) for i in range(len(mod.jobs()))]
    start = time.time()
    try:
        with ProcessPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            for done in pool.map(_run, tasks):
                pass
    except Exception as e:  # a bad source names its file and line
        print(f"art: {e}", file=sys.stderr)
        return 1
    print(f"art: {len(tasks)} jobs in {time.time() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
