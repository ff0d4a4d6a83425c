"""A burst or a near miss: a snap, and the air runs out."""

from bake.synth import hiss, mix, tone

SOUND = mix(hiss(0.12, [2800, 1200], fade=38), 0.8 * tone(0.2, [820, 460, 330], fade=28))
