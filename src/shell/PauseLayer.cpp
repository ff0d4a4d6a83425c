/*
 * Puts up pause buttons for both sides and switches between them and a veil with resume and main
 * buttons. onPause stops the director and posts kPause; onResume posts kResume and calls doResume.
 * GameBaseLayer listens to these signals, and also calls doResume itself when a round ends or the
 * players return to the menu.
 */
#include "shell/PauseLayer.h"

#include "Tools/JavaHelper.h"
#include "Tools/SoundManager.h"
#include "engine/core/Notifications.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/Signals.h"
#include "shell/Widgets.h"

namespace pelmora {

PauseLayer::PauseLayer() {
    initPauseButton();
    initResumeButton();
}

void PauseLayer::initPauseButton() {
    pauseMenu_ = add(make<Menu>());
    for (const BallType side : {BallType::Blue, BallType::Red}) {
        pauseMenu_->add(make<MenuItem>(buttonLooks("UI_PauseButton"), [this] { onPause(); }),
                        {.at = seenBy(side, screenAt(0.935f, 0.5f)), .rotation = facing(side)});
    }
}

void PauseLayer::initResumeButton() {
    veil_ = add(make<ColorLayer>(kWhite, 100));
    veilTouches_ = veil_->listen({.swallows = true, .began = [](const Touch& /*touch*/) { return true; }});
    resumeMenu_ = veil_->add(make<Menu>());
    for (const BallType side : kSides) {
        resumeMenu_->add(make<MenuItem>(buttonLooks("UI_ResumeButton"), [this] { onResume(); }),
                         {.at = seenBy(side, fromReference(480, 298)), .rotation = facing(side)});
        resumeMenu_->add(make<MenuItem>(buttonLooks("UI_MainButton"), [this] { onMain(); }),
                         {.at = seenBy(side, fromReference(288, 298)), .rotation = facing(side)});
    }
    // Comes last, since it uses the veil, its listener and the menu made above.
    showVeil(false);
}

void PauseLayer::fadeInPauseButton() {
    pauseMenu_->run(fadeIn(0.5f));
}

void PauseLayer::doResume() {
    showVeil(false);
    // Happens even if nothing was paused, so a caller that wants the button gone must disable it
    // afterwards.
    enablePauseButton();
    director().resume();
}

void PauseLayer::showPauseMenu(bool shown) {
    pauseMenu_->setEnabled(shown);
    pauseMenu_->setVisible(shown);
}

void PauseLayer::showVeil(bool shown) {
    veil_->setVisible(shown);
    // The listener claims every touch it gets, so it has to be off while the veil is down.
    veilTouches_->setEnabled(shown);
    resumeMenu_->setEnabled(shown);
}

void PauseLayer::onPause() {
    playButtonEffect();
    // The fingers still down let go as when the app loses the screen, so none that is held through the pause acts
    // after it.
    input().cancelAll();
    disablePauseButton();
    director().pause();
    tellHost("showInsertialAdsPause_CPP");
    showVeil(true);
    post(signals::kPause);
}

void PauseLayer::onResume() {
    playButtonEffect();
    post(signals::kResume);
    doResume();
}

void PauseLayer::onMain() {
    playButtonEffect();
    // The veil and the paused director stay as they are here; returnMain calls doResume for them
    // on the signal below.
    enablePauseButton();
    post(signals::kPauseReturnMain);
}

}  // namespace pelmora
