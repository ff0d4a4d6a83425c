#pragma once

#include "shell/BaseLayer.h"

namespace pelmora {

/// Counts 3, 2, 1, 0 for both players, signals the start and removes itself.
class ReadyLayer final : public BaseLayer {
public:
    static Ref<ReadyLayer> create() { return make<ReadyLayer>(); }
    ReadyLayer();

private:
    void showNumber();
    void countdownAction(BallType side);
    void finishedAction();

    int number_ = 3;
};

}  // namespace pelmora
