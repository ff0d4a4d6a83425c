/*
 * Runs a game's rounds in response to posted signals. The constructor subscribes to them and
 * init() then builds the background, the pause overlay and the first count-down, while the derived
 * game supplies the input, start, reset and quit hooks. result_ marks a finished round: while it
 * is set, no second result is made. Returning to the menu and going on to a random game both call
 * quitGame before the scene is swapped.
 */
#include "shell/GameBaseLayer.h"

#include "Tools/AnimationHelper.h"
#include "Tools/GameData.h"
#include "Tools/SoundManager.h"
#include "shell/CommonBGLayer.h"
#include "shell/CorpGameOverLayer.h"
#include "shell/GameOverLayer.h"
#include "shell/PauseLayer.h"
#include "shell/PrestrainLayer.h"
#include "shell/ReadyLayer.h"
#include "shell/Signals.h"

namespace pelmora {
namespace {

constexpr int kBackgroundZ = -1;
constexpr int kOverlayZ = 100;
constexpr int kResultZ = 101;
constexpr float kResultMusicVolume = 0.2f;

std::function<Ref<Layer>()> makeMenu;

/// Also on the way out of a game, since the next screen may have no music of its own to start at full volume.
void restoreMusicVolume() {
    SoundManager::getInstance().setBGVolume(SoundManager::kMusicVolume);
}

void showLoadingScreen() {
    restoreMusicVolume();
    AnimationHelper::getInstance().changeScene(PrestrainLayer::create(GameData::getInstance().getLs()), 0);
}

}  // namespace

void GameBaseLayer::setMenuFactory(std::function<Ref<Layer>()> factory) {
    makeMenu = std::move(factory);
}

GameBaseLayer::GameBaseLayer(FallType fallType) : fallType_(fallType) {
    // The handlers are called through member pointers, so a virtual one such as nextRound or
    // setTouchDelegate reaches the game's override.
    const auto on = [this](const char* signal, void (GameBaseLayer::*handler)()) {
        observers_.push_back(observe(signal, [this, handler] { (this->*handler)(); }));
    };
    on(signals::kStartGame, &GameBaseLayer::onStartGame);
    on(signals::kCountDown, &GameBaseLayer::onReadyCountDown);
    on(signals::kPauseReturnMain, &GameBaseLayer::returnMain);
    on(signals::kResultReturnMain, &GameBaseLayer::returnMain);
    on(signals::kNextRandomGame, &GameBaseLayer::onNextRandomGame);
    on(signals::kNextRound, &GameBaseLayer::nextRound);
    on(signals::kPlayAgain, &GameBaseLayer::onPlayGameAgain);
    on(signals::kCorpReturnMain, &GameBaseLayer::returnMain);
    on(signals::kPause, &GameBaseLayer::removeTouchDelegate);
    on(signals::kResume, &GameBaseLayer::setTouchDelegate);
}

// Defined here because the header only forward-declares PauseLayer, and destroying pauseLayer_ may
// need the full type.
GameBaseLayer::~GameBaseLayer() = default;

bool GameBaseLayer::init() {
    Layer::init();
    add(CommonBGLayer::create(fallType_), {.z = kBackgroundZ});
    addPauseLayer();
    SoundManager::getInstance().playMusic();
    showReadyLayer();
    return true;
}

void GameBaseLayer::addPauseLayer() {
    if (pauseLayer_) pauseLayer_->removeFromParent();
    pauseLayer_ = add(PauseLayer::create(), {.z = kOverlayZ});
}

void GameBaseLayer::showReadyLayer() {
    if (pauseLayer_) pauseLayer_->disablePauseButton();
    add(ReadyLayer::create(), {.z = kOverlayZ});
}

void GameBaseLayer::onReadyCountDown() {
    if (pauseLayer_) pauseLayer_->hidePauseButton();
}

void GameBaseLayer::onStartGame() {
    setTouchDelegate();
    startGame();
    if (!pauseLayer_) return;
    // Once the count-down has set the opacity to 0, the button becomes visible while still
    // transparent and then fades in.
    pauseLayer_->enablePauseButton();
    pauseLayer_->fadeInPauseButton();
}

void GameBaseLayer::endRound() {
    // The round takes the pause overlay down with it, should one be up.
    if (pauseLayer_) pauseLayer_->doResume();
    SoundManager::getInstance().setBGVolume(kResultMusicVolume);
    removeTouchDelegate();
    // Has to follow doResume, which switches the pause button back on.
    if (pauseLayer_) pauseLayer_->disablePauseButton();
}

void GameBaseLayer::showGameOverLayer(Winner winner) {
    endRound();
    // Making a GameOverLayer scores the round, so this check also keeps a repeated call from
    // scoring it twice.
    if (!result_) result_ = add(make<GameOverLayer>(winner), {.z = kResultZ});
}

void GameBaseLayer::showCorpGameOverLayer(int score, SceneType /*game*/) {
    endRound();
    if (!result_) result_ = add(make<CorpGameOverLayer>(score), {.z = kResultZ});
}

void GameBaseLayer::removeGameOverLayer() {
    discard(result_);
}

void GameBaseLayer::resetGame() {
    deleteLastGame();
    refreshNewGame();
}

void GameBaseLayer::nextRound() {
    restoreMusicVolume();
    // result_ has to be empty again after this, or the next round's result would not be added.
    removeGameOverLayer();
    removeTouchDelegate();
    showReadyLayer();
    resetGame();
}

void GameBaseLayer::returnMain() {
    SoundManager::getInstance().stopMusic();
    restoreMusicVolume();
    removeTouchDelegate();
    GameData::getInstance().clearPerRoundScore();
    quitGame();
    // When the players leave from the pause overlay, the director stays paused until this call.
    if (pauseLayer_) pauseLayer_->doResume();
    // The factory must have been set by now, since calling an empty std::function throws.
    AnimationHelper::getInstance().changeScene(makeMenu(), 0);
    removeFromParent();
}

void GameBaseLayer::prepareNextRandomGame() {
    SoundManager::getInstance().stopMusic();
    removeTouchDelegate();
    if (pauseLayer_) pauseLayer_->disablePauseButton();
    quitGame();
    removeFromParent();
}

void GameBaseLayer::onNextRandomGame() {
    // Unlike returnMain, this keeps the per-round scores. It also takes the layer off its parent,
    // so the lines after it use the singletons and no members.
    prepareNextRandomGame();
    playEffect("fx3.mp3");
    GameData& data = GameData::getInstance();
    data.setLS(data.getOneRandomGame());
    showLoadingScreen();
}

void GameBaseLayer::onPlayGameAgain() {
    // The current scene type is unchanged, so the same game loads again.
    showLoadingScreen();
}

}  // namespace pelmora
