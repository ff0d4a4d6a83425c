"""The drum ticks past a game: a dry wooden notch."""

from bake.synth import hiss, mix, wood

SOUND = mix(wood(0.07, 1050), 0.5 * wood(0.09, 520), 0.2 * hiss(0.02, 2800))
