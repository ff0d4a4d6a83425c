"""A grabbed mokli giggles, in two falling squeaks."""

from bake.synth import run, voice

SOUND = run(0.085, [voice(0.07, [760, 900, 800], "ie"), voice(0.1, [660, 740, 560], "ea")])
