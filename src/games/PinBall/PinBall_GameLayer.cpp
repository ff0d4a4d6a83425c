/*
 * Sets up the table and runs its rounds: side walls once, then two paddles and a ball for each
 * round. Contacts between the ball and a paddle's centre recolour the ball, and the ball itself
 * calls gameOver when it has left. Starting, clearing and rebuilding come through the base class's
 * hooks.
 */
#include "games/PinBall/PinBall_GameLayer.h"

namespace pelmora {
namespace {

/// Only the three centres carry user data, so it hears when the ball has pressed right into a paddle.
class PinBall_ContactLister final : public b2ContactListener {
public:
    explicit PinBall_ContactLister(PinBall_GameLayer& game) : game_(game) {}

    // Box2D calls this in the middle of a step, when no body may be created or destroyed.
    void BeginContact(b2Contact* contact) override {
        const UserData& a = userData(contact->GetFixtureA());
        const UserData& b = userData(contact->GetFixtureB());
        // Rims and walls have no user data, so their contacts stop here. The ball may be either of
        // the two fixtures.
        if (!a.isSet() || !b.isSet()) return;
        const UserData red(numberOf(BallType::Red));
        game_.changeColor(a == red || b == red ? BallType::Red : BallType::Blue);
    }

private:
    PinBall_GameLayer& game_;
};

}  // namespace

PinBall_GameLayer::PinBall_GameLayer() : GameBaseLayer(FallType::Vertical) {
    for (const float across : {0.0f, 1.0f}) {
        // The walls run from the bottom edge to a fifth of a screen above the top; both ends stay
        // open for the ball to leave.
        ground_.addEdge(screenAt(across, 1.2f), screenAt(across, 0), {.category = PinBall_BlobSprite::kWalls});
    }
    schedule(&PinBall_GameLayer::tick);
    world_.setContactListener(std::make_unique<PinBall_ContactLister>(*this));
    refreshNewGame();
}

void PinBall_GameLayer::refreshNewGame() {
    for (const BallType side : kSides) paddles_[side] = add(make<PinBall_Board>(world_, ground_, side));
    ball_ = add(make<PinBall_Ball>(world_, server_, *this));
}

void PinBall_GameLayer::setTouchDelegate() {
    for (const auto& paddle : paddles_) paddle->setTouchDelegate();
}

void PinBall_GameLayer::removeTouchDelegate() {
    for (const auto& paddle : paddles_) paddle->removeTouchDelegate();
}

void PinBall_GameLayer::startGame() {
    for (const auto& paddle : paddles_) paddle->startGame();
    ball_->startGame();
}

void PinBall_GameLayer::gameOver(Winner winner) {
    playEffect("fx7.mp3");
    showGameOverLayer(winner);
}

void PinBall_GameLayer::resetGame() {
    // Swapped first, because refreshNewGame gives server_ to the ball it builds.
    server_ = rivalOf(server_);
    GameBaseLayer::resetGame();
}

void PinBall_GameLayer::deleteLastGame() {
    for (auto& paddle : paddles_) discard(paddle);
    discard(ball_);
}

void PinBall_GameLayer::quitGame() {
    // Stops the tick too, before the pieces go.
    unscheduleAll();
    deleteLastGame();
}

}  // namespace pelmora
