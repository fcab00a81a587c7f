#!/usr/bin/env python3
"""The real game in a window (run under Xvfb), driven with real key events.

Starts build/game's `lorvendale` in an empty copy of the runtime folder (no
settings, no saves), checks that a second start ends at once, presses keys
with xdotool and compares each settled screenshot with the headless runner's
`shot` of the same moment, and finally the files both leave behind.

With the setup screens in the game, the run goes from the setup screen
through both choices to the title and its file list. Before they exist it
checks what there is: start-up, a key, the picture and a clean exit.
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
SAVED_FILES = ["Speed.", "fontcfg.txt", "Savelist.", "Save1", "Save2", "Save3"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def fresh_copy(game_dir, into):
    def ignore(_folder, names):
        return [n for n in names if n.lower() in SETTINGS]
    shutil.copytree(game_dir, into, ignore=ignore, symlinks=True)


def headless(folder, script, work):
    path = os.path.join(work, "script.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder, "--script", path],
                       capture_output=True, text=True, timeout=120)
    return r.returncode, r.stderr


def runner_picture(game_dir, script, work, png=None):
    """The path of the runner's picture after `script`, played from a first start
    (the assets of `game_dir`, an empty save folder of its own)."""
    saves = tempfile.mkdtemp(prefix="saves-", dir=work)
    png = png or os.path.join(work, "runner.png")
    r = subprocess.run([os.path.join(game_dir, "lorvendale-headless"), "--data-dir", game_dir, "--save-dir", saves,
                        "--script", "-"], input=script + "shot %s\n" % png, capture_output=True, text=True,
                       timeout=300)
    shutil.rmtree(saves)
    if r.returncode != 0:
        fail("the runner failed: " + r.stderr)
    return png


def wait_for_picture(wid, want, path, what, view=None, timeout=60):
    """Waits until the window (or `view` of its screenshot at `path`) shows the pixels `want`."""
    end = time.time() + timeout
    while True:
        seen = settled_shot(wid, path)
        if (view(path) if view else seen) == want:
            return
        if time.time() > end:
            fail("%s: the window does not show what the runner shows (%s)" % (what, path))


def walk_keys(wid, game_dir, work, script, keys, what, view=None):
    """Presses each key once the window shows what the runner shows before it
    (a key pressed during a transition would be ignored); returns the script so far."""
    for key in keys:
        script += "press %s\ntick 300\n" % key
        want = pixels(runner_picture(game_dir, script, work))
        subprocess.run(["xdotool", "key", "--window", "0", key], check=True, timeout=10)
        wait_for_picture(wid, want, os.path.join(work, "walk.png"), "%s, after %s" % (what, key), view)
    return script


def pixels(png):
    return subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True, timeout=30,
                          check=True).stdout


def differing(a, b):
    if len(a) != len(b):
        return max(len(a), len(b)) // 3
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def window_of(process, timeout=20):
    pid = process.pid
    end = time.time() + timeout
    while time.time() < end and process.poll() is None:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, timeout=10)
        ids = r.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    return None


def settled_shot(wid, path, timeout=20):
    """A screenshot once two in a row, 300 ms apart, are the same."""
    last = None
    end = time.time() + timeout
    while time.time() < end:
        subprocess.run(["import", "-window", wid, path], check=True, timeout=30)
        now = pixels(path)
        if now == last:
            return now
        last = now
        time.sleep(0.3)
    fail("the window's picture did not settle within %d s" % timeout)


def close_game(game, log):
    """Ends the game as a window close does (SDL turns SIGTERM into one), shows what it said, checks status 0."""
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the game did not close on SIGTERM")
    log.seek(0)
    output = log.read()
    if output:
        print("the game said:\n" + output)
    if status != 0:
        fail("the game ended with status %d" % status)


def message_box(timeout=60, game=None):
    """The id of the game's message box (its title is "Lorvendale"), or None."""
    end = time.time() + timeout
    while time.time() < end and (game is None or game.poll() is None):
        # (SDL names the box in a way xdotool's --name search misses: ask each window.)
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ""],
                           capture_output=True, text=True, timeout=10)
        for wid in r.stdout.split():
            name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True, timeout=10)
            if name.stdout.strip() == "Lorvendale":
                return wid
        time.sleep(0.1)
    return None


def check_start_up_failure(desktop_dir, probe_dir, work, runner_error):
    """A game folder that lacks an asset: the game ends with a message naming it, showing nothing."""
    err = open(os.path.join(work, "failure.log"), "w+")
    game = subprocess.Popen([os.path.join(desktop_dir, "lorvendale")], cwd=work, stdout=subprocess.DEVNULL,
                            stderr=err, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    box = message_box(timeout=30, game=game)
    if box:  # the message is shown in a box too: close it as a player would
        subprocess.run(["xdotool", "windowfocus", "--sync", box], timeout=10)
        subprocess.run(["xdotool", "key", "--window", "0", "Return"], timeout=10)
    status = game.wait(timeout=30)
    err.seek(0)
    said = err.read()
    named = runner_error.split("start-up failed: ", 1)[-1].strip().replace(probe_dir, desktop_dir)
    if status != 1 or named not in said or not box:
        fail("the game did not stop with the runner's message %r in a box (status %d): %s" % (named, status, said))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game-dir", required=True)
    ap.add_argument("--keep", action="store_true", help="keep the work folder")
    args = ap.parse_args()

    work = tempfile.mkdtemp(prefix="lv-window-")
    desktop_dir = os.path.join(work, "desktop")
    headless_dir = os.path.join(work, "headless")
    fresh_copy(args.game_dir, desktop_dir)
    fresh_copy(args.game_dir, headless_dir)

    probe_dir = os.path.join(work, "probe")
    fresh_copy(args.game_dir, probe_dir)
    rc, err = headless(probe_dir, "tick 1\nexpect gameMode == 3\nexpect menuScreen == 12\n", work)
    if "start-up failed" in err:
        check_start_up_failure(desktop_dir, probe_dir, work, err)
        fail("the game cannot start from the runtime folder: " + err.strip())
    if rc != 0:
        fail("a first start did not open the setup's speed choice: " + err.strip())

    # (what the step does, keys pressed on the desktop, the same in the runner's words)
    steps = [
        ("the setup's speed choice", [], []),
        ("the cursor on the middle speed", ["Down"], ["press Down"]),
        ("the font choice", ["Return"], ["press Return"]),
        ("the title", ["Return"], ["press Return"]),
        ("the title's file list", ["Return"], ["press Return"]),
    ]


    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    log = open(os.path.join(work, "desktop.log"), "w+")
    game = subprocess.Popen([os.path.join(desktop_dir, "lorvendale")], cwd=work, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        wid = window_of(game)
        if not wid:
            fail("the game showed no window")
        name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True).stdout.strip()
        if name != "Ｌｏｒｖｅｎｄａｌｅ":
            fail("the window's caption is %r" % name)
        geometry = subprocess.run(["xdotool", "getwindowgeometry", wid], capture_output=True, text=True).stdout
        if "736x544" not in geometry:
            fail("the window is not 736x544: " + geometry)

        second = subprocess.run([os.path.join(desktop_dir, "lorvendale")], cwd=work, env=env,
                                capture_output=True, timeout=20)
        if second.returncode != 0 or game.poll() is not None:
            fail("a second start did not end quietly (status %d)" % second.returncode)

        subprocess.run(["xdotool", "windowfocus", wid], timeout=10)
        script = "tick 1\n"
        for n, (what, keys, words) in enumerate(steps):
            for key in keys:
                subprocess.run(["xdotool", "key", "--window", "0", key], check=True, timeout=10)
            desktop_png = os.path.join(work, "desktop%d.png" % n)
            seen = settled_shot(wid, desktop_png)
            script += "".join(w + "\n" for w in words) + "tick 400\n"
            headless_png = os.path.join(work, "headless%d.png" % n)
            rc, err = headless(headless_dir, script + "shot %s\n" % headless_png, work)
            if rc != 0:
                fail("the runner failed at %s: %s" % (what, err))
            wrong = differing(seen, pixels(headless_png))
            if wrong:
                fail("%s: the window differs from the runner's shot in %d pixels (%s, %s)"
                     % (what, wrong, desktop_png, headless_png))
            print("ok: %s matches the runner" % what)
        # The runner's last run replayed every step in a fresh copy: start it over.
        shutil.rmtree(headless_dir)
        fresh_copy(args.game_dir, headless_dir)
        rc, err = headless(headless_dir, script, work)
        if rc != 0:
            fail("the runner failed replaying the steps: " + err)
    finally:
        close_game(game, log)

    for name in SAVED_FILES:
        d, h = os.path.join(desktop_dir, name), os.path.join(headless_dir, name)
        if not os.path.exists(d):
            fail("the game did not write " + name)
        if open(d, "rb").read() != open(h, "rb").read():
            fail("%s differs between the window and the runner" % name)
    if not open(os.path.join(desktop_dir, "Speed."), "rb").read().startswith(b" !"):
        fail("Speed does not hold the middle class (a blank and \"!\")")
    first = open(os.path.join(desktop_dir, "fontcfg.txt"), "rb").read().split(b"\r\n")[0]
    if first.decode("cp932") != "Ｌｏｒｖｅｎｄａｌｅ文字設定":
        fail("fontcfg.txt starts with %r" % first)
    print("ok: the settings and save files match the runner's")
    if not args.keep:
        shutil.rmtree(work)
    print("ok")


if __name__ == "__main__":
    main()
