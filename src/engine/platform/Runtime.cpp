/*
 * Brings the engine's services up around one application and takes them down again. The files open
 * first, then the window with the attributes the application asks for, the sound and the saved
 * defaults, and only then is the application launched. A failed launch and the destructor share
 * one teardown. In between, buildFrame() fills renderer_ and submitFrame() draws from it.
 */
#include "engine/platform/Runtime.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Callback.h"
#include "engine/input/InputDispatcher.h"
#include "engine/net/Http.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserDefaults.h"
#include "engine/text/Font.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<Application> application, const Options& options)
    : application_(std::move(application)) {
    files().open(options.resourceFolder, options.writableFolder);
    window().open(options.window, application_->contextAttributes());
    if (options.sound) audio().open();
    userDefaults().load();
    try {
        bool launched = false;
        callBack([&] { launched = application_->launch(); });
        if (!launched) throw std::runtime_error("the game did not launch");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the teardown has to happen
        // here.
        shutDown();
        throw;
    }
}

Runtime::~Runtime() {
    shutDown();
}

void Runtime::shutDown() {
    http().close();
    director().show(nullptr);
    input().cancelAll();
    scheduler().sweep();
    ParticleSystem::forgetAll();
    textures().clear();
    closeSystemFonts();
    // The device holds a texture of its own in the GL context, so it closes before the window
    // destroys that context.
    device().close();
    audio().close();
    window().close();
}

void Runtime::enterBackground() {
    input().cancelAll();
    audio().setSuspended(true);
    callBack([this] { application_->enterBackground(); });
}

void Runtime::enterForeground() {
    audio().setSuspended(false);
    callBack([this] { application_->enterForeground(); });
}

const Renderer& Runtime::buildFrame() {
    renderer_.clear();
    director().draw(renderer_);
    return renderer_;
}

void Runtime::submitFrame() {
    // Draws whatever the last buildFrame() collected; calling it again without a new build repeats
    // the same shapes.
    device().drawToFrame(renderer_, {window().frameSize(), screenSize()});
}

}  // namespace engine
