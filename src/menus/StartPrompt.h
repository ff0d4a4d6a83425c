#pragma once

#include "engine/scene/Sprite.h"

namespace pelmora {

/// The bubble that tells players who have not swiped for a while what to do.
class StartPrompt final : public engine::Sprite {
public:
    StartPrompt();

    /// Hides it, and starts the wait anew.
    void putOff();

private:
    void showStartPrompt();
};

}  // namespace pelmora
