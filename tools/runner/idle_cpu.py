#!/usr/bin/env python3
"""Measures the CPU the game uses while it waits at the title.

Run under an X server, e.g.:
  xvfb-run -a -s "-screen 0 1024x768x24" python3 tools/runner/idle_cpu.py --game-dir build/game

Makes a copy of the runtime folder, lets the headless runner go through the
setup (middle speed class, the bitmap font) so that the game starts at the
title, starts the real game there, waits until the title has settled and
reports the share of one core it used over the next --seconds (default 10),
from the process's user and system time in /proc.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SETTINGS = {"speed", "speed.", "fontcfg.txt", "savelist", "savelist.", "save1", "save2", "save3",
            "save1.", "save2.", "save3.", ".lorvendale.lock"}


def cpu_seconds(stat_path):
    with open(stat_path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def per_thread(pid):
    """CPU seconds by thread name: the game's own loop is the thread named like the program."""
    out = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                name = f.read().strip()
            out[name] = out.get(name, 0) + cpu_seconds("/proc/%d/task/%s/stat" % (pid, tid))
        except OSError:
            pass
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--settle", type=float, default=5, help="seconds to let the title settle first")
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="lv-idle-")
    folder = os.path.join(work, "game")
    shutil.copytree(args.game_dir, folder, ignore=lambda _d, names: [n for n in names if n.lower() in SETTINGS])
    setup = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--script", "-"],
                           input="tick 1\npress Down\npress Return\npress Return\ntick 10\n", text=True,
                           capture_output=True)
    if setup.returncode != 0:
        sys.exit("the runner could not go through the setup: " + setup.stderr)

    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    game = subprocess.Popen([os.path.join(folder, "lorvendale")], env=env)
    try:
        time.sleep(args.settle)
        if game.poll() is not None:
            sys.exit("the game ended early with status %d" % game.returncode)
        stat = "/proc/%d/stat" % game.pid
        start_cpu, start_threads, start = cpu_seconds(stat), per_thread(game.pid), time.monotonic()
        time.sleep(args.seconds)
        used, elapsed = cpu_seconds(stat) - start_cpu, time.monotonic() - start
        threads = per_thread(game.pid)
        print("idle at the title: %.2f %% of one core (%.3f s CPU in %.1f s)" % (100 * used / elapsed, used, elapsed))
        for name in sorted(threads, key=lambda n: -(threads[n] - start_threads.get(n, 0))):
            share = threads[name] - start_threads.get(name, 0)
            if share > 0:
                print("  thread %-16s %.2f %%" % (name, 100 * share / elapsed))
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=20)
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
