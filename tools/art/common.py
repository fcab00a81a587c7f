"""Where the sources are and where the game looks for its pictures."""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content", "art")


def game_path(out, name):
    """The game names pictures like "charact\\magic\\wnumber."; the runtime file
    is charact/magic/wnumber.png under the game folder."""
    rel = name.replace("\\", "/")
    if rel.endswith("."):
        rel = rel[:-1]
    return os.path.join(out, rel + ".png")


def save_pair(cv, out, name, mask_name, scale=2):
    cv.save(game_path(out, name), scale=scale, mask_path=game_path(out, mask_name))


def save(cv, out, name, scale=2):
    cv.save(game_path(out, name), scale=scale)


def source(*parts):
    return os.path.join(CONTENT, *parts)
