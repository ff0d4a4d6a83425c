/*
 * Fades the emblem in on white, holds it, and changes to the intro 2.7 seconds after enterGame().
 */
#include "menus/WelcomeLayer.h"

#include "Tools/AnimationHelper.h"
#include "Tools/GameData.h"
#include "menus/IntroLayer.h"

namespace pelmora {

WelcomeLayer::WelcomeLayer() {
    setName("Welcome");
    add(make<ColorLayer>(kWhite));
    if (const Picture picture = "Welcome.png") splash_ = add(sprite(picture), {.at = screenCentre(), .opacity = 0});
}

void WelcomeLayer::enterGame() {
    if (!splash_) return;
    splash_->run(sequence(fadeIn(1.5f), delay(1.2f), [] {
        const auto intro = make<IntroLayer>();
        // Builds the intro's content and starts its bar before the scene is changed.
        intro->init();
        intro->setName(GameData::getSceneName(SceneType::Intro));
        AnimationHelper::getInstance().changeScene(intro, 0);
    }));
}

}  // namespace pelmora
