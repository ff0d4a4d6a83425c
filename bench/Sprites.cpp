// The same small turning sprites through our scene graph, and through SDL's own ES 2 renderer as a yardstick.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Bench.h"
#include "engine/core/Chance.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace pelmora {
namespace {

// Registered as the benchmark's argument and read back through state.range(), so both sides draw
// this many sprites.
constexpr int kSprites = 2000;
constexpr int kFrames = 300;
constexpr int kWarmUpFrames = 10;  // software GL compiles its shaders in the first
constexpr int kSide = 16;
// The SDL loop adds this to its angle once per frame, while the engine is told to turn 60 * 3 =
// 180 degrees in one second. The two turn alike as long as a director step lasts a sixtieth of a
// second.
constexpr float kDegreesPerFrame = 3;

Image picture() {
    Image image(kSide, kSide);
    std::ranges::fill(image.pixels(), Tint::of({246, 90, 84}, 0.8f));
    return image;
}

// The fixed seed gives both benchmarks the same places, and so the same overlaps to blend.
std::vector<Vec2> places(int64_t count) {
    RandomGenerator generator(1);
    std::vector<Vec2> all(static_cast<size_t>(count));
    for (Vec2& place : all) place = screenAt(generator.between(0, 1), generator.between(0, 1));
    return all;
}

// A batch counts as 300 iterations, so the time reported is per frame. The warm-up comes before
// the first KeepRunningBatch(), which starts the clock.
void measureFrames(benchmark::State& state, const std::function<void()>& drawFrame) {
    const auto run = [&drawFrame](int frames) {
        for (int i = 0; i < frames; ++i) {
            drawFrame();
            // GL may merely queue its work; waiting here puts the drawing inside the measured
            // time.
            glFinish();
        }
    };
    run(kWarmUpFrames);
    while (state.KeepRunningBatch(kFrames)) run(kFrames);
}

void throughEngine(benchmark::State& state, Harness& game) {
    const auto scene = make<Scene>();
    const Picture shared(make<Texture>(picture()));
    for (const Vec2 place : places(state.range())) {
        scene->add(sprite(shared), {.at = place})->run(forever(rotateBy(1, 60 * kDegreesPerFrame)));
    }
    director().show(scene);
    measureFrames(state, [&game] {
        director().step();
        game.draw();
    });
    state.counters["draw_calls"] = device().drawCalls();

    // Allocations are counted in an untimed pass without game.draw(), so that only stepping and
    // building the frame are charged. 600 calls over the 300 frames would report 2.
    const size_t before = allocationCount();
    for (int i = 0; i < kFrames; ++i) {
        director().step();
        game.runtime().buildFrame();
    }
    state.counters["allocations"] = static_cast<double>(allocationCount() - before) / kFrames;
}

void throughSdl(benchmark::State& state) {
    // Creating the other renderer makes its context current, so the harness's own is kept here and
    // put back at the end.
    SDL_Window* ours = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* other = SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(other, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) state.SkipWithError(SDL_GetError());
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, picture().pixels().data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    const std::vector<Vec2> all = places(state.range());
    double angle = 0;
    measureFrames(state, [&] {
        angle += kDegreesPerFrame;
        SDL_RenderClear(renderer);
        for (const Vec2 place : all) {
            // SDL places a box by its top left corner, so half a side comes off: the place (100,
            // 200) gives a box from (92, 192).
            const SDL_FRect box{place.x - kSide / 2.0f, place.y - kSide / 2.0f, kSide, kSide};
            SDL_RenderCopyExF(renderer, texture, nullptr, &box, angle, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies wait in SDL's queue until this flush hands them to GL,
        // where glFinish() can wait for them.
        SDL_RenderFlush(renderer);
    });
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(other);
    SDL_GL_MakeCurrent(ours, context);
}

}  // namespace

void registerSpriteBenchmarks(Harness& game) {
    for (auto* added : {benchmark::RegisterBenchmark("Sprites/Engine", throughEngine, std::ref(game)),
                        benchmark::RegisterBenchmark("Sprites/SdlRenderer", throughSdl)}) {
        added->Arg(kSprites)->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace pelmora
