#pragma once

#include "engine/scene/Sprite.h"
#include "shell/ResultLayer.h"

namespace pelmora {

/// A player's cheering mokli over their result buttons.
class CorpGameOverView final : public ResultView {
public:
    explicit CorpGameOverView(BallType side);

private:
    const char* signalOf(CorpGameOverButton button) const override;
};

/// The result of a cooperative game: the shared score and the best one, on a disc that turns to each player in turn.
class CorpGameOverLayer final : public ResultLayer {
public:
    /// The best score is that of GameData's current scene type.
    explicit CorpGameOverLayer(int score);

    void update(float seconds) override;

private:
    void addBestRow(int best);

    Ref<Sprite> circle_;
    float elapsed_ = 0;
};

}  // namespace pelmora
