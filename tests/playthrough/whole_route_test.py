#!/usr/bin/env python3
"""Plays route/whole_route.lvs through the headless runner on a copy of the
runtime folder without its settings and saves, so that the setup, the title
and the name entry run as on a first start and the route's saves stay out of
the build.

usage: whole_route_test.py GAME_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

SETTINGS = ["speed", "speed.", "fontcfg.txt", "savelist", "savelist.", "save1", "save2", "save3"]


def main():
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "route", "whole_route.lvs")
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "game")
        shutil.copytree(sys.argv[1], folder, ignore=lambda _d, names: [n for n in names if n.lower() in SETTINGS])
        r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--seed", "1",
                            "--script", script], capture_output=True, text=True, timeout=240)
        if r.returncode != 0:
            print("FAIL: the runner stopped (%d): %s%s" % (r.returncode, r.stdout, r.stderr))
            sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
