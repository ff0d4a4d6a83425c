"""A point: two bright glasses, a third apart."""

from bake.synth import bell, note, run

SOUND = run(0.07, [0.8 * bell(0.2, note("C6")), bell(0.45, note("E6"))])
