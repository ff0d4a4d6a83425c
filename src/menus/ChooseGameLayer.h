#pragma once

#include "shell/BaseLayer.h"

namespace pelmora {

/// The game-selection menu.
class ChooseGameLayer final : public BaseLayer {
public:
    ChooseGameLayer() { setName("ChooseGame"); }
};

}  // namespace pelmora
