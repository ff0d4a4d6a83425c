#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Runs one scene at a time, frame by frame.
class Director {
public:
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    /// Every frame is exactly this long, however long it really took.
    double frameSeconds() const { return frameSeconds_; }
    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    /// Pixels of a picture to the point.
    static float contentScale() { return 1; }

    Scene* runningScene() const { return running_; }
    /// Makes this the running scene when the outermost callback returns, or half-way through a fade to black and back.
    /// Textures that only the old scene used go with it.
    void show(Ref<Scene> scene, float fadeSeconds = 0);
    bool isFading() const { return fadeSeconds_ > 0; }

    /// Stops actions and schedules. Touches still arrive, and the scene is still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Stops frames altogether, for the time in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// One frame: finished downloads and loads, then actions, per-frame updates and timers.
    void step();
    void draw(Renderer& renderer) const;

private:
    void switchScene();
    void advanceFade();

    Size designSize_;
    double frameSeconds_ = 1.0 / 60;
    Ref<Scene> running_;
    std::optional<Ref<Scene>> next_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    bool paused_ = false;
    bool animating_ = true;
};

Director& director();

}  // namespace engine
