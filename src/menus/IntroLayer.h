#pragma once

#include "Tools/MokliHelper.h"
#include "engine/scene/Sprite.h"
#include "shell/BaseLayer.h"

namespace pelmora {

/// The title screen, with a bar that fills before the menu opens. The game restarts here after a change of language.
class IntroLayer final : public BaseLayer {
public:
    bool init() override;

private:
    static Ref<Sprite> spriteTitle();
    void gotoMenuLayer();
    static void enterChooseGameLayer();

    SpriteSheets sheets_{"IntroImages.plist"};
    std::optional<SpriteSheets> menuSheets_;
};

}  // namespace pelmora
