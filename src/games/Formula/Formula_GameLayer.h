#pragma once

#include <map>

#include "engine/ui/Button.h"
#include "games/Formula/Formulas.h"
#include "games/common/Common.h"
#include "games/common/SharedClock.h"

namespace pelmora {

/// Both players see the same sum, and the first answer counts: a right one scores, a wrong one loses the round. After
/// forty seconds the higher score wins.
class Formula_GameLayer final : public GameBaseLayer {
public:
    Formula_GameLayer();

    bool init() override;

private:
    struct Desk {
        Ref<ScoreLabel> scoreLabel;
        Ref<Label> formula;
    };

    void setTouchDelegate() override { enableAllButtons(openAnswer_.has_value()); }
    void removeTouchDelegate() override { enableAllButtons(false); }
    void startGame() override;
    void refreshNewGame() override;

    void initDesk(BallType side);
    void initButtons(BallType side);
    void enableAllButtons(bool enabled);

    void startGameTimes();
    void showFormula();
    void showNewFormula(const Formula& formula);
    void checkAnswerIsRight(int answer, BallType side);
    void scoreAnswer(BallType side);
    void gameOver(Winner winner);

    SpriteSheets sheets_{"FormulaImages.plist", "UIImages.plist"};
    std::map<int, std::vector<Formula>> pools_;  // by number of terms
    SharedClock clock_;
    PerSide<Desk> desks_;
    std::vector<Ref<Button>> buttons_;
    PerSide<int> scores_;
    int questionNumber_ = 1;
    std::optional<int> openAnswer_;  // from when a sum appears until the first press
};

}  // namespace pelmora
