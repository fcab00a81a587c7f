#!/usr/bin/env python3
"""The first start, played by the headless runner on a copy of the runtime
folder without settings: the setup screens, the files they leave, the title
and its file list; then a second start that goes straight to the title, and
a start with only the speed file lost that keeps the saved games.

usage: first_start_test.py GAME_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

# As the game names them; on disk "Speed." may have kept its full stop or not.
SETTINGS = ["Speed.", "fontcfg.txt", "Savelist.", "Save1", "Save2", "Save3"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(folder, script):
    path = os.path.join(folder, "test.lvs")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)
    r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder,
                        "--script", path], capture_output=True, text=True, timeout=120)
    os.remove(path)
    if r.returncode != 0:
        fail("the runner stopped (%d): %s%s" % (r.returncode, r.stdout, r.stderr))


def on_disk(folder, name):
    for entry in os.listdir(folder):
        if entry.lower() in (name.lower(), name.lower().rstrip(".")):
            return os.path.join(folder, entry)
    fail(name + " was not written")


def is_setting(entry):
    return any(entry.lower() in (n.lower(), n.lower().rstrip(".")) for n in SETTINGS)


def read(folder, name):
    with open(on_disk(folder, name), "rb") as f:
        return f.read()


def main():
    game_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "game")
        shutil.copytree(game_dir, folder, ignore=lambda _d, names: [n for n in names if is_setting(n)])

        # Speed class 1 ("500MHz～1．5GHz"), then the bitmap font.
        run(folder, """tick 1
expect gameMode == 3
expect menuScreen == 12
press Down
expect setupCursor == 1
press Return
expect menuScreen == 23
press Return
expect gameMode == 4
expect sceneNo == 1
expect speedClass == 1
until sceneStep == 4
press Left
until menuScreen == 5
until gameMode == 3
expect fileCursor == 0
press Down
press Down
press Down
press Down
expect fileCursor == 3
press Shift
expect menuScreen == 5
sounds %s
""" % os.path.join(work, "sounds.jsonl"))

        if read(folder, "Speed.") != b" !\r\n":
            fail("Speed holds %r, not a blank, \"!\" and CR LF" % read(folder, "Speed."))
        font = read(folder, "fontcfg.txt").split(b"\r\n")
        if len(font) != 8 or font[2].strip() != b"0" or font[4].strip() != b"0":
            fail("fontcfg.txt is %r" % font)
        save_list = read(folder, "Savelist.").split(b"\r\n")
        if save_list[1:7] != [b"*V"] * 6:
            fail("the save list does not mark three empty slots: %r" % save_list)
        for name in ["Save1", "Save2", "Save3"]:
            if read(folder, name) != b"":
                fail(name + " is not an empty file")
        with open(os.path.join(work, "sounds.jsonl"), encoding="utf-8") as f:
            effects = [line.split('"args":["se\\\\')[1].split('"')[0]
                       for line in f if '"effectPlay"' in line]
        # The setup's move, the title's key, three file moves and a refusal.
        if effects != ["select.wav"] * 5 + ["Buzzer.wav"]:
            fail("the effects played were %r" % effects)

        # The next start finds its settings and shows the title.
        with open(on_disk(folder, "Save2"), "wb") as f:
            f.write(b"a saved game\r\n")
        run(folder, "tick 1\nexpect gameMode == 4\nexpect sceneNo == 1\nexpect speedClass == 1\n")

        # With the speed file lost the setup runs again and keeps the saves.
        save_list_bytes = read(folder, "Savelist.")
        os.remove(on_disk(folder, "Speed."))
        run(folder, "tick 1\nexpect menuScreen == 12\npress Down\npress Down\npress Return\n"
                    "press Down\npress Down\npress Return\nexpect gameMode == 4\n")
        if read(folder, "Speed.") != b' "\r\n':
            fail("Speed holds %r after choosing class 2" % read(folder, "Speed."))
        if read(folder, "fontcfg.txt").split(b"\r\n")[2].strip() != b"2":
            fail("the Mincho font was not written")
        if read(folder, "Savelist.") != save_list_bytes or read(folder, "Save2") != b"a saved game\r\n":
            fail("the setup changed the saved games")
    print("ok")


if __name__ == "__main__":
    main()
