/*
 * Scores a battle round and shows its outcome on a board of dots, one for each round of the match.
 * The constructor adds the points, then draws the empty board, the dots of earlier rounds from
 * GameData and the new dot, which it stores back with its position. Making the layer thus changes
 * GameData, so it must happen once a round.
 */
#include "shell/GameOverLayer.h"

#include "Tools/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/Signals.h"

namespace pelmora {
namespace {

Ref<Sprite> dotOf(Winner winner) {
    constexpr std::array kNames{"Draw", "Red", "Blue"};
    // The names are indexed by the Winner value, and at() throws if it lies outside 0 to 2.
    return sprite(fmt::format("GameOver_{}_Dot_0.png", kNames.at(static_cast<size_t>(winner))));
}

/// The dots lie on a slanted line through the middle of the screen, the first round's at its upper end.
Vec2 dotPlace(int rounds, int fromMiddle) {
    constexpr float kSlope = 1 / 1.775f;
    // On a screen 768 wide, 3 rounds give 500 / 3 + 50 = 216 and a step of 108 points; 5 rounds
    // give 150 and 75. The count must not be 0.
    const int spacing = 500 / rounds + 50;
    const float step = static_cast<float>(spacing) / 2 * screenSize().width / 768;
    return screenCentre() + Vec2{1, kSlope} * (step * static_cast<float>(fromMiddle));
}

}  // namespace

GameOverView::GameOverView(BallType side, bool won) : ResultView("UI_ResumeButton") {
    constexpr float kEntranceSeconds = 0.45f;
    const auto creature = add(sprite(fmt::format("GameOver_Mokli_{}_{:d}.png", numberOf(side), won)),
                              {.at = fromReference(757.25f, 628), .opacity = 0});
    const auto glow = creature->add(sprite(fmt::format("GameOver_Glow_{}_0.png", numberOf(side))),
                                    {.at = creature->size().centre(), .opacity = 0});
    glow->run(fadeIn(1.35f));
    creature->run(together(fadeIn(kEntranceSeconds), moveTo(kEntranceSeconds, fromReference(704, 598))));
}

const char* GameOverView::signalOf(GameOverButton button) const {
    if (button == GameOverButton::Main) return signals::kResultReturnMain;
    return GameData::getInstance().random() ? signals::kNextRandomGame : signals::kNextRound;
}

GameOverLayer::GameOverLayer(Winner winner) {
    GameData& data = GameData::getInstance();
    for (const BallType side : kSides) {
        // A draw equals neither rival's win, so both sides score.
        if (winner != winnerIs(rivalOf(side))) data.addScore(side);
    }

    addBoard(data.getChooseRound());
    std::vector<PerRoundScore> rounds = data.getPerRoundScores();
    for (const PerRoundScore& round : rounds) add(dotOf(round.name), {.at = round.pos});
    // In a match of 3, counts of 0, 1 and 2 give 1, 0 and -1, from the upper end down.
    const Vec2 place = dotPlace(data.getChooseRound(), data.getChooseRound() / 2 - data.getCurrentRoundCount());
    add(dotOf(winner), {.at = place, .opacity = 0})->run(sequence(delay(0.45f), fadeIn(0.3f)));
    rounds.push_back({winner, place});
    data.setPerRoundScores(std::move(rounds));

    for (const BallType side : kSides) addView(side, make<GameOverView>(side, winner == winnerIs(side)));
}

void GameOverLayer::addBoard(int rounds) {
    add(sprite("GameOver_Board_1.png"), {.at = screenCentre()});
    for (int i = 0; i < rounds; ++i) {
        // Five rounds give 0, 1, -1, 2, -2, the same places that the constructor's formula runs
        // through from 2 down to -2.
        const int fromMiddle = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        add(sprite("GameOver_Dot.png"),
            {.at = dotPlace(rounds, fromMiddle), .scale = static_cast<float>(23 - rounds) / 20});
    }
}

}  // namespace pelmora
