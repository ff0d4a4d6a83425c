/*
 * Puts the engine on an empty scene, and lets tests read pixels, record callbacks and print
 * values.
 */
#include "support/EngineTest.h"

#include "Tools/GameConfigManager.h"

namespace pelmora {
namespace {

class EmptyApplication final : public Application {
public:
    bool launch() override {
        GameConfigManager::getInstance().configMultiResolution();
        GameConfigManager::getInstance().configResourceSearchPath();
        director().show(make<Scene>());
        return true;
    }
};

}  // namespace

EngineTest::EngineTest(const HarnessOptions& options) : engine(options, std::make_unique<EmptyApplication>()) {}

Color EngineTest::pixel(Vec2 point) {
    const Image frame = engine.shot();
    // Image rows run from the top, so y is flipped: in a frame 720 high, y = 0 reads row 719.
    const Tint tint = frame.at(static_cast<int>(point.x), frame.height() - 1 - static_cast<int>(point.y));
    return {tint.r, tint.g, tint.b};
}

std::function<void()> EngineTest::say(std::string word) {
    // The callback holds `this`, so it must not outlive the fixture.
    return [this, word = std::move(word)] { said.push_back(word); };
}

}  // namespace pelmora

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// Unary plus prints a byte-sized channel as a number, not a character.
void engine::PrintTo(Color color, std::ostream* out) {
    *out << "rgb " << +color.r << ' ' << +color.g << ' ' << +color.b;
}
