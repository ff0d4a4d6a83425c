/*
 * Shows one side's total with a heading and a pulsing reset picture. The constructor begins from
 * the score shown last, and playScoreAnimation() then counts up to the present one. Each number
 * passes through show(), which also stores it in GameData as the previous score, so that record
 * drives the count and the next visit. A double tap leads to reset(), which clears both scores.
 */
#include "menus/MatchScore.h"

#include <fmt/core.h>

#include "Tools/GameData.h"
#include "Tools/MokliHelper.h"
#include "menus/ViewSpace.h"

namespace pelmora {
namespace {

Ref<Font> digitsOf(BallType side) {
    // Cells are cut to whole numbers after scaling: at a scale of 0.5 they are 65 by 84.
    return characterMap(fmt::format("ChooseGame_Score{}.png", nameOf(side)),
                        {std::trunc(131 * sizeScale()), std::trunc(169 * sizeScale())}, '0');
}

Vec2 labelPlace() {
    return screenAt(0.47f, 0.11f);
}

}  // namespace

MatchScore::MatchScore(BallType side)
    : side_(side), label_(make<Label>(digitsOf(side), "")), doubleTap_(*label_, [this] { reset(); }) {
    const GameData& data = GameData::getInstance();
    data.writeScore(side);
    // The smaller of the two keeps the steps to count from being negative: with 7 shown before and
    // a score of 3, it starts at 3 and counts nothing.
    show(std::min(data.getPrevScore(side), data.score(side)));

    add(label_, {.at = inViewOf(side, labelPlace()),
                 .anchor = kMiddleRight,
                 .rotation = facingInView(side),
                 .tag = 100 + indexOf(side)});
    heading_ = add(sprite(fmt::format("score-{}.png", lowerNameOf(side))),
                   {.at = inViewOf(side, screenAt(0.46f, 0.12f) + Vec2{0, 25 * sizeScale() + label_->height() / 2}),
                    .anchor = kMiddleRight,
                    .rotation = facingInView(side),
                    .tag = 200 + indexOf(side)});
    setupClearIndicator();
    playScoreAnimation();
}

void MatchScore::setupClearIndicator() {
    clearIndicator_ = add(sprite(fmt::format("ui_reset_{}.png", languageSuffix())),
                          {.at = inViewOf(side_, labelPlace() - label_->size().centre() - Vec2{0, 25 * sizeScale()}),
                           .anchor = kBottomMiddle,
                           .rotation = facingInView(side_),
                           .opacity = 0,
                           .visible = GameData::getInstance().score(side_) > 0,
                           .tag = 300 + indexOf(side_)});
    clearIndicator_->run(forever(sequence(fadeIn(1), delay(0.2f), fadeTo(1.2f, 50))));
}

void MatchScore::playScoreAnimation() {
    const GameData& data = GameData::getInstance();
    const int steps = data.score(side_) - data.getPrevScore(side_);
    if (steps == 0) return;
    // The waits together stay under half a second: four steps wait 0.1 seconds each. Every step
    // adds one to the number that show() stored before it.
    run(repeat(steps, sequence(delay(0.5f / static_cast<float>(steps + 1)),
                               [this] { show(GameData::getInstance().getPrevScore(side_) + 1); })));
}

void MatchScore::show(int score) {
    label_->setText(fmt::format("{:02}", score));
    GameData::getInstance().setPrevScore(side_, score);
}

void MatchScore::reset() {
    // A count still running would go on adding to the zero shown next, so it is stopped first.
    stopActions();
    show(0);
    GameData::getInstance().clearScore(side_);
    GameData::getInstance().writeScore(side_);
    clearIndicator_->setVisible(false);
}

void MatchScore::fade(float seconds, bool shown) {
    label_->run(fadeTo(seconds, shown ? 255 : 0));
    heading_->run(fadeTo(seconds, shown ? 255 : 0));
    // The endless pulse keeps setting this picture's opacity, so it is switched by visibility
    // instead of being faded.
    clearIndicator_->setVisible(shown && GameData::getInstance().score(side_) > 0);
}

}  // namespace pelmora
