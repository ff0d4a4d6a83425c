#pragma once

#include "engine/scene/Sprite.h"
#include "shell/BaseLayer.h"

namespace pelmora {

/// The first screen: the emblem fades in on white, and the intro follows.
class WelcomeLayer final : public BaseLayer {
public:
    WelcomeLayer();

    void enterGame();

private:
    Ref<Sprite> splash_;
};

}  // namespace pelmora
