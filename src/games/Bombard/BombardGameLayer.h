#pragma once

#include "engine/physics/ShapeCache.h"
#include "games/Bombard/BombardCannon.h"
#include "games/common/OutrightWinLayer.h"
#include "games/common/Physics.h"

namespace pelmora {

/// Sixteen moklies drift in an arena between two cannons. A shell destroys whichever it meets, and the last colour left
/// wins.
class BombardGameLayer final : public OutrightWinLayer {
public:
    BombardGameLayer();

private:
    /// A destroyed mokli leaves its slot empty.
    struct Mokli {
        BallType colour = BallType::Neutral;
        Ref<Sprite> sprite;
        Body body;
    };

    void startGame() override;
    void quitGame() override;
    void deleteLastGame() override;
    void stopPlay() override;
    void update(float seconds) override;

    void createRing(float radius);
    Mokli createMokli(int index);
    void nudge();
    void hit(Mokli& mokli, BallType shooter);
    void addParticleEffectAt(const Mokli& mokli);
    void checkRemainingMoklies();

    static inline int nudgeFrame_ = 0;  // runs on from round to round and from match to match

    SpriteSheets sheets_{"BombardImages.plist", "MokliImages.plist"};
    ShapeCache shapes_{"BombardShapes.plist"};
    World world_ = makeWorld();
    Body ring_;
    std::array<Mokli, 16> moklies_;
    PerSide<Ref<BombardCannon>> cannons_;
};

}  // namespace pelmora
