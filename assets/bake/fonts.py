"""Bakes the recipes in assets/fonts/ into white bitmap fonts, <name>.fnt and <name>.png.

A recipe is a list of "key = value" lines, lengths in pixels:

    typefaces = Quicksand, Noto Sans CJK SC   bold; a glyph comes from the first that has it
    size = 38
    line = 50                                 the height of a label
    baseline = 35                             from the top of the line
    thicken = 1                               optional: added all round each stroke
    advance = 115                             optional: every glyph is centred in a cell this wide
    characters = 0123456789                   the glyphs, or else
    names = EnName                            printable ASCII and this field of every game in GameInfo.plist

A .fnt is plain text: "font <picture> <line height>", then one line a glyph,
"<code point> <x> <y> <width> <height> <left offset> <offset from the line's top> <advance>".
"""

import configparser
import functools
import plistlib
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import pictures
from .jobs import ASSETS, Job, fingerprint, tool

CATALOGUE = ASSETS / "config" / "GameInfo.plist"
PRINTABLE_ASCII = "".join(map(chr, range(32, 127)))
NO_CHARACTER = "\uffff"  # in no typeface, so it draws as the sign for a missing glyph


@dataclass
class Glyph:
    ink: Image.Image
    left: int
    top: int
    advance: int


def jobs(_cache: Path) -> list[Job]:
    return [Job(source, [f"Fonts/bmfonts/{source.stem}{suffix}" for suffix in (".png", ".fnt")],
                fingerprint(Path(__file__), Path(pictures.__file__), source, CATALOGUE),
                functools.partial(_make, source))
            for source in sorted((ASSETS / "fonts").glob("*.font"))]


def _make(source: Path, image_path: Path, list_path: Path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read_string("[font]\n" + source.read_text(encoding="utf-8"))
    recipe = parser["font"]
    typefaces = [_typeface(family.strip(), int(recipe["size"])) for family in recipe["typefaces"].split(",")]
    glyphs = {character: _glyph(character, typefaces, recipe) for character in _characters(recipe)}

    size, corners = pictures.pack({character: glyph.ink.size for character, glyph in glyphs.items()})
    coverage = Image.new("L", size)
    lines = [f"font {image_path.name} {int(recipe['line'])}"]
    for character, glyph in glyphs.items():
        coverage.paste(glyph.ink, corners[character])
        numbers = (ord(character), *corners[character], *glyph.ink.size, glyph.left, glyph.top, glyph.advance)
        lines.append(" ".join(map(str, numbers)))
    sheet = Image.new("RGBA", size, "white")
    sheet.putalpha(coverage)
    pictures.write_png(sheet, image_path)
    list_path.write_text("\n".join(lines) + "\n")


def _characters(recipe: configparser.SectionProxy) -> list[str]:
    if "names" not in recipe:
        return sorted(set(recipe["characters"]))
    names = (game[recipe["names"]] for game in plistlib.loads(CATALOGUE.read_bytes()))
    return sorted(set(PRINTABLE_ASCII).union(*names))


def _typeface(family: str, size: int) -> ImageFont.FreeTypeFont:
    found, file, index = tool("fc-match", "-f", "%{family}\n%{file}\n%{index}", f"{family}:bold").decode().split("\n")
    if family not in found.split(","):  # fc-match always offers something
        raise ValueError(f"the typeface {family} is not installed")
    return ImageFont.truetype(file, size, int(index), layout_engine=ImageFont.Layout.BASIC)


def _glyph(character: str, typefaces: list[ImageFont.FreeTypeFont], recipe: configparser.SectionProxy) -> Glyph:
    thicken = recipe.getint("thicken", 0)
    for typeface in typefaces:
        glyph = _draw(character, typeface, thicken)
        if glyph != _draw(NO_CHARACTER, typeface, thicken):
            cell = recipe.getint("advance", glyph.advance)
            return Glyph(glyph.ink, glyph.left + (cell - glyph.advance) // 2, glyph.top + int(recipe["baseline"]), cell)
    raise ValueError(f"no glyph for {character!r} (U+{ord(character):04X}) in {recipe['typefaces']}")


def _draw(character: str, typeface: ImageFont.FreeTypeFont, thicken: int) -> Glyph:
    """The glyph with its offsets measured from the pen on the baseline."""
    left, top, right, bottom = typeface.getbbox(character, anchor="ls", stroke_width=thicken)
    ink = Image.new("L", (max(right - left, 1), max(bottom - top, 1)))
    ImageDraw.Draw(ink).text((-left, -top), character, 255, typeface, anchor="ls", stroke_width=thicken)
    return Glyph(ink, left, top, round(typeface.getlength(character)))
