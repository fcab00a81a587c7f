"""What the performance tools share: a fresh copy of the runtime folder
without its settings and saves, and the recorded story route."""
import os
import shutil

SETTINGS = {"speed", "speed.", "fontcfg.txt", "savelist", "savelist.", "save1", "save2", "save3",
            "save1.", "save2.", "save3.", ".lorvendale.lock"}
ROUTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "playthrough", "route",
                     "whole_route.lvs")


def fresh_copy(game_dir, into):
    """Copies the runtime folder to `into`, leaving out settings and saves (a first start)."""
    shutil.copytree(game_dir, into, ignore=lambda _d, names: [n for n in names if n.lower() in SETTINGS])
    return into
