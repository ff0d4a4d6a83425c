"""Something appears: bubbles well up."""

from bake.synth import bubble, note, run

SOUND = run(0.04, [bubble(0.1, note(name)) for name in ("E4", "A4", "D5", "G5")])
