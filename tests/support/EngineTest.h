#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "harness/Harness.h"

namespace pelmora {

/// The engine on an empty scene, with the game's resources at hand but none of the game running.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const HarnessOptions& options = {});

    static Scene& scene() { return *director().runningScene(); }
    /// The colour at a point of the frame, from its bottom-left corner.
    Color pixel(Vec2 point);
    /// A callback that adds a word to `said`.
    std::function<void()> say(std::string word);

    std::vector<std::string> said;
    Harness engine;
};

/// A node that tells when it is destroyed.
class Mortal : public Node {
public:
    explicit Mortal(std::function<void()> lastWords) : lastWords_(std::move(lastWords)) {}
    ~Mortal() override { lastWords_(); }

private:
    std::function<void()> lastWords_;
};

}  // namespace pelmora

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace engine
