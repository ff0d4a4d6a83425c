/*
 * Runs the round for both balls: a tap makes a ball jump, tick() steps the physics, and the
 * contact listener tells a ball whether it met a wall or a spike. The ball answers through its
 * delegate, so a bounce comes back as changeSideObstacles() and a spike as stopGameBalls(),
 * followed by gameOver() after the blink. The state goes to Flying with the first tap and to Over
 * with the first spike, and refreshNewGame() sets it back to Waiting.
 */
#include "games/Flappy/Flappy_GameLayer.h"

#include <numeric>

namespace pelmora {
namespace {

constexpr float kSpikeSpacing = 1.25f;  // in heights of a spike
constexpr float kSlideSeconds = 0.3f;
constexpr Color kOutlineColor{0x4c, 0x98, 0xd8};
constexpr float kOutlineOpacity = 0.6f;
constexpr float kOutlineWidth = 1.5f;

class Flappy_ContactListener final : public b2ContactListener {
public:
    /// Box2D puts a circle second when it meets a box or an edge.
    void BeginContact(b2Contact* contact) override {
        auto* ball = userData(contact->GetFixtureB()).node<Flappy_Ball>();
        if (!ball) return;
        const UserData& met = userData(contact->GetFixtureA());
        if (met == kScenery) {
            ball->hitWall();
        } else if (met.node<Flappy_Obstacle>()) {
            // A spike has two bars, so one hit can be reported twice; the ball ends the round only
            // the first time.
            ball->hitSpike();
        }
    }
};

/// From the second bounce on two or three, and one more with every five bounces, up to six or seven.
int spikesPerSide(int bounces) {
    if (bounces < 2) return bounces;
    // The sixth bounce gives 2 + 5 / 5 = 3, or 4 with the random bit. The limit of 6 is reached at
    // bounce 21, where 20 / 5 = 4.
    return std::min(2 + (bounces - 1) / 5, 6) + (randomBit() ? 1 : 0);
}

}  // namespace

Flappy_GameLayer::Flappy_GameLayer() {
    for (const float edge : {0.0f, 1.0f}) {
        boundary_.addEdge(screenAt(edge, 0), screenAt(edge, 1), {.category = Flappy_Ball::kObstacles});
        boundary_.addEdge(screenAt(0, edge), screenAt(1, edge), {.category = Flappy_Ball::kObstacles});
    }
    world_.setContactListener(std::make_unique<Flappy_ContactListener>());
    schedule(&Flappy_GameLayer::tick);
    generateObstacles();
}

void Flappy_GameLayer::refreshNewGame() {
    discard(sideSpikes_);
    for (const BallType side : kSides) {
        discard(balls_[side]);
        balls_[side] = add(make<Flappy_Ball>(world_, side, *this));
    }
    bounces_ = 0;
    state_ = State::Waiting;
}

void Flappy_GameLayer::tick(float seconds) {
    stepFinely(world_, seconds);
    // Spikes and balls copy in opposite directions: actions move a spike's sprite and its body
    // follows, while the physics moves a ball's body and its sprite follows.
    for (const auto& spike : sideSpikes_) spike->moveBody();
    for (const auto& ball : balls_) ball->followBody();
}

void Flappy_GameLayer::draw(Renderer& renderer, const Pose& pose) const {
    world_.drawOutlines(renderer, pose.transform, kOutlineColor, kOutlineOpacity, kOutlineWidth);
}

void Flappy_GameLayer::setTouchDelegate() {
    touches_ = listen({.swallows = true, .began = [this](const Touch& touch) {
                           return tapped(touch.location.y > screenCentre().y ? BallType::Blue : BallType::Red);
                       }});
}

bool Flappy_GameLayer::tapped(BallType half) {
    if (state_ == State::Over) return false;
    for (const BallType side : kSides) {
        if (side == half || state_ == State::Waiting) balls_[side]->jump();
    }
    // Set only after the loop, which must see Waiting for both sides if the first tap is to launch
    // both balls.
    state_ = State::Flying;
    return true;
}

Ref<Flappy_Obstacle> Flappy_GameLayer::addSpike(Flappy_Obstacle_Type type, Vec2 position) {
    return add(make<Flappy_Obstacle>(world_, type, position), {.z = 1});
}

void Flappy_GameLayer::generateObstacles() {
    const float step = std::trunc(kSpikeSpacing * spikeSize_.height);
    const int eachWay = static_cast<int>((screenSize().width - step) / 2 / step);
    for (int k = -eachWay; k <= eachWay; ++k) {
        const Vec2 place{screenCentre().x + static_cast<float>(k) * step, spikeSize_.height / 2};
        addSpike(Flappy_Obstacle_Type::Bottom, place);
        addSpike(Flappy_Obstacle_Type::Top, seenBy(BallType::Blue, place));
    }
}

void Flappy_GameLayer::generateSideObstacles() {
    discard(sideSpikes_);
    const float step = kSpikeSpacing * spikeSize_.height;
    const int eachWay = (static_cast<int>(screenSize().height / step) - 1) / 2;
    std::vector<int> freeSlots(static_cast<size_t>(2 * eachWay + 1));
    std::iota(freeSlots.begin(), freeSlots.end(), -eachWay);

    for (int left = spikesPerSide(bounces_); left > 0 && !freeSlots.empty(); --left) {
        // A slot is used up once taken, so no two spikes on a side share a place, and the loop
        // ends early if the slots run out. The spike starts just beyond the edge, from where
        // appear() slides it in.
        const Vec2 place{-spikeSize_.width / 2, screenCentre().y + static_cast<float>(takeRandom(freeSlots)) * step};
        // Both players face the same pattern.
        sideSpikes_.push_back(addSpike(Flappy_Obstacle_Type::Left, place));
        sideSpikes_.push_back(addSpike(Flappy_Obstacle_Type::Right, seenBy(BallType::Blue, place)));
    }
    apearSideObstacles();
}

void Flappy_GameLayer::apearSideObstacles() {
    for (const auto& spike : sideSpikes_) spike->appear(kSlideSeconds);
}

void Flappy_GameLayer::disapearSideObstacles() {
    for (const auto& spike : sideSpikes_) spike->disappear(kSlideSeconds);
}

void Flappy_GameLayer::changeSideObstacles() {
    ++bounces_;
    stopActions();
    disapearSideObstacles();
    // The call comes from within a physics step, when Box2D lets no body be created or destroyed.
    // The delay moves that out of the step and gives the old spikes time to leave.
    run(sequence(delay(kSlideSeconds), [this] { generateSideObstacles(); }));
}

void Flappy_GameLayer::stopGameBalls() {
    state_ = State::Over;
    for (const auto& ball : balls_) ball->stop();
}

void Flappy_GameLayer::stopPlay() {
    for (const auto& ball : balls_) ball->setColor(Color::grey(192));
}

}  // namespace pelmora
