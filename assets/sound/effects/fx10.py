"""Jelly bumps into something and wobbles."""

from bake.synth import ROUND, mix, tone, wood

SOUND = mix(tone(0.2, [380, 230, 250, 290], ROUND, fade=32, vibrato=(28, 1.6)), 0.35 * wood(0.05, 640))
