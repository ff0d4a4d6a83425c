"""A mokli squeezes through a bottle's neck and plops out."""

from bake.synth import REEDY, after, bubble, flutter, mix, tone

SOUND = mix(0.6 * flutter(tone(0.22, [280, 370, 680], REEDY, fade=2, vibrato=(32, 0.8)), 42),
            after(0.21, 1.3 * bubble(0.11, 480)))
