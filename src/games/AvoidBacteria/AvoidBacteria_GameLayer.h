/*
 * Declares the layer that owns both leads and the flying enemies, and that acts as the enemies'
 * delegate, so a hit or a disappearance comes straight back to it.
 */
#pragma once

#include "games/AvoidBacteria/AvoidBacteria_Enemy.h"

namespace pelmora {

/// Germs fly into both halves at a quickening beat. The first player whose mokli is hit loses.
class AvoidBacteria_GameLayer final : public GameBaseLayer, public AvoidBacteriaDelegate {
public:
    AvoidBacteria_GameLayer();

private:
    void setTouchDelegate() override;
    void removeTouchDelegate() override;
    void startGame() override;
    void quitGame() override { deleteLastGame(); }
    void deleteLastGame() override { discard(enemies_); }
    void refreshNewGame() override;

    void shootBullet();
    void removeEnemy(AvoidBacteria_Sprite& enemy) override;
    void gameOver(Winner winner) override;

    void touchBegan(std::span<const Touch> touches);
    void touchMoved(std::span<const Touch> touches);
    void touchEnded(std::span<const Touch> touches);
    void setTouch();
    void didBecomeActive();

    SpriteSheets sheets_{"MokliImages.plist", "HighStackImages.plist"};
    PerSide<Ref<AvoidBacteria_Lead>> leads_;
    PerSide<std::vector<TouchId>> fingers_;  // oldest first
    // Kept beside the scene's own children so that gameOver() can freeze them and deleteLastGame()
    // can discard them.
    std::vector<Ref<AvoidBacteria_Enemy>> enemies_;
    // Sets the wait before the next beat. refreshNewGame() must zero it, or a new round would
    // start at the last one's pace.
    int beats_ = 0;
    Listener touches_;
    Observer becameActive_ = observe("DidBecomeActive", [this] { didBecomeActive(); });
};

}  // namespace pelmora
