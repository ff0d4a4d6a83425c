"""python3 -m bake BUILD_FOLDER: brings BUILD_FOLDER/resources up to date."""

import sys
from pathlib import Path

from . import copies, fonts, jobs, pictures, sounds

BAKERS = (sounds, pictures, fonts, copies)


def main(build: Path) -> int:
    cache = build / "bake-cache"
    cache.mkdir(parents=True, exist_ok=True)
    try:
        work = [job for baker in BAKERS for job in baker.jobs(cache)]
        failures = jobs.run(work, build / "resources", cache / "ledger.json")
    except jobs.BakeError as error:
        failures = [str(error)]
    for failure in failures:
        print(f"cannot bake {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])) if len(sys.argv) == 2 else __doc__)
