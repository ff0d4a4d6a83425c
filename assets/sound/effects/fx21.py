"""A shove: a rubbery heave."""

from bake.synth import REEDY, hiss, mix, tone

SOUND = mix(tone(0.16, [170, 300, 210], REEDY, fade=22), 0.4 * hiss(0.13, [450, 1300], fade=20))
