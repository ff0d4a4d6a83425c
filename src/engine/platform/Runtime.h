#pragma once

#include <memory>

#include "engine/platform/Window.h"

namespace engine {

/// The game's four hooks.
class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes contextAttributes() const { return {}; }
    /// Sets the design size and shows the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}
};

/// Opens the engine's devices, launches an application on them, and closes them again. There is one at a time.
class Runtime {
public:
    struct Options {
        std::string resourceFolder;
        std::string writableFolder;
        Window::Options window;
        bool sound = true;
    };

    /// Throws, with one line that says what is wrong, when the game cannot start.
    Runtime(std::unique_ptr<Application> application, const Options& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Also cancels every finger and holds the sound.
    void enterBackground();
    void enterForeground();

    /// Collects the running scene's shapes, and then hands them to the graphics device.
    const Renderer& buildFrame();
    void submitFrame();

private:
    static void shutDown();

    std::unique_ptr<Application> application_;
    Renderer renderer_;
};

}  // namespace engine
