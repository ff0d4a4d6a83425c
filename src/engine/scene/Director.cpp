/*
 * Drives the frame and swaps scenes. show() only notes the next scene; switchScene() makes the
 * change, either after the running callbacks or when a fade is at its darkest.
 */
#include "engine/scene/Director.h"

#include "engine/core/Callback.h"
#include "engine/core/Chance.h"
#include "engine/core/Service.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Director& director() {
    return service<Director>();
}

void Director::show(Ref<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    fadeSeconds_ = running_ ? fadeSeconds : 0;
    fadeElapsed_ = 0;
    if (!isFading()) afterCallbacks([this] { switchScene(); });
}

void Director::switchScene() {
    // Two calls of show() in one callback queue two switches; the second finds nothing left to do.
    if (!next_) return;
    if (running_) {
        running_->onExit();
        running_->stopEverything();
    }
    // Emptied before onEnter(), so that the new scene may itself call show(). A null scene is
    // still a request, and leaves none running.
    running_ = *std::exchange(next_, std::nullopt);
    if (running_) running_->onEnter();
    afterCallbacks([] { textures().dropUnused(); });
}

void Director::step() {
    if (!animating_) return;
    advanceClock(frameSeconds_);
    http().deliver();
    textures().deliver();
    if (!paused_) scheduler().advance(frameSeconds_);
    if (isFading()) advanceFade();
    scheduler().sweep();
}

void Director::advanceFade() {
    fadeElapsed_ += frameSeconds_;
    const double elapsed = fadeElapsed_ + kTimeSlack;
    const bool dark = elapsed >= fadeSeconds_ / 2;
    if (elapsed >= fadeSeconds_) fadeSeconds_ = 0;
    // A fade of 0.5 s at 60 frames a second switches at its 15th frame, and once only, as next_ is
    // then empty.
    if (dark && next_) callBack([this] { switchScene(); });
}

void Director::draw(Renderer& renderer) const {
    if (running_) running_->visit(renderer, {});
    if (isFading()) {
        const auto darkness = static_cast<float>(1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1));
        renderer.quad({}, {}, {{}, designSize_}, {}, Tint::of(kBlack, darkness));
    }
}

}  // namespace engine
