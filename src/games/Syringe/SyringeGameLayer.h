#pragma once

#include <map>

#include "games/Syringe/SpriteMokli.h"
#include "games/Syringe/Syringe.h"
#include "games/Syringe/VesselWall.h"
#include "games/common/ClockStrip.h"

namespace pelmora {

/// Red flings moklies out of a blood vessel through the gaps in its wall, and blue catches them with a syringe, for
/// thirty seconds or until one gets away.
class SyringeGameLayer final : public GameBaseLayer {
public:
    SyringeGameLayer() : GameBaseLayer(FallType::Vertical) {}

    bool init() override;
    void update(float seconds) override;

private:
    struct Mokli {
        Body body;
        Ref<SpriteMokli> picture;
    };

    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void refreshNewGame() override;

    void addCell();
    void createMokli();
    bool isCaught(const SpriteMokli& mokli) const;
    void drawIn(SpriteMokli& mokli);
    void gameOver();

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void putDown(TouchId finger);

    SpriteSheets sheets_{"SyringeImages.plist", "MokliImages.plist", "UIImages.plist"};
    World world_ = makeWorld();
    std::optional<VesselWall> wall_;
    std::vector<Mokli> moklies_;      // oldest first
    std::map<TouchId, Joint> grabs_;  // a joint goes empty with its mokli
    std::vector<Ref<Sprite>> cells_;
    Ref<Syringe> syringe_;
    Ref<ScoreLabel> scoreLabel_;
    Ref<ClockStrip> clock_;
    int score_ = 0;
    Listener touches_;
};

}  // namespace pelmora
