#!/usr/bin/env python3
"""Both programs from the outside (run under Xvfb): --help, --version, an
unknown option, the desktop game with no display, and a map file that goes
missing during play: the game says which file (its real path) on stderr and
in a message box, and exits 1 without aborting.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import fail, fresh_copy, message_box, walk_keys, window_of  # noqa: E402


def run(cmd, env=None, timeout=30):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, env=env)


def check_command_lines(game_dir, env):
    for program in ("lorvendale", "lorvendale-headless"):
        path = os.path.join(game_dir, program)
        r = run([path, "--help"], env)
        if r.returncode != 0 or "usage: " + program not in r.stdout or "--save-dir" not in r.stdout:
            fail("%s --help: status %d, %r" % (program, r.returncode, r.stdout[:200]))
        r = run([path, "--version"], env)
        if r.returncode != 0 or not r.stdout.startswith(program + " ") or r.stdout.count("\n") != 1:
            fail("%s --version: status %d, %r" % (program, r.returncode, r.stdout))
        r = run([path, "--frobnicate"], env)
        if r.returncode != 2 or "unknown option --frobnicate" not in r.stderr or r.stdout:
            fail("%s --frobnicate: status %d, %r" % (program, r.returncode, r.stderr))
    r = run([os.path.join(game_dir, "lorvendale"), "--scale", "none"], env)
    if r.returncode != 2 or "--scale" not in r.stderr:
        fail("lorvendale --scale none: status %d, %r" % (r.returncode, r.stderr))
    usage = run([os.path.join(game_dir, "lorvendale"), "--help"], env).stdout
    for where in ("$XDG_DATA_HOME/lorvendale/", "lorvendale.ini", "$XDG_PICTURES_DIR/Lorvendale/"):
        if where not in usage:
            fail("--help does not say where files live (%s)" % where)
    print("ok: --help, --version and an unknown option, for both programs")


def check_no_display(game_dir, env):
    bare = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    r = run([os.path.join(game_dir, "lorvendale")], bare)
    if r.returncode != 1 or "no display" not in r.stderr:
        fail("without a display: status %d, %r" % (r.returncode, r.stderr))
    print("ok: with no display the game says so and exits 1")


def check_missing_map_in_play(game_dir, work, env):
    folder = os.path.join(work, "nomap")
    fresh_copy(game_dir, folder)
    missing = os.path.join(folder, "map", "data", "map1.")
    os.remove(missing)
    err = open(os.path.join(work, "nomap.log"), "w+")
    game = subprocess.Popen([os.path.join(folder, "lorvendale")], cwd=work, env=env, stdout=subprocess.DEVNULL,
                            stderr=err)
    try:
        wid = window_of(game)
        if not wid:
            fail("the game showed no window")
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], timeout=10)
        # The setup, the title's file list, "スタート", the name as it is, then
        # through the opening until the field wants map 1.
        walk_keys(wid, game_dir, work, "tick 1\n",
                  ["Down", "Return", "Return", "Return", "Down", "Down", "Down", "Return", "Shift", "Return", "Return"],
                  "the setup and a new game")
        box = None
        for key in ["Return"] * 150:
            subprocess.run(["xdotool", "key", "--window", "0", key], timeout=10)
            box = message_box(timeout=0.35, game=game)
            if box or game.poll() is not None:
                break
        if not box:
            fail("no message box came (the game %s)" % ("ended" if game.poll() is not None else "runs on"))
        subprocess.run(["xdotool", "windowfocus", "--sync", box], timeout=10)
        subprocess.run(["xdotool", "key", "--window", "0", "Return"], timeout=10)
        status = game.wait(timeout=20)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    err.seek(0)
    said = err.read()
    if status != 1 or missing not in said:
        fail("the game did not stop with status 1 naming %s (status %d): %s" % (missing, status, said))
    print("ok: a map file missing in play: status 1, a message box, and stderr names " + missing)


def main():
    game_dir = sys.argv[sys.argv.index("--game-dir") + 1]
    work = tempfile.mkdtemp(prefix="lv-programs-")
    env = dict(os.environ, HOME=os.path.join(work, "home"), SDL_AUDIODRIVER="dummy")
    for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "SDL_VIDEODRIVER"):
        env.pop(var, None)
    check_command_lines(game_dir, env)
    check_no_display(game_dir, env)
    check_missing_map_in_play(game_dir, work, env)
    shutil.rmtree(work)
    print("ok")


if __name__ == "__main__":
    main()
