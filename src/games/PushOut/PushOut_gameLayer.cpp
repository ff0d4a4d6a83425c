/*
 * Plays the intro, then runs each round as a shoving match. Face pictures load in the background
 * from construction on. Scene one grows two plain sprites, and scene two swaps them for the soft
 * boards. A tap releases the brakes on both boards and sets one moving, and a delayed action
 * brakes them again. The frame update watches how far red has moved, and decide() ends the round,
 * after which later rounds begin at scene two.
 */
#include "games/PushOut/PushOut_gameLayer.h"

namespace pelmora {
namespace {

constexpr float kShoveSpeed = 48;  // metres a second
constexpr float kFinalSpeed = 120;
constexpr float kBrakeDamping = 300;
constexpr float kSecondsToBrake = 0.2f;
constexpr float kWinningShift = 0.2f;  // of the screen's height, which is how far apart the giants start
constexpr int kTapsPerShout = 16;

/// Counted over all matches. Blue's starts half-way, so that the two do not shout together.
PerSide<int> taps{{0, kTapsPerShout / 2}};

// Red pushes up from the bottom and blue down from the top, so blue's speeds are negative.
float forward(BallType side, float speed) {
    return isRed(side) ? speed : -speed;
}

}  // namespace

PushOut_gameLayer::PushOut_gameLayer() : GameBaseLayer(FallType::Vertical) {
    for (const BallType side : kSides) {
        for (const auto face : {PushOut_Board::Fight, PushOut_Board::Normal, PushOut_Board::Win}) {
            const std::string file = PushOut_Board::faceFile(side, face);
            // A slot is filled only once its texture has loaded. Until then it stays empty, which
            // showFaces() takes as a reason to keep the present face.
            faceLoads_.push_back(textures().loadAsync(file, [this, side, face, file] { faces_[side][face] = file; }));
        }
    }
}

bool PushOut_gameLayer::init() {
    // This game starts with a show of its own, in place of the usual background, pause buttons and count-down.
    Layer::init();  // NOLINT(bugprone-parent-virtual-call)
    // Physics runs from here on, whereas update(), which judges the round, waits for startGame().
    schedule(&PushOut_gameLayer::tick);
    refreshNewGame();
    SoundManager::getInstance().playMusic();
    return true;
}

void PushOut_gameLayer::startSceneOne() {
    add(sprite("Common_BG.png"), {.at = screenCentre()});
    for (const BallType side : kSides) {
        const auto giant = add(sprite(PushOut_Board::faceFile(side, PushOut_Board::Normal)),
                               {.at = seenBy(side, screenAt(0.5f, 0)), .scale = 0.18f, .opacity = 0, .z = 1});
        giant->setFlipped(true);  // as the soft body that takes its place will draw it
        // Both giants carry this same ending, but startSceneTwo() must run once, or the boards
        // would be built twice. That rests on the discard taking both giants away together with
        // their pending actions.
        giant->run(sequence(fadeIn(0.4f), scaleTo(2, screenSize().height / giant->height()), [this] {
            discard(introSprites_);
            startSceneTwo();
        }));
        introSprites_.push_back(giant);
    }
}

void PushOut_gameLayer::startSceneTwo() {
    winner_.reset();
    addPauseLayer();
    for (const BallType side : kSides) {
        // The board gets its own copy of the faces, so a picture that loads later is first seen in
        // the next round.
        boards_[side] = add(make<PushOut_Board>(world_, ground_, side, faces_[side]), {.z = 1});
    }
    // The boards start braked, and the first shove lets them go.
    endcontact();
    showReadyLayer();
}

void PushOut_gameLayer::setTouchDelegate() {
    touches_ = listen({.swallows = true, .began = [this](const Touch& touch) {
                           if (winner_) return false;
                           shove(touch.location.y < screenCentre().y ? BallType::Red : BallType::Blue);
                           return true;
                       }});
}

void PushOut_gameLayer::shove(BallType side) {
    // Both brakes come off, since the rival has to give way as well.
    for (const auto& board : boards_) board->pulseAbsorption(0);
    const char* shout = isRed(side) ? "fx11.mp3" : "fx12.mp3";
    // Red shouts on its 16th tap. Blue's count starts at 8, so it shouts on its 8th, and then each
    // does so every 16 taps.
    playEffect(++taps[side] % kTapsPerShout == 0 ? shout : "fx21.mp3");
    boards_[side]->impulseFight(forward(side, kShoveSpeed));
    boards_[side]->showFightFace();
    willEndContact();
}

void PushOut_gameLayer::willEndContact() {
    // Cancels the brake still pending from the last shove: with taps at 0 and 0.15 seconds,
    // braking comes at 0.35 and not at 0.2.
    stopActions();
    run(sequence(delay(kSecondsToBrake), [this] { endcontact(); }));
}

void PushOut_gameLayer::endcontact() {
    for (const auto& board : boards_) board->pulseAbsorption(kBrakeDamping);
}

void PushOut_gameLayer::update(float /*seconds*/) {
    // Red starts with its centre at height 0, so the height is itself the shift. On a screen 1000
    // high, red wins above 200 and blue below -200.
    const float redShift = boards_.red()->centre().y;
    if (std::abs(redShift) > kWinningShift * screenSize().height) decide(redShift > 0 ? BallType::Red : BallType::Blue);
}

void PushOut_gameLayer::decide(BallType winner) {
    // Once this is set, the touch handler turns every tap away, and stopping the updates keeps the
    // round from being decided twice.
    winner_ = winner;
    unscheduleUpdate();
    // Both boards fly the winner's way, which carries the loser out over its own edge.
    boards_[rivalOf(winner)]->popOut(forward(winner, kFinalSpeed));
    boards_[winner]->impulseOver(forward(winner, kFinalSpeed));
    boards_[winner]->showWinFace();
    playEffect("fx7.mp3");
    willEndContact();
    scheduleOnce(&PushOut_gameLayer::showGameOverMenu, 1);
}

void PushOut_gameLayer::showGameOverMenu() {
    // The boards are only hidden here. deleteLastGame() discards them.
    for (const auto& board : boards_) board->setVisible(false);
    showGameOverLayer(winnerIs(*winner_));
}

void PushOut_gameLayer::nextRound() {
    SoundManager::getInstance().setBGVolume(SoundManager::kMusicVolume);
    removeGameOverLayer();
    removeTouchDelegate();
    resetGame();
}

// Skips refreshNewGame(), which would play the intro again.
void PushOut_gameLayer::resetGame() {
    deleteLastGame();
    startSceneTwo();
}

void PushOut_gameLayer::deleteLastGame() {
    // update() reads the red board, so it has to stop before the boards go.
    unscheduleUpdate();
    for (auto& board : boards_) discard(board);
}

}  // namespace pelmora
