#pragma once

#include "Tools/MokliHelper.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/Menu.h"
#include "shell/BaseLayer.h"

namespace pelmora {

/// The loading screen: a game's tutorial between two bars, and then a toggle for each player to say they are ready.
/// It starts GameData's current scene type.
class PrestrainLayer final : public BaseLayer {
public:
    static Ref<PrestrainLayer> create(SceneType scene) { return make<PrestrainLayer>(scene); }
    explicit PrestrainLayer(SceneType scene);

private:
    struct Edge {
        Ref<Sprite> frame;
        Ref<ProgressBar> bar;
        bool ready = false;
    };

    void showLoad(float tutorialHeight);
    void loadResource();
    void showReadyButton();
    void hideLoadingBar();
    static void moveItem(MenuToggle& toggle, float wait);
    void toggleReady(BallType side);
    void startGame();

    SpriteSheets sheets_{"PrestrainImages.plist"};
    PerSide<Edge> edges_;
};

}  // namespace pelmora
