"""Event pictures: SVG scenes rendered at 368 x 272 and doubled to 736 x 544."""
import os

import svg
from common import game_path, source


def _static(name):
    def build(out):
        with open(source("scenes", name + ".svg"), encoding="utf-8") as f:
            svg.render(f.read(), game_path(out, "graphic\\event\\" + name + "."))
    return build


def jobs():
    names = sorted(n[:-4] for n in os.listdir(source("scenes")) if n.endswith(".svg"))
    return [(n, _static(n)) for n in names]
