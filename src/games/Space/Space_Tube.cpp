/*
 * Plays a tube's part in a level as a chain of actions: a tremble, a rise by half the gap and a
 * shake, where the last step of one stage starts the next. The delegate is told when the rise is
 * over and again when the shake is. The shake's direction is read after willBeginShake returns, so
 * the delegate can still set it there.
 */
#include "games/Space/Space_Tube.h"

namespace pelmora {
namespace {

/// A run of moves out and back, each cycle changing their reach and their time by a step.
struct Quiver {
    int cycles;
    float points;
    float pointsStep;
    float seconds;
    float secondsStep;
};

constexpr Quiver kTremble{.cycles = 20, .points = 1, .pointsStep = 0.2f, .seconds = 0.04f, .secondsStep = -0.0002f};
// The reach runs 4, 3, 2, 1, 0, so the fifth cycle is a brief standstill.
constexpr Quiver kShake{.cycles = 5, .points = 4, .pointsStep = -1, .seconds = 0.1f, .secondsStep = -0.02f};
constexpr float kRiseSeconds = 0.1f;

Action quiver(Quiver run, bool upFirst) {
    std::vector<Action> moves;
    for (int cycle = 0; cycle < run.cycles; ++cycle) {
        const Vec2 out{0, upFirst ? run.points : -run.points};
        moves.push_back(moveBy(run.seconds, out));
        // The way back undoes the way out, so a quiver leaves the tube where it was and rise() is
        // unchanged by it.
        moves.push_back(moveBy(run.seconds, -out));
        run.points += run.pointsStep;
        run.seconds += run.secondsStep;
    }
    return sequence(std::move(moves));
}

}  // namespace

float spaceBetweenTubes() {
    return screenSize().height / 2 - 352 * layoutUnit();
}

Space_Tube::Space_Tube(int column, SpaceTubeDelegate& delegate)
    : Sprite("Space_TestTube.png"), column_(column), delegate_(delegate) {
    setAnchor(kTopMiddle);
}

void Space_Tube::setLevel(float startY, bool safe) {
    startY_ = startY;
    safe_ = safe;
}

void Space_Tube::beginFallDown() {
    run(sequence(quiver(kTremble, false), [this] { fall(); }));
}

void Space_Tube::fall() {
    run(sequence(moveBy(kRiseSeconds, {0, spaceBetweenTubes() / 2}), [this] { beginShake(); }));
}

void Space_Tube::beginShake() {
    delegate_.willBeginShake();
    run(sequence(quiver(kShake, shakesUp_), [this] { delegate_.moveFinished(); }));
}

}  // namespace pelmora
