"""Blue shouts "wo!", lower and falling."""

from bake.synth import voice

SOUND = voice(0.18, [340, 420, 370, 290], "uaoo", fade=12)
