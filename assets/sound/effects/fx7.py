"""The round is decided: a run up to a ringing chord."""

from bake.synth import REEDY, after, bell, mix, note, run, tone, wood

SOUND = mix(run(0.085, [wood(0.28, note(name)) for name in ("G4", "C5", "E5", "G5")]),
            after(0.36, 0.5 * run(0.018, [bell(0.95, note(name)) for name in ("E5", "G5", "C6", "E6")])),
            after(0.36, 0.35 * tone(0.7, note("C4"), REEDY, fade=32, vibrato=(6, 0.12))))
