"""Squashed: a squelch, and a sinking groan."""

from bake.synth import REEDY, flutter, hiss, mix, tone

SOUND = mix(flutter(hiss(0.16, [1300, 350], fade=24, focus=3), 60),
            tone(0.45, [520, 330, 220, 140], REEDY, fade=24, vibrato=(14, 1.2)))
