"""A punch with a soft glove."""

from bake.synth import REEDY, hiss, mix, tone

SOUND = mix(tone(0.2, [360, 150, 110, 90], REEDY, fade=34), 0.9 * hiss(0.11, [1700, 600], fade=34, focus=1))
