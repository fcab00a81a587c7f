#!/usr/bin/env python3
"""A new game through the headless runner on a copy of the runtime folder:
the setup (speed class 1), the title, "スタート" on its file list, the name entry with one
character added and taken away again, and the whole opening, pressing Enter
at every line, until the hero walks on map 1. Then, with the hero made
strong, the scene of the first boss's room, its battle and the victory
scene after it, back to the field with the golden statue. The screenshots of the name
entry, one opening shot and the field go to the folder given as the second
argument, when there is one.

usage: new_game_test.py GAME_DIR [SHOT_DIR]
"""
import os
import shutil
import subprocess
import sys
import tempfile

SETTINGS = ["speed", "speed.", "fontcfg.txt", "savelist", "savelist.", "save1", "save2", "save3"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def script(shots):
    lines = """tick 1
press Down
press Return
press Return
expect sceneNo == 1
until sceneStep == 4
press Return
until menuScreen == 5
until gameMode == 3
press Down
press Down
press Down
expect fileCursor == 3
press Return
expect menuScreen == 16
expect heroName == "レン"
press Right
press Return
expect nameLength == 3
shot {shots}/name_entry.png
press Shift
press Left
expect heroName == "レン"
press Return
expect nameMode == 2
press Return
expect gameMode == 4
expect sceneNo == 2
expect gold == 128
""".format(shots=shots).splitlines()
    # 44 lines, each waited for. A key held down stays stored until a key
    # wait takes it, so holding Enter through a transition is not lost.
    for i in range(44):
        lines += ["press Return 30"]
        if i == 26:
            lines.append("shot {}/opening.png".format(shots))
    lines += ["until gameMode == 5 max 400",
              "expect mapNo == 1",
              "expect startIndex == 0",
              "expect memberName[0] == \"レン\"",
              "expect bgmFile == \"midi\\\\myhousen.mid\"",
              "tick 5",
              "shot {}/field.png".format(shots)]
    # 13面相's room: the scene's twelve lines, then the battle.
    lines += ["set level[0] 60", "set maxHp[0] 9999", "set hp[0] 9999", "set baseAttack[0] 999",
              "set agility[0] 999", "set sceneNo 5", "set sceneStep 1", "set gameMode 4"]
    lines += ["press Return 30"] * 12
    lines += ["until menuScreen == 15 max 2000", "expect battleNo == 1",
              "shot {}/battle.png".format(shots)]
    # Attack until he falls; then the victory's messages and scene 6.
    lines += ["press Right 2", "press Return 2", "press Return 2", "tick 60"] * 40
    for _ in range(3):
        lines += ["tick 3000"] + ["press Return 30"] * 12
    lines += ["until gameMode == 5 max 5000",
              "expect bossBeaten[0] == 1",
              "expect goldStatues == 1",
              "expect storyFlag[0] == 1",
              "expect startIndex == 2",
              "expect facing == 3"]
    return "\n".join(lines) + "\n"


def main():
    game_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        shots = sys.argv[2] if len(sys.argv) > 2 else work
        folder = os.path.join(work, "game")
        shutil.copytree(game_dir, folder, ignore=lambda _d, names: [n for n in names if n.lower() in SETTINGS])
        path = os.path.join(work, "new_game.lvs")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script(shots))
        r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder,
                            "--script", path], capture_output=True, text=True, timeout=240)
        if r.returncode != 0:
            fail("the runner stopped (%d): %s%s" % (r.returncode, r.stdout, r.stderr))
        for name in ["name_entry.png", "opening.png", "field.png", "battle.png"]:
            if os.path.getsize(os.path.join(shots, name)) < 1000:
                fail(name + " is nearly empty")
    print("ok")


if __name__ == "__main__":
    main()
