"""The shelf rumbles and its tubes chatter."""

from bake.synth import REEDY, bell, flutter, hiss, mix, run, tone

SOUND = mix(flutter(hiss(0.9, [200, 280, 220], fade=10), 15), 0.5 * flutter(tone(0.9, [95, 120], REEDY, fade=10), 15),
            0.13 * run(0.067, [bell(0.08, pitch) for pitch in (1480, 1760, 1320, 1660) * 3]))
