"""The count-down's beep."""

from bake.synth import HOLLOW, mix, note, tone

SOUND = mix(tone(0.2, note("G5"), HOLLOW, fade=14), 0.3 * tone(0.2, note("G4"), fade=14))
