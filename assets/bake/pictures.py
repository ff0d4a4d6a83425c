"""Bakes assets/art/: SVG into sprite sheets and single pictures, property lists into property lists.

Every SVG in art/<Folder>/ is one picture, or several (see variants.py). Its root element may say:

    data-name="Mokli_{Side}_{n}.png"   the name that the game asks for; otherwise the file's own, as .png
    data-sheet="ChooseGameImages2"     the sheet that holds it; otherwise <Folder>Images
    data-file="TutorialImages"         a single file in that resource folder instead; "" is <Folder>Images
    data-density="2.5"                 pixels to the point, for a frame that the game shows enlarged

A picture may use whatever art/_kit.svg defines, and whatever the files named _*.svg beside it define.
"""

import functools
import io
import plistlib
import re
import struct
import zlib
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from . import variants
from .jobs import ASSETS, BakeError, Job, fingerprint, tool

ART = ASSETS / "art"
RESOLUTION_FOLDER = "PHONEHD"
SHEET_SUFFIX = "-hd"
SHEET_WIDTHS = (256, 384, 512, 768, 1024, 1536, 2048)
MAX_SHEET_HEIGHT = 2048  # the largest texture that every ES 2 phone takes
TRIM_BELOW = 0.75  # of a frame's area
PADDING = 2  # around each frame, filled with its edge pixels so that filtering reads no neighbour

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


@dataclass
class Picture:
    source: Path
    name: str
    sheet: str | None
    folder: str | None
    density: float
    svg: bytes

    def render(self, cache: Path) -> Image.Image:
        cached = cache / f"{fingerprint(self.svg)}.png"
        try:
            data = cached.read_bytes() if cached.exists() else tool("rsvg-convert", "-z", self.density, stdin=self.svg)
        except RuntimeError as error:
            raise BakeError(self.source, error) from error
        image = Image.open(io.BytesIO(data)).convert("RGBA")
        if not cached.exists():
            cached.write_bytes(data)
        return image


def jobs(cache: Path) -> list[Job]:
    result = [job for source in sorted(ART.glob("*/*.plist")) for job in _property_list_jobs(source)]
    sheets = defaultdict(list)
    for picture in pictures():
        if picture.sheet:
            sheets[picture.sheet].append(picture)
        else:
            result.append(Job(picture.source, [f"Images/{picture.folder}/{RESOLUTION_FOLDER}/{picture.name}"],
                              fingerprint(Path(__file__), picture.svg),
                              functools.partial(_make_file, picture, cache)))
    for sheet, frames in sheets.items():
        stem = f"Images/{sheet}/{RESOLUTION_FOLDER}/{sheet}{SHEET_SUFFIX}"
        result.append(Job(frames[0].source.parent, [f"{stem}.png", f"{stem}.plist"],
                          fingerprint(Path(__file__), *(part for frame in frames for part in (frame.name, frame.svg))),
                          functools.partial(_make_sheet, frames, cache)))
    return result


def pictures(folder: str = "*") -> list[Picture]:
    result = []
    for source in sorted(ART.glob(f"{folder}/[!_]*.svg")):
        own = f"{source.parent.name}Images"
        for root in _read(source):
            single = root.get("data-file")
            result.append(Picture(source, root.get("data-name", f"{source.stem}.png"),
                                  sheet=root.get("data-sheet", own) if single is None else None,
                                  folder=single or own, density=float(root.get("data-density", 1)),
                                  svg=_self_contained(root, source)))
    return result


def write_png(image: Image.Image, path: Path):
    """Saves without row filters, which more than halves the time that the game takes to decode it."""
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels, stride = image.convert("RGBA").tobytes(), image.width * 4
    rows = b"".join(b"\0" + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", *image.size, 8, 6, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pack(sizes: dict) -> tuple[tuple[int, int], dict]:
    """Lays padded boxes out in shelves: the size of the smallest such sheet, and each box's corner in it."""
    layouts = []
    for width in SHEET_WIDTHS:
        corners, x, y, right, bottom = {}, 0, 0, 0, 0
        for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
            if x + w + 2 * PADDING > width:
                x, y = 0, bottom
            corners[key] = (x + PADDING, y + PADDING)
            x += w + 2 * PADDING
            right, bottom = max(right, x), max(bottom, y + h + 2 * PADDING)
        if right <= width and bottom <= MAX_SHEET_HEIGHT:
            layouts.append(((right, bottom), corners))
    if not layouts:
        raise ValueError("its pictures do not fit on one sheet")
    return min(layouts, key=lambda layout: layout[0][0] * layout[0][1])


def _read(source: Path) -> list[ElementTree.Element]:
    try:
        return variants.expand(ElementTree.parse(source).getroot())
    except Exception as error:
        raise BakeError(source, error) from error


@functools.cache
def _definitions(library: Path) -> dict[str, ElementTree.Element]:
    return {element.get("id"): element for root in _read(library) for defs in root for element in defs}


def _self_contained(root: ElementTree.Element, source: Path) -> bytes:
    """The picture with just the shared definitions that it uses, so that only those can make it stale."""
    available = {}
    for library in (ART / "_kit.svg", *sorted(source.parent.glob("_*.svg"))):
        available |= _definitions(library)
    defs = ElementTree.Element("defs")
    known, pending = set(), [root]
    while pending:
        elements = list(pending.pop().iter())
        known |= {element.get("id") for element in elements}
        for value in (value for element in elements for value in element.items()):
            reference = re.match(r"#(.+)" if value[0] == "href" else r"url\(#(.+?)\)", value[1])
            if not reference or reference[1] in known:
                continue
            if reference[1] not in available:
                raise BakeError(source, f"nothing defines #{reference[1]}")
            known.add(reference[1])
            defs.append(available[reference[1]])
            pending.append(available[reference[1]])
    root.insert(0, defs)
    return ElementTree.tostring(root)


def _make_file(picture: Picture, cache: Path, path: Path):
    image = picture.render(cache)
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=93, subsampling=0)
    else:
        write_png(image, path)


def _ink(image: Image.Image) -> tuple[int, int, int, int]:
    """The part of a frame that its sheet stores: left, top, right, bottom.

    A wide clear margin is left out, since it costs memory and time to load. Pictures that nearly fill their box stay
    whole: soft bodies and bars stretch theirs, and need all of it.
    """
    whole = (0, 0, *image.size)
    left, top, right, bottom = image.getchannel("A").getbbox() or whole
    ink = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))
    return ink if (ink[2] - ink[0]) * (ink[3] - ink[1]) < TRIM_BELOW * image.width * image.height else whole


def _make_sheet(frames: list[Picture], cache: Path, image_path: Path, list_path: Path):
    stored, entries = {}, {}
    for frame in frames:
        if frame.name in stored:
            raise BakeError(frame.source, f"its sheet already has a {frame.name}")
        image = frame.render(cache)
        ink = _ink(image)
        stored[frame.name] = image.crop(ink)
        entries[frame.name] = {"size": list(image.size), "offset": list(ink[:2]), "density": frame.density}
    size, corners = pack({name: image.size for name, image in stored.items()})
    sheet = Image.new("RGBA", size)
    for name, (x, y) in corners.items():
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(stored[name], (x + dx, y + dy))
        entries[name] |= {"corner": [x, y], "stored": list(stored[name].size)}
    write_png(sheet, image_path)
    list_path.write_bytes(plistlib.dumps({"texture": image_path.name, "frames": entries}))


def _property_list_jobs(source: Path) -> list[Job]:
    def make(text: bytes, path: Path):
        path.write_bytes(plistlib.dumps(plistlib.loads(text, fmt=plistlib.FMT_XML)))

    named = ((root.get("data-name", source.name), ElementTree.tostring(root)) for root in _read(source))
    return [Job(source, [f"Images/{source.parent.name}Images/{name}"], fingerprint(text), functools.partial(make, text))
            for name, text in named]
