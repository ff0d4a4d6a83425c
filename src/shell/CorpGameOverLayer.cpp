/*
 * Shows the shared score and the stored best on a disc, with a view of result buttons for each
 * side. update() turns the disc by adjusting the file-level spin, which outlives the layer. The
 * score passed in is only displayed, so a new best has to be stored before this layer is made to
 * appear in the lower row.
 */
#include "shell/CorpGameOverLayer.h"

#include <algorithm>

#include "Tools/GameData.h"
#include "engine/core/Log.h"
#include "shell/Signals.h"
#include "shell/Widgets.h"

namespace pelmora {
namespace {

// Degrees a frame.
constexpr float kSlowestSpin = 0.5f;
constexpr float kFastestSpin = 15;
constexpr float kSpinChange = 3;

float spin = kSlowestSpin;  // carried over from one result to the next

}  // namespace

CorpGameOverView::CorpGameOverView(BallType side) : ResultView("UI_StartOverButton") {
    add(sprite(fmt::format("GameOver_Mokli_{}_1.png", numberOf(side))), {.at = screenAt(0.16f, 0.5f), .scale = 0.8f})
        ->setFlipped(true);
}

const char* CorpGameOverView::signalOf(CorpGameOverButton button) const {
    return button == CorpGameOverButton::Main ? signals::kCorpReturnMain : signals::kPlayAgain;
}

CorpGameOverLayer::CorpGameOverLayer(int score) {
    GameData& data = GameData::getInstance();
    circle_ = add(sprite("GameOver_Circle.png"), {.at = screenCentre(), .tag = 58});
    circle_->add(make<ScoreLabel>(BallType::Blue, score), {.at = circle_->size().at(0.5f, 0.6f), .scale = 0.75f});
    addBestRow(data.readCooperateGameTopScore(data.getLs()));
    for (const BallType side : kSides) addView(side, make<CorpGameOverView>(side));
    scheduleUpdate();
}

void CorpGameOverLayer::addBestRow(int best) {
    const auto caption = sprite("GameOver_Best.png");
    const auto row = circle_->add(make<Node>(), {.at = circle_->size().at(0.5f, 0.33f), .anchor = kMiddle});
    // The size must be set before the children are added, since their places are computed from it.
    row->setSize({0.63f * caption->width(), caption->height()});
    row->add(caption, {.at = row->size().at(0, 0.5f)});
    row->add(make<ScoreLabel>(BallType::Blue, best),
             {.at = row->size().at(1, 0.5f), .anchor = kMiddleLeft, .scale = 0.35f});
}

void CorpGameOverLayer::update(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < 0.2f) {
        circle_->setRotation(30);
        return;
    }
    float angle = circle_->rotation();
    // Keeps the angle within one turn, so the ranges below go on matching: -365 becomes -5.
    if (angle < -360) angle += 360;
    // It lingers while one of the players can read it, and hurries in between.
    const bool sideways = (angle > -120 && angle < -15) || (angle > -300 && angle < -195);
    // Inside the ranges 0.5 grows to 3.5, 6.5, 9.5, 12.5 and then the limit of 15; outside them it
    // falls by 3 a frame back to 0.5.
    spin = std::clamp(spin + (sideways ? kSpinChange : -kSpinChange), kSlowestSpin, kFastestSpin);
    circle_->setRotation(angle - spin);
}

}  // namespace pelmora
