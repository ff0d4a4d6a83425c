"""A grabbed mokli squeaks "wee?"."""

from bake.synth import voice

SOUND = voice(0.15, [620, 700, 1040], "uei", fade=8, vibrato=(24, 0.4))
