#!/usr/bin/env python3
"""Services played by the headless runner on a copy of the runtime folder:
the first town's item shop entered from map 3, an item bought, the thanks
line on leaving and the hero back at the shop's door; a night at the hotel
of map 12; the boat from the beach house of map 23 to map 24.

usage: shop_visit_test.py GAME_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = """tick 1
press Return
press Return
tick 5
enter 3 2
until gameMode == 5
set gold 1000
press Up
until gameMode == 6
expect serviceNo == 1
until sceneStep == 4
press Return
until sceneStep == 6
press Return
until gameMode == 3
expect menuScreen == 13
press Return
expect menuScreen == 19
press Down
press Return
expect gold == 744
expect boughtFlag == 1
press Shift
expect menuScreen == 13
press Shift
expect serviceNo == 2
until sceneStep == 5
press Return
until gameMode == 5
expect mapNo == 3
expect startIndex == 2
expect facing == 2
enter 12 1
until gameMode == 5
set partySize 3
set gold 1000
set hp[0] 1
set maxHp[0] 50
press Up
until gameMode == 6
expect serviceNo == 9
until sceneStep == 4
press Return
until gameMode == 5 max 20000
expect gold == 616
expect hp[0] == 50
expect startIndex == 1
enter 23 1
until gameMode == 5
set warpCount 3
press Up
tick 20
press Up
until gameMode == 6
expect serviceNo == 14
until sceneStep == 4
press Return
until sceneStep == 6
press Return
until gameMode == 3
expect menuScreen == 10
press Down
press Return
until sceneStep == 4
press Return
until sceneStep == 6
press Return
until sceneStep == 11
press Return
until gameMode == 5
expect mapNo == 24
expect warpCount == 6
expect gold == 136
"""


def main():
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "game")
        shutil.copytree(sys.argv[1], folder)
        path = os.path.join(work, "shop.lvs")
        with open(path, "w", encoding="utf-8") as f:
            f.write(SCRIPT)
        r = subprocess.run([os.path.join(folder, "lorvendale-headless"), "--game-dir", folder,
                            "--script", path], capture_output=True, text=True, timeout=120)
        if r.returncode != 0:
            print("FAIL: the runner stopped (%d): %s%s" % (r.returncode, r.stdout, r.stderr))
            sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
