"""Something is selected or picked up: two quick drops, rising."""

from bake.synth import bubble, note, run

SOUND = run(0.055, [0.7 * bubble(0.08, note("C5")), bubble(0.13, note("G5"))])
