#pragma once

#include "Tools/MokliHelper.h"
#include "engine/ui/Menu.h"
#include "shell/BaseLayer.h"

namespace pelmora {

/// A pause button for each player and, while the game is paused, a veil with buttons to go on or to leave. The veil
/// takes every finger that misses its buttons, so nothing under it hears a touch until the game goes on.
class PauseLayer final : public BaseLayer {
public:
    static Ref<PauseLayer> create() { return make<PauseLayer>(); }
    PauseLayer();

    void enablePauseButton() { showPauseMenu(true); }
    void disablePauseButton() { showPauseMenu(false); }
    /// Makes the buttons transparent, ready for fadeInPauseButton.
    void hidePauseButton() { pauseMenu_->setOpacity(0); }
    void fadeInPauseButton();
    /// Takes the veil down and lets the director run, without telling the game.
    void doResume();

private:
    void initPauseButton();
    void initResumeButton();
    void showPauseMenu(bool shown);
    void showVeil(bool shown);
    void onPause();
    void onResume();
    void onMain();

    SpriteSheets sheets_{"UIImages.plist"};
    Ref<Menu> pauseMenu_;
    Ref<ColorLayer> veil_;
    Listener veilTouches_;
    Ref<Menu> resumeMenu_;
};

}  // namespace pelmora
