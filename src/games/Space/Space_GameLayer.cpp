/*
 * Leads both racks through level after level. It draws one level for the two of them, mirrors each
 * player's steps to the rival's rack and waits until both sides have reported. Equal fates lead to
 * another level, while a lone survivor wins. The columns kept here tell the racks where to place
 * their moklis and the level which columns to avoid.
 */
#include "games/Space/Space_GameLayer.h"

namespace pelmora {

Space_GameLayer::Space_GameLayer() : GameBaseLayer(FallType::Vertical) {
    for (const BallType side : kSides) {
        areas_[side] =
            add(make<Space_AreaLayer>(side, *this), {.at = seenBy(side, {}), .rotation = facing(side), .z = 1});
    }
    columns_.red() = randomBelow(SpaceLevel::kColumns);
    // The two columns add up to 9 and so can't be equal: red on 3 puts blue on 6. They must be set
    // before refreshNewGame, which reads them.
    columns_.blue() = SpaceLevel::kColumns - 1 - columns_.red();
    refreshNewGame();
}

void Space_GameLayer::startGame() {
    for (const auto& area : areas_) {
        area->enableButtons();
        area->createBall();
    }
}

void Space_GameLayer::resetGame() {
    levels_ = 0;
    for (const auto& area : areas_) {
        // With the buttons off, a refresh arranges the tubes without starting a level by itself.
        area->disableButtons();
        area->markSquashed();  // so that the winner too sits out the count-down unseen
    }
    GameBaseLayer::resetGame();
}

void Space_GameLayer::deleteLastGame() {
    for (const auto& area : areas_) area->deleteLastGame();
}

void Space_GameLayer::refreshNewGame() {
    survived_ = {};
    SpaceLevel level;
    randomSpaces(level);
    randomPeaks(level);
    const bool up = randomBit();
    for (const auto& area : areas_) {
        area->refreshNewGame(level);
        area->shakeTubes(up);
    }
}

void Space_GameLayer::randomSpaces(SpaceLevel& level) const {
    std::vector<int> vacant;
    for (int column = 0; column < SpaceLevel::kColumns; ++column) {
        // Neither player's present column can be safe, so both have to move to survive.
        if (column != columns_.red() && column != columns_.blue()) vacant.push_back(column);
    }
    for (int& safe : level.safeColumns) safe = takeRandom(vacant);
}

void Space_GameLayer::randomPeaks(SpaceLevel& level) const {
    const int range = checkLevel();
    // Centres the shifts in the space: with a space of 200 and a range of 50 the offset is 75, and
    // the shifts run from 75 to 124.
    level.baseOffset = static_cast<int>((spaceBetweenTubes() - static_cast<float>(range)) / 2);
    for (int& peak : level.peaks) peak = randomBelow(std::max(range, 1));
}

/// How many points the peaks of the next level range over.
int Space_GameLayer::checkLevel() const {
    struct Stage {
        int fromLevel;
        float share;  // of the space between the tubes
    };
    // The highest stage comes first, since the first match wins: 4 levels survived miss 10 and 6
    // and match 3, a quarter of the space. Before the first success the range is 0 and all peaks
    // are level.
    for (const auto [fromLevel, share] : {Stage{10, 1}, Stage{6, 0.5f}, Stage{3, 0.25f}, Stage{1, 0.125f}}) {
        if (levels_ >= fromLevel) return static_cast<int>(spaceBetweenTubes() * share);
    }
    return 0;
}

void Space_GameLayer::buttonWasPressedBy(BallType side, int column) {
    playButtonEffect();
    areas_[rivalOf(side)]->moveMirror(column);
    columns_[side] = column;
}

void Space_GameLayer::setScore(BallType side, bool squashed) {
    survived_[side] = !squashed;
    // The sides may report in either order; the first report is only stored.
    if (survived_.red().has_value() && survived_.blue().has_value()) checkScore();
}

void Space_GameLayer::checkScore() {
    if (survived_.red() == survived_.blue()) {
        // If both were squashed, the next level is no harder.
        if (*survived_.red()) ++levels_;
        run(sequence(delay(1), [this] { unsquash(); }));
    } else {
        playEffect("fx7.mp3");
        run(sequence(delay(2), [this] { whoIsWinner(); }));
    }
}

void Space_GameLayer::unsquash() {
    // Clearing comes first because it stops the racks' actions, among them the delayed start that
    // refreshNewGame sets up.
    deleteLastGame();
    refreshNewGame();
}

void Space_GameLayer::whoIsWinner() {
    // Just one side has survived here, so red's result decides.
    showGameOverLayer(*survived_.red() ? Winner::Red : Winner::Blue);
}

}  // namespace pelmora
