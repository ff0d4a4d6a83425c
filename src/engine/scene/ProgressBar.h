#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows the left part of a picture: none of it at 0 percent, all of it at 100.
class ProgressBar : public Sprite {
public:
    ProgressBar(Picture picture, float percent);

    float percent() const { return percent_; }
    /// Held within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    float percent_ = 0;
};

/// For a progress bar.
Action progress(float seconds, float fromPercent, float toPercent);

}  // namespace engine
