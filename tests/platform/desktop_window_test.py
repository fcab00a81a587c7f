#!/usr/bin/env python3
"""The game's window on a desktop (run under Xvfb with a 1600x1200 screen).

Starts the real game in a fresh copy of the runtime folder with a temporary
HOME and checks, against the headless runner's `shot` of the same moment:
the window opens centred at the largest whole scale that fits (2 here) and
shows the picture scaled up, with the game's icon; a resize keeps the picture whole-scaled and
centred with black bars; F11 and Alt+Enter switch fullscreen and back (the
preference is written); Z, Space, X and Escape act as Enter and Shift on
the title's file list; with the focus away no tick runs (a key sent then
waits), and with the focus back the game goes on with that key, once; F12
writes a PNG equal to the runner's picture; a second copy is turned away
and has the running window raised; --scale 1 opens the window at the
picture's size; with the preferences smooth = true and pause_on_focus_loss
= false, the picture fills the window's height and the game runs unfocused.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import (close_game, differing, fail, fresh_copy, pixels, runner_picture, settled_shot,
                         wait_for_picture, window_of)  # noqa: E402

W, H = 736, 544


def xdo(*args):
    return subprocess.run(["xdotool"] + list(args), capture_output=True, text=True, timeout=10).stdout.strip()


def geometry(wid):
    """(x, y, w, h) of the window."""
    out = xdo("getwindowgeometry", "--shell", wid)
    v = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])


def scaled(png, factor, out):
    subprocess.run(["convert", png, "-filter", "point", "-scale", "%d%%" % (100 * factor), out], check=True, timeout=30)
    return pixels(out)


def crop(png, x, y, w, h, out):
    subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", out], check=True, timeout=30)
    return pixels(out)


def window_picture(wid, path, timeout=20):
    """A settled screenshot of the window (its size may have just changed)."""
    end = time.time() + timeout
    while time.time() < end:
        seen = settled_shot(wid, path)
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True).stdout.split()
        if [int(s) for s in size] == list(geometry(wid)[2:]):
            return seen
    fail("the window's screenshot never had the window's size")


def main():
    game_dir = sys.argv[sys.argv.index("--game-dir") + 1]
    work = tempfile.mkdtemp(prefix="lv-desktop-")
    home = os.path.join(work, "home")
    pictures = os.path.join(home, "Pictures")
    os.makedirs(pictures)
    desktop_dir = os.path.join(work, "desktop")
    fresh_copy(game_dir, desktop_dir)
    env = dict(os.environ, HOME=home, XDG_PICTURES_DIR=pictures, SDL_AUDIODRIVER="dummy")
    for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME"):
        env.pop(var, None)
    ini = os.path.join(home, ".config", "lorvendale", "lorvendale.ini")

    script = "tick 1\n"
    shots = [0]

    def runner_shot(words):
        """The runner's picture after the steps so far and `words`."""
        nonlocal script
        script += "".join(w + "\n" for w in words) + "tick 400\n"
        shots[0] += 1
        return runner_picture(game_dir, script, work, os.path.join(work, "headless%d.png" % shots[0]))

    log = open(os.path.join(work, "desktop.log"), "w+")
    game = subprocess.Popen([os.path.join(desktop_dir, "lorvendale")], cwd=work, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        wid = window_of(game)
        if not wid:
            fail("the game showed no window")
        x, y, w, h = geometry(wid)
        if (w, h) != (2 * W, 2 * H) or (x, y) != ((1600 - 2 * W) // 2, (1200 - 2 * H) // 2):
            fail("the window is not centred at twice the size: %dx%d at %d,%d" % (w, h, x, y))
        xdo("windowfocus", "--sync", wid)
        png = runner_shot([])
        seen = window_picture(wid, os.path.join(work, "scaled.png"))
        wrong = differing(seen, scaled(png, 2, os.path.join(work, "headless-x2.png")))
        if wrong:
            fail("the window at twice the size differs from the runner's shot doubled in %d pixels" % wrong)
        print("ok: the window opens centred at scale 2 and shows the picture doubled")
        props = subprocess.run(["xprop", "-id", wid, "_NET_WM_ICON", "WM_CLASS"], capture_output=True, text=True,
                               timeout=10).stdout
        if "Icon (64 x 64)" not in props or '"lorvendale", "lorvendale"' not in props:
            fail("the window has no 64x64 icon or is not of the class the desktop entry names: " + props[:300])
        print("ok: the window has the game's icon and the desktop entry's class")

        # Resized to a size that is no whole multiple (and stays on the screen): scale 1, centred, black bars.
        xdo("windowsize", "--sync", wid, "1500", "1000")
        window_png = os.path.join(work, "resized.png")
        window_picture(wid, window_png)
        left, top = (1500 - W) // 2, (1000 - H) // 2
        if differing(crop(window_png, left, top, W, H, os.path.join(work, "inner.png")), pixels(png)):
            fail("after the resize the picture is not shown whole and centred (%s)" % window_png)
        for bar in [(0, 0, left, 1000), (left + W, 0, 1500 - left - W, 1000), (left, 0, W, top), (left, top + H, W, 1000 - top - H)]:
            if any(crop(window_png, *bar, out=os.path.join(work, "bar.png"))):
                fail("a bar around the picture is not black: %r" % (bar,))
        print("ok: a resize keeps the picture at a whole scale, centred between black bars")

        def inner(path):
            return crop(path, left, top, W, H, os.path.join(work, "inner.png"))

        def pressed(key, word, what):
            """Presses `key` and waits for the runner's picture after "press WORD"."""
            want = pixels(runner_shot(["press " + word]))
            xdo("key", "--window", "0", key)
            wait_for_picture(wid, want, window_png, what, view=inner)

        # The setup's speed choice is on the screen: go on to the title's file list.
        for key in ["Down", "Return", "Return"]:
            pressed(key, key, "the setup")
        # Z, Space, X and Escape on the title's file list.
        for key, word in [("z", "Return"), ("x", "Shift"), ("space", "Return"), ("KP_Down", "Down"),
                          ("KP_Up", "Up"), ("Down", "Down"), ("Escape", "Shift"), ("KP_Enter", "Return")]:
            pressed(key, word, "%s as %s" % (key, word))
        print("ok: Z and Space act as Enter, X and Escape as Shift, the keypad's arrows and Enter as the arrows and Enter")

        # Focus away: a key sent to the window waits; nothing moves until the focus comes back.
        before = window_picture(wid, window_png)
        root = xdo("search", "--maxdepth", "0", "--name", "").split()[0]
        xdo("windowfocus", "--sync", root)
        time.sleep(0.5)
        xdo("key", "--window", wid, "Down")
        time.sleep(1.5)
        if window_picture(wid, window_png) != before:
            fail("the game went on while its window had no focus")
        png = runner_shot(["press Down"])
        xdo("windowfocus", "--sync", wid)
        wait_for_picture(wid, pixels(png), window_png, "with the focus back, where one Down leaves the game",
                         view=inner, timeout=20)
        print("ok: without the focus no tick runs; with it the game goes on, the waiting key taken once")

        xdo("key", "--window", "0", "F12")
        folder = os.path.join(pictures, "Lorvendale")
        end = time.time() + 10
        while time.time() < end and not (os.path.isdir(folder) and any(n.endswith(".png") for n in os.listdir(folder))):
            time.sleep(0.1)
        names = os.listdir(folder) if os.path.isdir(folder) else []
        if len(names) != 1 or not names[0].startswith("Lorvendale_") or not names[0].endswith(".png"):
            fail("F12 did not write one screenshot in %s: %r" % (folder, names))
        if differing(pixels(os.path.join(folder, names[0])), pixels(png)):
            fail("the screenshot differs from the runner's picture")
        print("ok: F12 writes the picture, unscaled, as %s" % names[0])

        second = subprocess.run([os.path.join(desktop_dir, "lorvendale")], cwd=work, env=env,
                                capture_output=True, text=True, timeout=20)
        if second.returncode != 0 or "already running" not in second.stderr or game.poll() is not None:
            fail("a second start did not hand over (status %d): %s" % (second.returncode, second.stderr))
        end = time.time() + 5
        while time.time() < end and "raising this window" not in open(log.name).read():
            time.sleep(0.1)
        if "raising this window" not in open(log.name).read():
            fail("the running game was not asked to raise its window")
        print("ok: a second copy says the game is running, asks it to raise its window, and ends")

        # Last: under Xvfb, with no window manager to obey, SDL keeps its own idea of the size.
        if os.path.exists(ini):
            fail("the preferences were written though the player changed none: " + open(ini).read())
        for keys, want in [("F11", "true"), ("alt+Return", "false"), ("F4", "true"), ("F11", "false")]:
            xdo("key", "--window", "0", keys)
            end = time.time() + 5
            while time.time() < end and not (os.path.exists(ini) and ("fullscreen = " + want) in open(ini).read()):
                time.sleep(0.1)
            if not os.path.exists(ini) or ("fullscreen = " + want) not in open(ini).read():
                fail("%s did not switch fullscreen to %s" % (keys, want))
        print("ok: F11, Alt+Enter and F4 switch fullscreen and back, and the choice is kept")

    finally:
        close_game(game, log)

    # The command line's word over the preferences (which now say fullscreen = false at scale 0).
    game = subprocess.Popen([os.path.join(desktop_dir, "lorvendale"), "--scale", "1", "--window"], cwd=work, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        wid = window_of(game)
        if not wid or geometry(wid) != ((1600 - W) // 2, (1200 - H) // 2, W, H):
            fail("--scale 1 did not open a centred 736x544 window: %r" % (geometry(wid) if wid else None,))
    finally:
        close_game(game, log)
    print("ok: --scale 1 opens the window at the picture's own size")

    # Smooth scaling (a preference): a window of no whole multiple is filled edge to edge, aspect kept.
    # And with pausing turned off, the game goes on without the focus.
    with open(ini, "a") as f:
        f.write("smooth = true\n[game]\npause_on_focus_loss = false\n")  # the file's last section was [window]
    if "[window]" not in open(ini).read():
        fail("the preferences file has no [window] section: " + open(ini).read())
    game = subprocess.Popen([os.path.join(desktop_dir, "lorvendale"), "--scale", "1"], cwd=work, env=env,
                            stdout=log, stderr=subprocess.STDOUT)
    try:
        wid = window_of(game)
        if not wid:
            fail("the game showed no window")
        xdo("windowmove", "--sync", wid, "0", "0")  # so that the larger window stays on the screen
        xdo("windowsize", "--sync", wid, "1500", "1000")
        window_png = os.path.join(work, "smooth.png")
        window_picture(wid, window_png)
        side = (1500 - 1000 * W // H) // 2  # the bars left and right of a picture 1000 high
        if any(crop(window_png, 0, 0, side - 2, 1000, os.path.join(work, "bar.png"))):
            fail("smooth scaling: the bar left of the picture is not black")
        # Beyond where a whole-scaled picture would end, the smooth one goes on.
        if not any(crop(window_png, (1500 + W) // 2 + 20, 0, 1500 - side - 20 - (1500 + W) // 2, 1000,
                        os.path.join(work, "edge.png"))):
            fail("smooth scaling did not fill the window's height (%s)" % window_png)
        before = window_picture(wid, window_png)
        xdo("windowfocus", "--sync", xdo("search", "--maxdepth", "0", "--name", "").split()[0])
        xdo("key", "--window", wid, "Return")
        end = time.time() + 10
        while time.time() < end and window_picture(wid, window_png) == before:
            time.sleep(0.2)
        if window_picture(wid, window_png) == before:
            fail("with pause_on_focus_loss = false the game did not go on without the focus")
    finally:
        close_game(game, log)
    print("ok: with smooth scaling the picture fills the window's height, aspect kept; unpaused, the game runs unfocused")
    shutil.rmtree(work)
    print("ok")


if __name__ == "__main__":
    main()
