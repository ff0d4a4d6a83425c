#pragma once

#include "Tools/Types.h"

namespace pelmora {

/// A layer that answers the back key by asking the host whether to end the game.
class BaseLayer : public Layer {
public:
    explicit BaseLayer(Size size = screenSize());

private:
    Listener backKey_;
};

}  // namespace pelmora
