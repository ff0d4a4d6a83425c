"""Off to a game: a slide whistle takes off and leaves a sparkle."""

from bake.synth import ROUND, after, bell, hiss, mix, note, run, tone

SOUND = mix(tone(0.3, [330, 480, 1050], ROUND, fade=4, vibrato=(18, 0.5)),
            0.2 * hiss(0.35, [600, 3500], fade=10),
            after(0.24, 0.8 * run(0.06, [bell(0.4, note(name)) for name in ("C6", "G6", "C7")])))
