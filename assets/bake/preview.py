"""python3 -m bake.preview OUT.png PATTERN...: lays pictures out side by side, with their names and sizes.

A pattern is an art folder (HighStack) or a picture's name with wildcards ('ChooseGame_*.png').
"""

import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

from . import pictures

WIDTH, GAP, CAPTION, TALLEST = 1600, 12, 14, 640


def main(out: Path, patterns: list[str]):
    chosen = [picture for picture in pictures.pictures()
              if any(picture.source.parent.name == pattern or fnmatch(picture.name, pattern) for pattern in patterns)]
    with tempfile.TemporaryDirectory() as cache, ThreadPoolExecutor() as pool:
        images = list(pool.map(lambda picture: picture.render(Path(cache)), chosen))
    placed, x, y, bottom = [], GAP, GAP, GAP
    for picture, image in sorted(zip(chosen, images), key=lambda pair: pair[1].height):
        caption = f"{picture.name} {image.width}x{image.height}"
        image.thumbnail((WIDTH - 2 * GAP, TALLEST))
        width = max(image.width, 6 * len(caption))
        if x + width > WIDTH:
            x, y = GAP, bottom
        placed.append((caption, image, x, y))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + image.height + GAP)
    board = Image.new("RGBA", (WIDTH, bottom), "#d5e8f6")
    pen = ImageDraw.Draw(board)
    for caption, image, x, y in placed:
        pen.text((x, y), caption, fill="#1d3557")
        pen.rectangle((x - 1, y + CAPTION - 1, x + image.width, y + CAPTION + image.height), outline="#b9d0e2")
        board.alpha_composite(image, (x, y + CAPTION))
    board.save(out)


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), sys.argv[2:]) if len(sys.argv) > 2 else __doc__)
