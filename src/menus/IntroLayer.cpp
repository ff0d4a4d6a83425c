/*
 * Builds the title screen and starts its bar, whose two-second slide leads to the menu: when it
 * ends, the menu is warmed up, and three seconds later the scene changes.
 */
#include "menus/IntroLayer.h"

#include "Tools/AnimationHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Clipping.h"
#include "menus/ChooseGameLayer.h"

namespace pelmora {

bool IntroLayer::init() {
    add(sprite("intro_bg.jpg"), {.at = screenCentre()});
    add(spriteTitle(), {.at = screenCentre() + Vec2{0, 278 * sizeScale()}});

    const Picture bar = "intro_progressbar.png";
    if (!bar) return true;
    const auto stencil = sprite(bar);
    stencil->setAnchor(kBottomLeft);
    const auto track = add(make<ClippingNode>(stencil, ClippingNode::Options{.alphaThreshold = 0.5f}),
                           {.at = screenCentre() + Vec2{0, 80 * sizeScale()}, .anchor = kMiddle});
    track->setSize(bar.size());
    // The fill starts one whole width to the left, outside the stencil, and slides to x = 0. A bar
    // 400 wide starts at -400 and is half in view after a second.
    track->add(sprite(bar), {.at = Vec2{-bar.width(), 0}, .anchor = kBottomLeft})
        ->run(sequence(moveBy(2, {bar.width(), 0}), [this] { gotoMenuLayer(); }));
    return true;
}

Ref<Sprite> IntroLayer::spriteTitle() {
    return sprite(fmt::format("intro_title_{}.png", languageSuffix()));
}

void IntroLayer::gotoMenuLayer() {
    ChooseGameLayer::warmUp(menuSheets_);
    run(sequence(delay(3), enterChooseGameLayer));
}

void IntroLayer::enterChooseGameLayer() {
    AnimationHelper::getInstance().changeScene(make<ChooseGameLayer>(), 0);
}

}  // namespace pelmora
