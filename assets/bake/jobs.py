"""Runs baking jobs in parallel, skipping those whose inputs have not changed."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ASSETS = Path(__file__).resolve().parent.parent


class BakeError(Exception):
    """A source that cannot be baked. The message starts with its path."""

    def __init__(self, source: Path, reason):
        super().__init__(f"{source}: {reason}")


@dataclass
class Job:
    source: Path  # named when the job fails
    outputs: list[str]  # relative to the resource folder
    fingerprint: str  # changes whenever the outputs would
    make: Callable[..., None]  # called with the full path of each output


def fingerprint(*inputs: str | bytes | Path) -> str:
    """A digest of strings, bytes and the contents of files."""
    digest = hashlib.sha1()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item
        digest.update(data.encode() if isinstance(data, str) else data)
        digest.update(b"\0")
    return digest.hexdigest()


def tool(*command, stdin: bytes = b"") -> bytes:
    """Runs a program and gives what it wrote; its complaint becomes the exception."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def run(jobs: list[Job], resources: Path, ledger: Path) -> list[str]:
    """Brings the resource folder up to date and returns one message for each failed job."""
    _refuse_clashes(jobs)
    baked = json.loads(ledger.read_text()) if ledger.exists() else {}

    def attempt(job: Job) -> str | None:
        paths = [resources / name for name in job.outputs]
        if all(baked.get(name) == job.fingerprint and path.exists() for name, path in zip(job.outputs, paths)):
            return None
        for name, path in zip(job.outputs, paths):
            baked.pop(name, None)
            path.parent.mkdir(parents=True, exist_ok=True)
        try:
            job.make(*paths)
        except Exception as error:
            return str(error if isinstance(error, BakeError) else BakeError(job.source, error))
        baked.update(dict.fromkeys(job.outputs, job.fingerprint))
        return None

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = [message for message in pool.map(attempt, jobs) if message]

    for orphan in baked.keys() - {name for job in jobs for name in job.outputs}:
        (resources / orphan).unlink(missing_ok=True)
        del baked[orphan]
    ledger.write_text(json.dumps(baked, indent=0, sort_keys=True))
    return failures


def _refuse_clashes(jobs: list[Job]):
    # The game asks for files by their bare names, so a name must be unique across all folders.
    makers = {}
    for job in jobs:
        for name in (Path(output).name for output in job.outputs):
            if makers.setdefault(name, job) is not job:
                raise BakeError(job.source, f"{name} is also made from {makers[name].source}")
