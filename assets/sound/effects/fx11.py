"""Red shouts "ya!", high and rising."""

from bake.synth import voice

SOUND = voice(0.17, [430, 600, 640, 560], "eaaa", fade=12)
