#pragma once

#include "menus/MatchScore.h"
#include "menus/MenuCorners.h"
#include "menus/NamePlates.h"
#include "menus/StartPrompt.h"
#include "menus/ads/AdsConfig.h"
#include "menus/drums/ChooseGameScroll.h"
#include "menus/drums/ChooseRoundScroll.h"

namespace pelmora {

class ChooseGameViewDelegate {
public:
    virtual void chooseGame(SceneType game) = 0;

protected:
    ~ChooseGameViewDelegate() = default;
};

/// Puts the menu together, and leads from the choice of a game to the choice of its rounds and back. The games run
/// through a glass tube under a lens; for the rounds, the players' two panels close over the tube.
class ChooseGameView final : public Layer,
                             public ChooseGameScrollDelegate,
                             public ChooseRoundScrollDelegate,
                             public ChooseGameBlobDelegate,
                             public AdsConfig {
public:
    explicit ChooseGameView(ChooseGameViewDelegate& delegate);

    void update(float seconds) override;

private:
    enum class Choice { Game, Rounds };

    void createTube();
    void createPanels();
    void createLens();
    void showMissionIndicationFinger();

    void selectedRow(SceneType entry) override;
    void scrolledToIndex(SceneType entry) override;
    void cgsTouchBegan(const Touch& touch) override { mirrorDrum_->touchBegan(touch); }
    void cgsTouchMoved(const Touch& touch) override;
    void cgsTouchEnded(const Touch& touch) override { mirrorDrum_->touchEnded(touch); }
    void cgsTouchCancelled(const Touch& touch) override { mirrorDrum_->touchCancelled(touch); }
    void triangleIsBeingTouched(BallType side) override;
    void trianglesWillBeUntouched() override;
    void selectedNumber(int rounds) override;
    void missionDialogWillShowUp(BallType side) override;

    void closeRedBlueBG() { changeTo(Choice::Rounds); }
    void openRedBlueBG() { changeTo(Choice::Game); }
    void changeTo(Choice choice);
    /// To none while the panels are moving.
    void listenFor(std::optional<Choice> choice);
    void touchEnded(const Touch& touch);
    void start(SceneType game);

    SpriteSheets sheets_{"ChooseGameImages1.plist", "ChooseGameImages2.plist", "ChooseGameImages3.plist"};
    ChooseGameViewDelegate& delegate_;

    Ref<ChooseGameScroll> mirrorDrum_;
    Ref<ChooseGameScroll> mainDrum_;
    Ref<ChooseRoundScroll> roundPicker_;
    Ref<Label> roundTitle_;
    Ref<NamePlates> names_;
    PerSide<Ref<Sprite>> arrows_;
    PerSide<Ref<Sprite>> panels_;
    PerSide<Ref<MatchScore>> scores_;
    Ref<StartPrompt> prompt_;
    Ref<Sprite> finger_;

    Choice choice_ = Choice::Game;
    SceneType chosenGame_ = SceneType::None;
    Listener wayBack_;
};

}  // namespace pelmora
