"""A splat, with droplets."""

from bake.synth import ROUND, after, bubble, flutter, hiss, mix, run, tone

SOUND = mix(flutter(hiss(0.24, [1900, 700, 380], focus=3), 45), 0.8 * tone(0.14, [300, 130], ROUND),
            after(0.09, 0.22 * run(0.055, [bubble(0.06, pitch) for pitch in (760, 520, 940)])))
