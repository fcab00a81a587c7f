"""Battle backgrounds bg1..bg9: SVG at 368 x 272, doubled to the screen."""
import svg
from common import game_path, source


def _builder(n):
    def build(out):
        with open(source("bg", f"bg{n}.svg"), encoding="utf-8") as f:
            svg.render(f.read(), game_path(out, f"graphic\\bg\\bg{n}."))
    return build


def jobs():
    return [(f"bg{n}", _builder(n)) for n in range(1, 10)]
