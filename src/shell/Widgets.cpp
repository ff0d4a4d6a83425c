/*
 * Makes the shell's shared pieces: zero-padded score labels, the pair of pictures for a button,
 * and the bouncing entrance animation.
 */
#include "shell/Widgets.h"

#include "Tools/MokliHelper.h"
#include "engine/core/Log.h"

namespace pelmora {
namespace {

Ref<Font> scoreDigits(BallType side) {
    // The cell size is cut to whole pixels after scaling, and '0' is the first character in the
    // picture.
    return characterMap(fmt::format("UI_TotalScore_{}.png", numberOf(side)),
                        {std::trunc(98 * sizeScale()), std::trunc(127 * sizeScale())}, '0');
}

}  // namespace

ScoreLabel::ScoreLabel(BallType side, int score, int digits) : Label(scoreDigits(side), ""), digits_(digits) {
    setScore(score);
}

void ScoreLabel::setScore(int score) {
    // The inner braces take the width from digits_: with 2, a score of 7 gives "07", while 123
    // stays "123".
    setText(fmt::format("{:0{}}", score, digits_));
}

Looks buttonLooks(std::string_view name) {
    return {fmt::format("{}_0.png", name), fmt::format("{}_1.png", name)};
}

Action popIn(float seconds, Action atPeak) {
    // The swings around full size shrink from 1.2 to 0.8, 1.1 and 0.9. With the defaults the whole
    // takes 0.56 s; a longer atPeak holds the button at 1.2 for that time.
    return sequence(scaleTo(seconds, 1.2f), std::move(atPeak), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.1f),
                    scaleTo(0.08f, 0.9f), scaleTo(0.08f, 1));
}

}  // namespace pelmora
