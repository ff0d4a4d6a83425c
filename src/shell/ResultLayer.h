#pragma once

#include "Tools/MokliHelper.h"
#include "shell/BaseLayer.h"

namespace pelmora {

enum class GameOverButton { Resume, Main };
using CorpGameOverButton = GameOverButton;

/// One player's side of a result: buttons that pop up, to go on or to leave. It is laid out as red sees it.
class ResultView : public Layer {
public:
    /// Only while the match has rounds left.
    void showResumeButton();
    void showMainButton();

protected:
    explicit ResultView(std::string resumePicture) : resumePicture_(std::move(resumePicture)) {}

    /// The notification that a button posts.
    virtual const char* signalOf(GameOverButton button) const = 0;

private:
    void createButton(std::string_view name, float x, GameOverButton kind);

    std::string resumePicture_;
    bool resumeShown_ = false;
};

/// What the two result overlays share: their ground, their views, and the step that a finished round gives a mission.
class ResultLayer : public BaseLayer {
protected:
    ResultLayer();

    void addView(BallType side, const Ref<ResultView>& view);

private:
    SpriteSheets sheets_{"GameOverImages.plist"};
};

}  // namespace pelmora
