#pragma once

#include "engine/platform/Runtime.h"

namespace pelmora {

/// Brings the game's services up in order and shows the first screen; saves what is due when the players leave.
class GameApplication : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace pelmora
