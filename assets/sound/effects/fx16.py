"""A parry or a spike: a clash of metal."""

from bake.synth import hiss, mix, tone

SOUND = mix(0.5 * hiss(0.03, 3600),
            *(level * tone(0.36, pitch, fade=46) for level, pitch in ((0.6, 740), (1, 1245), (0.6, 1870), (0.3, 2930))))
