"""A mokli sits down on a cushion, content."""

from bake.synth import ROUND, after, hiss, mix, note, run, tone, wood

SOUND = mix(tone(0.12, [330, 170], ROUND, fade=22), 0.25 * hiss(0.1, 700),
            after(0.08, 0.8 * run(0.07, [wood(0.2, note(name)) for name in ("G4", "D5")])))
