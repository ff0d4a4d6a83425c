#pragma once

#include "games/Rope/RopeSwing.h"
#include "games/common/OutrightWinLayer.h"
#include "games/common/TargetScoreboard.h"

namespace pelmora {

/// Two moklies swing round one pivot, and a held finger reels one in. Who is first to collect twenty elixirs?
class RopeGameLayer final : public OutrightWinLayer {
public:
    RopeGameLayer();

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void refreshNewGame() override;
    void stopPlay() override { unscheduleUpdate(); }
    void update(float seconds) override;

    static BallType halfOf(const Touch& touch);
    void hold(const Touch& touch);
    void release(const Touch& touch);
    void createElixirs();
    void createElixir();
    void resetElixirPosition(Sprite& elixir) const;
    void checkIntersection(Sprite& elixir);
    void collect(BallType side);
    void removeElixir(Sprite& elixir);

    static inline int framesSinceSpawn_ = 0;  // runs on from round to round and from match to match

    SpriteSheets sheets_{"MokliImages.plist", "RopeImages.plist"};
    PerSide<Ref<RopeSwing>> swings_;
    PerSide<std::vector<TouchId>> fingers_;  // down in each half, each where it began; a half reels while it has any
    PerSide<Ref<RopeScoreboard>> boards_;
    std::vector<Ref<Sprite>> elixirs_;
    bool hitPending_ = false;  // nothing is collected while a collected elixir is still fading
    Listener touches_;
};

}  // namespace pelmora
