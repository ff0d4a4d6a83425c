"""A button clicks: down, and softly up."""

from bake.synth import ROUND, run, tone, wood

SOUND = run(0.04, [tone(0.06, [900, 620, 580], ROUND), 0.45 * wood(0.06, 1240)])
