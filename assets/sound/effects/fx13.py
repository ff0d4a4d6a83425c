"""A shot from a cork gun."""

from bake.synth import HOLLOW, hiss, mix, tone

SOUND = mix(tone(0.17, [1500, 620, 340, 230], HOLLOW, fade=28), 0.5 * hiss(0.07, [2400, 900]))
