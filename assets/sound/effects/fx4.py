"""A pop, a hop or a wrong tap: one fat bubble."""

from bake.synth import ROUND, hiss, mix, tone

SOUND = mix(tone(0.13, [260, 560, 700, 620], ROUND, fade=28), 0.25 * hiss(0.02, 1600))
