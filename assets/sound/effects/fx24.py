"""The referee's whistle: one short blast, one long."""

from bake.synth import flutter, hiss, mix, run, tone

SOUND = run(0.14, [flutter(mix(tone(seconds, [1750, 1900, 1900, 1860], fade=5, vibrato=(36, 0.6)),
                           0.15 * hiss(seconds, 1900, fade=5, focus=6)), 36)
                   for seconds in (0.09, 0.3)])
