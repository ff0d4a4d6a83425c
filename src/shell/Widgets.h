#pragma once

#include "Tools/Types.h"
#include "engine/text/Label.h"
#include "engine/ui/Pressable.h"

/// Small pieces that the shell, the menus and the games all use.
namespace pelmora {

/// A number in a side's big score digits.
class ScoreLabel : public Label {
public:
    /// Shorter numbers are filled up with noughts to so many digits.
    explicit ScoreLabel(BallType side, int score = 0, int digits = 2);

    void setScore(int score);

private:
    int digits_;
};

/// The frames name + "_0.png" and, pressed, name + "_1.png".
Looks buttonLooks(std::string_view name);

/// Swells past full size in `seconds`, runs `atPeak`, and wobbles to rest.
Action popIn(float seconds = 0.2f, Action atPeak = delay(0));

}  // namespace pelmora
