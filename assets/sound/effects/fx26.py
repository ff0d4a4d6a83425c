"""Survived: a relieved "ya-hoo!" and a twinkle."""

from bake.synth import after, bell, mix, note, run, voice

SOUND = mix(voice(0.11, [500, 540], "ea"), after(0.13, voice(0.26, [700, 800, 780], "ouu", fade=16, vibrato=(10, 0.4))),
            after(0.22, 0.35 * run(0.07, [bell(0.35, note(name)) for name in ("D6", "G6")])))
