#pragma once

#include "shell/ResultLayer.h"

namespace pelmora {

/// A player's mokli, cheering or beaten, over their result buttons.
class GameOverView final : public ResultView {
public:
    GameOverView(BallType side, bool won);

private:
    const char* signalOf(GameOverButton button) const override;
};

/// The result of a battle round. Making one scores the round, records it, and adds its dot to the match's board.
class GameOverLayer final : public ResultLayer {
public:
    explicit GameOverLayer(Winner winner);

private:
    void addBoard(int rounds);
};

}  // namespace pelmora
