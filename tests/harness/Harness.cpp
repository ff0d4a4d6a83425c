/*
 * Launches the application in an offscreen, silent runtime and ties the process-wide journal and
 * platform to this object, so that sounds, notifications and host calls become lines in one event
 * list. Touches go straight to the input dispatcher, while frame() advances the director, or the
 * stepper in its place. The short cuts to a scene leave the current match before they ask for the
 * change.
 */
#include "harness/Harness.h"

#include <algorithm>

#include "Tools/AnimationHelper.h"
#include "Tools/BuildSettings.h"
#include "Tools/GameData.h"
#include "app/GameApplication.h"
#include "app/Natives.h"
#include "engine/core/Callback.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "menus/ChooseGameLayer.h"

namespace pelmora {
namespace {

void leaveMatch() {
    // The match being left may have paused the director, and its round score would carry over into
    // the next.
    director().resume();
    GameData::getInstance().clearPerRoundScore();
}

}  // namespace

std::string bakedResources() {
    return BAKED_RESOURCES;
}

Harness::Harness(const HarnessOptions& options, std::unique_ptr<Application> application) {
    static bool launched = false;
    // The flag is set on the first pass, so a second Harness throws even when the first is gone or
    // failed to launch.
    if (std::exchange(launched, true))
        throw std::logic_error("the game launches once a process: run tests through ctest");

    const auto note = [this](std::string_view kind, std::string_view subject) {
        events.push_back(fmt::format("{} {}", kind, subject));
    };
    // Set before the runtime exists, so that the launch itself is recorded. Files read and log
    // lines get lists of their own and do not count as events.
    setJournal([this, note](Happening happening, std::string_view subject) {
        switch (happening) {
            case Happening::Effect: return note("effect", subject);
            case Happening::Music: return note("music", subject);
            case Happening::Notification: return note("notify", subject);
            case Happening::Missing: return note("missing", subject);
            case Happening::FileRead: filesRead.emplace_back(subject); return;
            case Happening::Logged: log.emplace_back(subject); return;
        }
    });
    host.playsAds = options.ads;
    host.onCall = [note](std::string_view method) { note("host", method); };
    platform() = {.language = options.language, .java = &host, .openInBrowser = [note](const std::string& url) {
                      note("web", url);
                  }};
    buildSettings().adServer = options.adServer;
    seedChance(options.seed);

    // Comes after the host, settings and seed, which the application may read as it launches. A
    // temporary folder is made only when no data folder is given.
    runtime_.emplace(
        application ? std::move(application) : std::make_unique<GameApplication>(),
        Runtime::Options{.resourceFolder = options.resources,
                         .writableFolder = options.data.empty() ? data_.emplace().path().string() : options.data,
                         .window = {.size = options.frame, .offscreen = true},
                         .sound = false});
}

Harness::~Harness() {
    // The runtime goes first, while the journal and host it may still call are alive; then the
    // globals let go of this object.
    runtime_.reset();
    setJournal({});
    platform() = {};
}

void Harness::frame() {
    // Waiting for the textures keeps a frame from depending on how fast they load.
    textures().awaitLoads();
    stepper ? stepper() : director().step();
}

void Harness::down(TouchId finger, Vec2 point) {
    input().press({{{finger, point}}});
}

void Harness::move(TouchId finger, Vec2 point) {
    input().move({{{finger, point}}});
}

void Harness::up(TouchId finger) {
    input().lift(finger);
}

void Harness::cancel(TouchId finger) {
    input().cancel(finger);
}

void Harness::back() {
    input().releaseKey(Key::Back);
}

void Harness::background() {
    runtime_->enterBackground();
}

void Harness::foreground() {
    runtime_->enterForeground();
    postNotification("DidBecomeActive");
}

void Harness::openMenu() {
    leaveMatch();
    callBack([] { AnimationHelper::getInstance().changeScene(make<ChooseGameLayer>(), 0); });
}

void Harness::startMatch(SceneType game, int rounds) {
    leaveMatch();
    GameData& data = GameData::getInstance();
    data.mRandomMode = false;
    data.setRound(rounds);
    data.setLS(game);
    // No scene is passed here, unlike in openMenu: the game data set above decides which one
    // comes.
    callBack([] { AnimationHelper::getInstance().changeScene(0); });
}

void Harness::draw() {
    runtime_->buildFrame();
    runtime_->submitFrame();
}

Image Harness::shot() {
    // Draws the present state without stepping the director, so a picture costs no game time.
    draw();
    return Device::readFrame(window().frameSize());
}

int Harness::count(std::string_view event) const {
    // Whole lines are compared, so "effect" alone matches none of the effects.
    return static_cast<int>(std::ranges::count(events, event));
}

}  // namespace pelmora
