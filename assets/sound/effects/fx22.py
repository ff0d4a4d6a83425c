"""Hit by a germ: a zap, then "uh-oh"."""

from bake.synth import REEDY, after, mix, tone, voice

SOUND = mix(0.7 * tone(0.1, [1300, 400], REEDY, fade=16, vibrato=(70, 3)),
            after(0.09, voice(0.12, [560, 590], "aa")),
            after(0.25, voice(0.32, [470, 440, 350], "oou", fade=20, vibrato=(9, 0.6))))
