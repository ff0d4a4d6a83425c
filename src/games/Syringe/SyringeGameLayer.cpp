/*
 * Runs one round in which moklies drift through the lower half as physics bodies and their
 * pictures follow them. Once a frame, update drops the moklies that have left the screen, hands
 * the caught ones to drawIn, copies the other bodies to their pictures and then steps the world.
 * Touches in the lower half drag bodies through joints kept per finger in grabs_, while the
 * syringe listens to the upper half. The clock and an escape through the top half both end in
 * gameOver.
 */
#include "games/Syringe/SyringeGameLayer.h"

#include "games/common/Deal.h"
#include "games/common/SharedClock.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 30;
constexpr int kCells = 36;
constexpr float kGrabForce = 10000;
constexpr float kReleaseHeight = 0.45f;  // of the screen
constexpr float kMokliRadiusMetres = 0.7f;

struct SizeClass {
    float scale;
    float speedFactor;
};
// The index is the size class and also the score: the largest mokli is worth 0, and the smallest,
// at 0.6 of the size and twice the speed, is worth 3.
constexpr std::array<SizeClass, 4> kSizeClasses{{{1, 1}, {0.8f, 1.3f}, {0.7f, 1.6f}, {0.6f, 2}}};

float heightInVessel() {
    return dealBetween(30 * sizeScale(), screenCentre().y - 80 * sizeScale());
}

bool hasLeftScreen(Vec2 position, Size size) {
    // The screen is widened by half the picture's diagonal on every side, so a picture turned at
    // any angle is out of sight before it counts as gone.
    const float diagonal = std::hypot(size.width, size.height);
    return !Rect::around(screenCentre(), {screenSize().width + diagonal, screenSize().height + diagonal})
                .contains(position);
}

}  // namespace

bool SyringeGameLayer::init() {
    GameBaseLayer::init();
    constexpr BallType kBlue = BallType::Blue;
    wall_.emplace(world_, *this);
    scoreLabel_ = add(make<ScoreLabel>(kBlue), {.at = screenAt(0.5f, 0.75f), .rotation = facing(kBlue)});
    add(sprite("fluid.png"), {.at = screenAt(0.5f, 0), .anchor = kBottomMiddle});
    add(sprite("adventitia.png"), {.at = screenCentre()});
    syringe_ = add(make<Syringe>(), {.z = 2, .tag = 108});
    for (int i = 0; i < kCells; ++i) addCell();
    clock_ = addClockStrip(*this, kBlue, Vec2{43, 38} * sizeScale());
    refreshNewGame();
    return true;
}

void SyringeGameLayer::addCell() {
    const float width = screenSize().width;
    const int kind = randomBelow(2) + 1;
    const Vec2 place{dealBetween(-width, width), heightInVessel()};
    const auto opacity = static_cast<int>(255 * ((kind == 1 ? 0.5f : 0.2f) + dealBetween(0, 0.1f)));
    const auto cell =
        cells_.emplace_back(add(sprite(fmt::format("cell_{}.png", kind)), {.at = place, .opacity = opacity, .z = 2}));

    // Cells circle through a band two screens wide, and jump back while they are out of sight.
    const Action drift = moveBy(2 * (static_cast<float>(kind) + dealBetween(1, 2)), {width, 0});
    const Action jumpBack = moveBy(0, {-2 * width, 0});
    // With a screen width of 1, a cell at -0.5 drifts to 1.5 and jumps back to -0.5. One at 0.5
    // drifts to 1.5, jumps to -0.5 and drifts to 0.5. Either way the cycle ends where it began,
    // and the jump falls where the cell is past the right edge.
    cell->run(forever(place.x < 0 ? sequence(drift, drift, jumpBack) : sequence(drift, jumpBack, drift)));
}

void SyringeGameLayer::refreshNewGame() {
    syringe_->setOpacity(0);
    syringe_->setVisible(false);
    run([this] {  // not before the layer is on stage, as entering it resumes them
        for (const auto& cell : cells_) cell->pause();
    });
}

void SyringeGameLayer::startGame() {
    syringe_->setVisible(true);
    syringe_->run(fadeIn(0.3f));
    for (const auto& cell : cells_) cell->resume();
    // The wait is dealt once, when the action is built, so the moklies of a round come at one
    // steady interval.
    run(forever(sequence([this] { createMokli(); }, delay(dealBetween(0.3f, 1)))));
    clock_->runDown(100 / kRoundSeconds, [this] { gameOver(); });
    scheduleUpdate();
}

void SyringeGameLayer::createMokli() {
    const int sizeClass = randomBelow(kSizeClasses.size());
    const auto [scale, speedFactor] = kSizeClasses[static_cast<size_t>(sizeClass)];
    Body body = world_.createBody({.type = b2_dynamicBody, .at = {-50 * sizeScale(), heightInVessel()}});
    body.addCircle(MokliHelper::Box2DToScreen(kMokliRadiusMetres * scale),
                   {.density = 1, .friction = 1, .restitution = 0.3f});

    const float upwards = dealBetween(-0.25f, 0.25f);
    const auto along = static_cast<float>(3 + dealNumber() % 3);
    // Both parts take the same factor, so a smaller mokli is faster but not steeper: 4 along at
    // factor 2 gives 8 metres a second.
    body->SetLinearVelocity({speedFactor * along, speedFactor * upwards});
    body->SetAngularVelocity(dealBetween(-0.5f, 0.5f));

    const BallType colour = randomBit() ? BallType::Red : BallType::Blue;
    const auto picture = add(make<SpriteMokli>(colour, sizeClass, scale), {.at = body.position(), .z = 3});
    // The body is moved into the list last, because the picture above still needs its position.
    moklies_.push_back({std::move(body), picture});
}

void SyringeGameLayer::update(float /*seconds*/) {
    for (auto mokli = moklies_.begin(); mokli != moklies_.end();) {
        SpriteMokli& picture = *mokli->picture;
        const Vec2 position = mokli->body.position();
        if (hasLeftScreen(position, picture.size())) {
            picture.removeFromParent();
            mokli = moklies_.erase(mokli);
            // An escape above the middle ends the round at once, without another step of the
            // world. A mokli that drifts out through the lower half just disappears.
            if (position.y > screenCentre().y) return gameOver();
        } else if (isCaught(picture)) {
            // The picture outlives its entry: the layer keeps it until the actions from drawIn
            // remove it. The body goes with the entry, so a caught mokli can't be caught or
            // dragged again.
            drawIn(picture);
            mokli = moklies_.erase(mokli);
        } else {
            picture.setPosition(position);
            picture.setRotation(toDegrees(mokli->body->GetAngle()));
            ++mokli;
        }
    }
    stepCoarsely(world_);
    // At 100 / 30 percent a second, the last 20 percent are the final six seconds.
    if (clock_->percent() < 20) clock_->blinkIcon(0.25f);
}

// Judged by where the picture was last put, which is one update behind the body. Besides the
// needle point, the syringe's own position counts, with a wider reach, so a mokli that gets past
// the needle is caught too.
bool SyringeGameLayer::isCaught(const SpriteMokli& mokli) const {
    return distance(mokli.position(), syringe_->getNeedlePoint()) < mokli.width() / 2 ||
           distance(mokli.position(), syringe_->position()) < 0.7f * mokli.width();
}

void SyringeGameLayer::drawIn(SpriteMokli& mokli) {
    score_ += mokli.sizeClass();
    playEffect("fx6.mp3");
    scoreLabel_->setScore(score_);
    wall_->rearrangePerfos();
    // A smaller picture is put higher, to make up for its lower height: at scale 0.8 it is raised
    // by 0.1 of its height, at 0.48 by 0.26.
    const Vec2 onNeedle = syringe_->getNeedlePoint() + Vec2{0, mokli.height() / 2 * (1 - mokli.scale().x)};
    mokli.run(sequence(
        together(moveTo(0.1f, onNeedle), rotateTo(0.15f, 0)), [this] { syringe_->pushPlunger(); }, removeSelf()));
}

void SyringeGameLayer::gameOver() {
    unscheduleUpdate();
    // Ends the loop that creates moklies, which runs on the layer itself.
    stopActions();
    // After an escape the clock still has time left, and running down would call gameOver a second
    // time.
    clock_->stop();
    clock_->steadyIcon();
    saveBestScore(SceneType::Syringe, score_);
    playEffect("fx7.mp3");
    showCorpGameOverLayer(score_, SceneType::Syringe);
}

// Lifting a finger merely drops its joint, so the mokli flies on with the speed the drag gave it.
// That is the fling. A cancelled touch goes through putDown instead.
void SyringeGameLayer::setTouchDelegate() {
    touches_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                       .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                       .ended = [this](const Touch& touch) { grabs_.erase(touch.id); },
                       .cancelled = [this](const Touch& touch) { putDown(touch.id); }});
}

void SyringeGameLayer::removeTouchDelegate() {
    touches_.reset();
    // Without the listener no touch would end these joints any more.
    grabs_.clear();
}

bool SyringeGameLayer::onTouchBegan(const Touch& touch) {
    // The syringe takes touches from the middle upwards, so a touch belongs to one of the two
    // players.
    if (touch.location.y >= screenCentre().y) return false;
    for (const auto& [body, picture] : moklies_) {
        if (distance(body.position(), touch.location) >= picture->width() / 2) continue;
        // The joint takes hold at the body's centre, not at the finger, and needs a second body,
        // for which the first wall box serves.
        grabs_[touch.id] = world_.drag(wall_->anchor(), body, body.position(), kGrabForce);
        return true;
    }
    return false;
}

/// A finger that the screen cancelled has not flung its mokli: it stays where it is, at rest, to be taken up again.
void SyringeGameLayer::putDown(TouchId finger) {
    const auto grab = grabs_.find(finger);
    if (grab == grabs_.end()) return;
    const auto held =
        std::ranges::find(moklies_, grab->second.pulled(), [](const Mokli& mokli) { return mokli.body.get(); });
    // There is no match if the mokli has left the list in the meantime, and then just the joint is
    // dropped.
    if (held != moklies_.end()) held->body.stop();
    grabs_.erase(grab);
}

void SyringeGameLayer::onTouchMoved(const Touch& touch) {
    const auto grab = grabs_.find(touch.id);
    if (grab == grabs_.end()) return;
    // The limit lies below the middle, so a finger can't carry a mokli through the wall. On a
    // screen 1000 high the joint goes at 450, and the mokli has to cover the rest with its own
    // speed. Later moves of that finger find no grab and do nothing.
    if (touch.location.y < kReleaseHeight * screenSize().height) {
        grab->second.setTarget(touch.location);
    } else {
        grabs_.erase(grab);
    }
}

}  // namespace pelmora
