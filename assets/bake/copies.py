"""Sources that the game reads as they are: configuration and shaders."""

import functools
import plistlib
from pathlib import Path

from .jobs import ASSETS, Job, fingerprint

FOLDERS = {"config": "ConfigFiles", "shaders": "Shaders"}


def jobs(_cache: Path) -> list[Job]:
    return [Job(source, [f"{target}/{source.name}"], fingerprint(source), functools.partial(_copy, source))
            for folder, target in FOLDERS.items() for source in sorted((ASSETS / folder).glob("*"))]


def _copy(source: Path, path: Path):
    data = source.read_bytes()
    if source.suffix == ".plist":
        plistlib.loads(data)  # a broken list should fail the build, not the launch
    path.write_bytes(data)
