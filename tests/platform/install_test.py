#!/usr/bin/env python3
"""The installed game (run under Xvfb).

Installs the build into a temporary DESTDIR, checks the tree (the Debian
games layout, the desktop entry and the metainfo through their validators,
the icons, the manual page, no player files), makes it read-only and runs
the installed game from it as an unprivileged user with a temporary HOME:
the first start goes through the setup, the game is saved from the field's
menu, and the next start goes straight to the title and loads that save.
The settings and the save land in $XDG_DATA_HOME/lorvendale/ with the same
bytes the headless runner writes, and nothing is written inside the tree.
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_test import fail, pixels, differing, window_of, settled_shot  # noqa: E402

PREFIX = "/usr/local"
NOBODY = 65534


def tree_snapshot(root):
    found = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            found[path] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return found


def check_tree(stage):
    top = stage + PREFIX
    want = ["games/lorvendale", "share/games/lorvendale/font/word_t.", "share/games/lorvendale/lorvendale.png",
            "share/applications/lorvendale.desktop", "share/metainfo/lorvendale.metainfo.xml",
            "share/icons/hicolor/scalable/apps/lorvendale.svg", "share/man/man6/lorvendale.6",
            "share/doc/lorvendale/README.md", "share/doc/lorvendale/LICENSE"]
    want += ["share/icons/hicolor/%dx%d/apps/lorvendale.png" % (n, n) for n in (16, 32, 48, 64, 128, 256)]
    for rel in want:
        if not os.path.isfile(os.path.join(top, rel)):
            fail("the install lacks " + rel)
    for folder, _dirs, files in os.walk(os.path.join(top, "share/games/lorvendale")):
        for name in files:
            if name.lower() in ("speed.", "fontcfg.txt", "savelist.", "save1", "save2", "save3", ".lorvendale.lock",
                                "lorvendale", "lorvendale-headless"):
                fail("the installed data holds %s" % os.path.join(folder, name))
    r = subprocess.run(["desktop-file-validate", os.path.join(top, "share/applications/lorvendale.desktop")],
                       capture_output=True, text=True)
    if r.returncode != 0 or r.stdout.strip():
        fail("desktop-file-validate: " + r.stdout + r.stderr)
    r = subprocess.run(["appstreamcli", "validate", "--no-net", os.path.join(top, "share/metainfo/lorvendale.metainfo.xml")],
                       capture_output=True, text=True)
    if r.returncode != 0:
        fail("appstreamcli validate: " + r.stdout + r.stderr)
    r = subprocess.run(["man", "--warnings", "-l", "-Tutf8", os.path.join(top, "share/man/man6/lorvendale.6")],
                       capture_output=True, text=True, env=dict(os.environ, MANWIDTH="80"))
    if r.returncode != 0 or "LORVENDALE(6)" not in r.stdout or r.stderr.strip():
        fail("the manual page does not format cleanly: " + r.stderr)
    print("ok: the installed tree has the program, its files, the validated desktop files, icons and manual")


def main():
    build = sys.argv[sys.argv.index("--build-dir") + 1]
    runner = os.path.join(build, "game", "lorvendale-headless")
    work = tempfile.mkdtemp(prefix="lv-install-")
    os.chmod(work, 0o755)
    stage = os.path.join(work, "stage")
    r = subprocess.run(["cmake", "--install", build, "--prefix", PREFIX], capture_output=True, text=True,
                       env=dict(os.environ, DESTDIR=stage))
    if r.returncode != 0:
        fail("cmake --install failed: " + r.stdout + r.stderr)
    check_tree(stage)
    data = stage + PREFIX + "/share/games/lorvendale"
    program = stage + PREFIX + "/games/lorvendale"

    # Read-only for everyone, readable by all.
    for folder, dirs, files in os.walk(stage):
        for name in dirs + files:
            p = os.path.join(folder, name)
            mode = os.lstat(p).st_mode
            os.chmod(p, (mode | stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH) & ~0o222
                     | (0o111 if stat.S_ISDIR(mode) else 0))
    os.chmod(stage, 0o555)
    before = tree_snapshot(stage)

    home = os.path.join(work, "home")
    os.makedirs(home)
    as_user = []
    if os.getuid() == 0:  # as root: run the game as nobody
        as_user = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups", "--"]
        os.chown(home, NOBODY, NOBODY)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, SDL_AUDIODRIVER="dummy")
    if os.environ.get("XAUTHORITY"):  # the X cookie where the user can read it
        cookie = os.path.join(home, ".Xauthority")
        shutil.copy(os.environ["XAUTHORITY"], cookie)
        if as_user:
            os.chown(cookie, NOBODY, NOBODY)
        env["XAUTHORITY"] = cookie
    saves = os.path.join(home, ".local", "share", "lorvendale")

    runs = [0]

    def runner_shot(script, saves_from=None, keep=None):
        """The runner's picture after `script`, on a fresh save folder (a copy of `saves_from`)."""
        runs[0] += 1
        folder = keep or os.path.join(work, "runner%d" % runs[0])
        shutil.rmtree(folder, ignore_errors=True)
        if saves_from:
            shutil.copytree(saves_from, folder, ignore=shutil.ignore_patterns(".lorvendale.lock"))
        png = os.path.join(work, "runner%d.png" % runs[0])
        r = subprocess.run([runner, "--data-dir", data, "--save-dir", folder, "--script", "-"],
                           input=script + "shot %s\n" % png, capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            fail("the runner failed: " + r.stderr)
        if not keep:
            shutil.rmtree(folder)
        return pixels(png)

    def start_game():
        log = open(os.path.join(work, "game.log"), "a+")
        game = subprocess.Popen(as_user + [program], cwd="/", env=env, stdout=log, stderr=subprocess.STDOUT)
        wid = window_of(game)
        if not wid:
            log.seek(0)
            fail("the installed game showed no window: " + log.read())
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], timeout=10)
        return game, wid

    def key(k):
        subprocess.run(["xdotool", "key", "--window", "0", k], check=True, timeout=10)

    shot = os.path.join(work, "desktop.png")

    def wait_for(wid, want, what, timeout=60):
        end = time.time() + timeout
        while settled_shot(wid, shot) != want:
            if time.time() > end:
                fail("%s: the window does not show what the runner shows (%s)" % (what, shot))

    def walk(wid, script, keys, what, saves_from=None):
        """Each key once the window shows what the runner shows before it (a key
        pressed during a transition would be ignored); returns the script so far."""
        for k in keys:
            script += "press %s\ntick 300\n" % k
            want = runner_shot(script, saves_from)
            key(k)
            wait_for(wid, want, "%s, after %s" % (what, k))
        return script

    def stop(game):
        game.send_signal(signal.SIGTERM)
        if game.wait(timeout=20) != 0:
            fail("the installed game ended with status %d" % game.returncode)

    # First start: the setup, a new game, through the opening to the field, saved in slot 1.
    game, wid = start_game()
    script = walk(wid, "tick 1\n", ["Down", "Return", "Return", "Return", "Down", "Down", "Down", "Return",
                                    "Shift", "Return", "Return"], "the setup and a new game")
    setup_dir = os.path.join(work, "runner-setup")
    runner_shot(script, keep=setup_dir)
    for name in ("Speed.", "fontcfg.txt", "Savelist."):
        if not os.path.isfile(os.path.join(saves, name)):
            fail("the setup did not write %s in %s" % (name, saves))
        if open(os.path.join(saves, name), "rb").read() != open(os.path.join(setup_dir, name), "rb").read():
            fail("%s differs from the runner's" % name)
    script += "press Return\ntick 100\n" * 60 + "tick 400\n"
    field = runner_shot(script)
    end = time.time() + 120
    while settled_shot(wid, shot) != field:  # Enter on through the opening; on the field it does nothing here
        if time.time() > end:
            fail("the opening did not reach the field")
        key("Return")
        time.sleep(0.2)
    saved_list = open(os.path.join(saves, "Savelist."), "rb").read()
    walk(wid, script, ["Shift", "Down", "Down", "Down", "Down", "Return", "Return"], "saving from the menu")
    stop(game)
    if open(os.path.join(saves, "Savelist."), "rb").read() == saved_list or not os.path.getsize(os.path.join(saves, "Save1")):
        fail("the game was not saved in slot 1")
    print("ok: the installed game went through the setup and saved a game in " + saves)

    # Next start: straight to the title; its file list loads slot 1 as the runner does from the same files.
    saved = os.path.join(work, "saved")
    shutil.copytree(saves, saved, ignore=shutil.ignore_patterns(".lorvendale.lock"))
    title = runner_shot("tick 1\ntick 400\n", saved)
    game, wid = start_game()
    if differing(settled_shot(wid, shot), title):
        fail("the second start did not go straight to the title")
    walk(wid, "tick 1\ntick 400\n", ["Return", "Return"], "loading slot 1", saved)
    if settled_shot(wid, shot) == title:
        fail("loading slot 1 shows the title: the check would prove nothing")
    stop(game)
    print("ok: the next start goes straight to the title and loads the save")

    if tree_snapshot(stage) != before:
        fail("something was written inside the installed tree")
    if as_user and any(os.stat(os.path.join(f, n)).st_uid != NOBODY
                       for f, ds, fs in os.walk(saves) for n in ds + fs):
        fail("a file in the save folder does not belong to the player")
    print("ok: nothing was written inside the installed tree")
    subprocess.run(["chmod", "-R", "u+w", work])
    shutil.rmtree(work)
    print("ok")


if __name__ == "__main__":
    main()
