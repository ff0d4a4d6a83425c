// What a frame costs in each scene, while its scripted player plays it.

#include <benchmark/benchmark.h>

#include "Bench.h"
#include "Tools/GameData.h"
#include "engine/physics/World.h"
#include "engine/scene/Director.h"
#include "players/Player.h"

namespace pelmora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 3600;
constexpr double kSecondsPerRound = 30;

/// Hands that measure what the game does with their touches and frames. The player's own thinking is left out, and so
/// is the frame that ends a round, which loads the result.
class Meter final : public Hands {
public:
    explicit Meter(Harness& game) : game_(game) {}

    void frame() override {
        size_t batches = 0;
        const bool counted = measure([&] {
            game_.frame();
            batches = game_.runtime().buildFrame().batches().size();
        });
        if (!counted) return;
        ++frames_;
        // Software GL is slow and its time is not ours, so only a frame that may be the busiest yet is drawn.
        if (batches <= mostBatches_) return;
        mostBatches_ = batches;
        game_.runtime().submitFrame();
        drawCalls_ = std::max(drawCalls_, device().drawCalls());
    }
    void down(TouchId finger, Vec2 point) override {
        measure([&] { game_.down(finger, point); });
    }
    void move(TouchId finger, Vec2 point) override {
        measure([&] { game_.move(finger, point); });
    }
    void up(TouchId finger) override {
        measure([&] { game_.up(finger); });
    }

    int framesMeasured() const { return frames_; }

    void report(benchmark::UserCounters& counters) const {
        const auto perFrame = [this](Clock::duration time) {
            return std::chrono::duration<double, std::micro>(time).count() / frames_;
        };
        counters["physics_us"] = perFrame(physics_);
        counters["own_us"] = perFrame(total_ - physics_);
        counters["draw_calls"] = drawCalls_;
        counters["allocations"] = static_cast<double>(allocations_) / frames_;
        counters["texture_MiB"] = static_cast<double>(textureBytes_) / (1 << 20);
    }

private:
    template <class Work>
    bool measure(Work work) {
        const size_t allocated = allocationCount();
        const Clock::duration stepped = World::timeStepping();
        const Clock::time_point start = Clock::now();
        work();
        const Clock::duration taken = Clock::now() - start;
        textureBytes_ = std::max(textureBytes_, Texture::usage().bytes);
        if (resultIsShowing()) return false;
        total_ += taken;
        physics_ += World::timeStepping() - stepped;
        allocations_ += allocationCount() - allocated;
        return true;
    }

    Harness& game_;
    Clock::duration total_{};
    Clock::duration physics_{};
    size_t allocations_ = 0;
    size_t textureBytes_ = 0;
    size_t mostBatches_ = 0;
    int frames_ = 0;
    int drawCalls_ = 0;
};

void open(Harness& game, SceneType scene) {
    scene == SceneType::ChooseGame ? game.openMenu() : game.startMatch(scene);
}

void playFrames(benchmark::State& state, Harness& game, SceneType scene) {
    director().show(make<Scene>());  // so that the scene finds nothing loaded for it
    const Clock::time_point start = Clock::now();
    open(game, scene);
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    Meter meter(game);
    while (state.KeepRunningBatch(kFrames)) {
        for (const int goal = meter.framesMeasured() + kFrames; meter.framesMeasured() < goal;) {
            if (scene == SceneType::ChooseGame) {
                meter.drag({500, 675}, {140, 461}, 8);  // along the drum
                meter.wait(1);
            } else {
                game.waitUntil(roundIsOn);
                playRound(meter, BallType::Red, kSecondsPerRound);
                open(game, scene);
            }
        }
    }
    meter.report(state.counters);
    game.events.clear();
}

}  // namespace

void registerFrameBenchmarks(Harness& game) {
    std::vector<SceneType> scenes = playableGames();
    scenes.push_back(SceneType::ChooseGame);
    for (const SceneType scene : scenes) {
        benchmark::RegisterBenchmark(("Frame/" + GameData::getSceneName(scene)).c_str(), playFrames, std::ref(game),
                                     scene)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace pelmora
