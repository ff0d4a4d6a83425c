#pragma once

#include "Tools/Types.h"
#include "engine/core/Notifications.h"

namespace pelmora {

/// The base of every game. It frames the rounds with the background, the count-down, the pause overlay and the result,
/// and tells the game through the hooks below what to do when.
///
///   init ─ count-down ─ setTouchDelegate, startGame ─ play ─ showGameOverLayer ─┬─ resetGame ─ count-down ...
///                                                                              └─ quitGame
///
/// A game's own nodes take the z-orders from 0 to 99.
class GameBaseLayer : public Layer {
public:
    /// The application hands this down at launch, since the shell does not know the menu.
    static void setMenuFactory(std::function<Ref<Layer>()> factory);

    explicit GameBaseLayer(FallType fallType);
    ~GameBaseLayer() override;

    /// Adds the background and the pause overlay, starts the music and the first count-down.
    bool init() override;

protected:
    /// Switch the players' input on and off: at the start and the end of a round, and around a pause.
    virtual void setTouchDelegate() {}
    virtual void removeTouchDelegate() {}
    /// The count-down is over.
    virtual void startGame() {}
    /// The layer is about to be left.
    virtual void quitGame() {}
    /// Clear what the last round left, and lay out a fresh one.
    virtual void deleteLastGame() {}
    virtual void refreshNewGame() {}
    virtual void resetGame();
    virtual void nextRound();

    /// End the round. While a result is showing, a second call adds nothing.
    void showGameOverLayer(Winner winner);
    void showCorpGameOverLayer(int score, SceneType game);
    void removeGameOverLayer();

    void showReadyLayer();
    /// In place of the one that there is, if any.
    void addPauseLayer();

private:
    void onStartGame();
    void onReadyCountDown();
    void onNextRandomGame();
    void onPlayGameAgain();
    void returnMain();
    void prepareNextRandomGame();
    void endRound();

    FallType fallType_;
    Ref<class PauseLayer> pauseLayer_;
    Ref<Layer> result_;
    std::vector<Observer> observers_;
};

}  // namespace pelmora
