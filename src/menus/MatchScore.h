#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "menus/EventListenerDoubleTouchOneByOne.h"

namespace pelmora {

/// One player's points from all matches. It counts up from what the menu showed last, and a double tap wipes it.
class MatchScore final : public Node {
public:
    explicit MatchScore(BallType side);

    void fade(float seconds, bool shown);

private:
    void setupClearIndicator();
    void playScoreAnimation();
    void show(int score);
    void reset();

    BallType side_;
    Ref<Label> label_;
    Ref<Sprite> heading_;
    Ref<Sprite> clearIndicator_;
    EventListenerDoubleTouchOneByOne doubleTap_;
};

}  // namespace pelmora
