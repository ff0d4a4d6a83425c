#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "harness/Hands.h"
#include "harness/RecordingHost.h"
#include "harness/Sight.h"
#include "harness/TemporaryFolder.h"

namespace pelmora {

std::string bakedResources();

struct HarnessOptions {
    uint64_t seed = 1;
    std::string data;  ///< the writable folder; a temporary one when empty
    std::string resources = bakedResources();
    Language language = Language::Other;
    Size frame{640, 1136};
    bool ads = false;
    std::string adServer;
};

/// The real game with its real resources, but without a window, a sound card or a Java VM, and with a clock that moves
/// only when told. The game keeps state for the life of its process, so a process can have only one Harness, ever.
class Harness final : public Hands {
public:
    /// Launches the game, unless given another application.
    explicit Harness(const HarnessOptions& options = {}, std::unique_ptr<Application> application = nullptr);
    ~Harness() override;

    void frame() override;
    void down(TouchId finger, Vec2 point) override;
    void move(TouchId finger, Vec2 point) override;
    void up(TouchId finger) override;
    void cancel(TouchId finger);
    void back();

    /// What the host does on leaving and on coming back.
    void background();
    void foreground();

    // Short cuts past the screens in between.
    void openMenu();
    /// Starts a new match through the scene factory, as the loading screen would.
    void startMatch(SceneType game, int rounds = 3);

    void draw();
    Image shot();

    /// Such as "effect fx7.mp3", "music ...", "notify ...", "host ...", "web ..." and "missing ...", oldest first.
    std::vector<std::string> events;
    std::vector<std::string> filesRead;
    std::vector<std::string> log;
    RecordingHost host;
    /// Runs in place of the director's step, for those who draw or measure each frame.
    std::function<void()> stepper;

    /// How often an event is in `events`.
    int count(std::string_view event) const;
    Runtime& runtime() { return *runtime_; }

private:
    std::optional<TemporaryFolder> data_;
    std::optional<Runtime> runtime_;
};

}  // namespace pelmora
