/*
 * Deals thirteen cells to two colours and flips one on each tap until a single colour holds them
 * all or the clock runs out. A cell's index ties together its place, its button and its entry in
 * cells_, so entries are only appended during a round. setOwner() makes each change of colour, and
 * both endings count owners through cellsOf().
 */
#include "games/Reversi/ReversiGameLayer.h"

#include <algorithm>

#include "games/common/Deal.h"
#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr float kRoundSeconds = 10;
constexpr float kCellPitch = 168;

/// In columns and rows from the middle: a block of three by three, and the four cells between its rows.
constexpr std::array<Vec2, 13> kHoneycomb{{
    // clang-format off
    {-1, -2}, {0, -2}, {1, -2},
    {-1, 0}, {0, 0}, {1, 0},
    {-1, 2}, {0, 2}, {1, 2},
    {-0.5f, 1}, {0.5f, 1}, {-0.5f, -1}, {0.5f, -1},
    // clang-format on
}};

Vec2 getPositionByIndex(size_t index) {
    // Rows of half-shifted cells lie this far apart to keep neighbours equally distant: half a
    // column across and 0.866 up gives the square root of 0.25 + 0.75, which is one pitch.
    constexpr float kRowHeight = std::numbers::sqrt3_v<float> / 2;
    const auto [column, row] = kHoneycomb[index];
    return screenCentre() + Vec2{column, row * kRowHeight} * kCellPitch * sizeScale();
}

/// Seven noughts and six ones.
std::array<bool, kHoneycomb.size()> shuffledValues() {
    std::array<bool, kHoneycomb.size()> values;
    for (size_t i = 0; i < values.size(); ++i) values[i] = i % 2 == 1;
    shuffleByTime(values);
    return values;
}

}  // namespace

ReversiGameLayer::ReversiGameLayer() {
    for (size_t i = 0; i < kHoneycomb.size(); ++i) add(sprite("petri_dish.png"), {.at = getPositionByIndex(i)});
    for (const BallType side : kSides) clock_.addStrip(*this, side, {0.056f, 0.49f});
}

void ReversiGameLayer::startGame() {
    const auto values = shuffledValues();
    // One colour must get seven cells and the other six, so chance picks which value stands for
    // red.
    const bool redValue = randomBit();
    for (const bool value : values) addCell(value == redValue ? BallType::Red : BallType::Blue);
    clock_.start(kRoundSeconds, [this] { timeIsUp(); });
}

void ReversiGameLayer::addCell(BallType owner) {
    const size_t index = cells_.size();
    const Vec2 place = getPositionByIndex(index);
    const auto button = add(make<Button>(Looks{}), {.at = place, .z = 1});
    // Captures the index, not the cell, because cells_ may move its contents as it grows.
    button->onClick([this, index] { selectedMokli(index); });
    // Either player may tap any cell, so a finger held on one keeps it from nobody.
    button->setTakenOver(true);
    // The entry must exist before setOwner(), which looks it up by index.
    cells_.push_back({owner, button});
    setOwner(index, owner);
    add(burst(owner), {.at = place, .rotation = facing(owner), .scale = 1.5f * sizeScale()});
}

void ReversiGameLayer::setOwner(size_t index, BallType owner) {
    const Picture picture = mokliPicture(owner, 2);
    Cell& cell = cells_[index];
    cell.owner = owner;
    cell.button->setLooks({picture, picture});
    cell.button->setRotation(facing(owner));
    // The tag holds both cell and owner: cell 7 gets 107 when its owner's index is 1.
    cell.button->setTag(static_cast<int>(index) + 100 * indexOf(owner));
}

void ReversiGameLayer::selectedMokli(size_t index) {
    // This is the new owner. Who tapped is not asked, so players can also flip their own cells
    // away.
    const BallType owner = rivalOf(cells_[index].owner);
    playEffect(isRed(owner) ? "fx8.mp3" : "fx2.mp3");
    setOwner(index, owner);
    // Only the colour that has just gained a cell can have completed the set, so the other needs
    // no count.
    if (cellsOf(owner) == cells_.size()) gameOver(owner);
}

size_t ReversiGameLayer::cellsOf(BallType side) const {
    return static_cast<size_t>(std::ranges::count(cells_, side, &Cell::owner));
}

void ReversiGameLayer::timeIsUp() {
    // Thirteen is odd, so the counts can't be equal; with an even number of cells, a tie would go
    // to blue here.
    gameOver(cellsOf(BallType::Red) > cellsOf(BallType::Blue) ? BallType::Red : BallType::Blue);
}

void ReversiGameLayer::stopPlay() {
    // cells_ is already empty by the time the buttons are discarded.
    for (Cell& cell : std::exchange(cells_, {})) discard(cell.button);
    clock_.reset();
}

}  // namespace pelmora
