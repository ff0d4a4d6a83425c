/*
 * Plays one board with the same sixteen cells for the whole round. start() deals them; a tap on
 * the player's own mokli raises the score and then either ends the game or calls scrollDown(),
 * which slides the rows down by one and sends the spent one to the top through recycle().
 * Meanwhile update() takes each cell's shade from its height alone. The goal has to be set before
 * play, since with a goal of 0 the first right tap would win.
 */
#include "games/Grid/GridGameArea.h"

#include <algorithm>

#include "engine/scene/Clipping.h"
#include "games/common/Effects.h"

namespace pelmora {
namespace {

constexpr int kRows = 4;
constexpr int kColumns = 4;
constexpr int kFace = 2;
constexpr float kSlideSeconds = 0.08f;
constexpr int kWaitingShade = 150;
constexpr float kScoreLine = 1.8f;  // cells above the middle of the board
constexpr float kDigitScale = 0.4f;

}  // namespace

MenuItemMokli::MenuItemMokli(BallType colour, int row, int column, std::function<void(MenuItemMokli&)> chosen)
    : MenuItem({mokliPicture(colour, kFace), mokliPicture(colour, kFace)},
               [this, chosen = std::move(chosen)] { chosen(*this); }),
      colour(colour),
      column(column),
      row(row) {}

GridGameArea::GridGameArea(BallType side, GridGameAreaDelegate& delegate)
    : Layer(screenSize()), side_(side), delegate_(delegate) {
    const auto ownSprite = [side](std::string_view name) {
        return sprite(fmt::format("{}_{}.png", name, indexOf(side)));
    };
    // This first onBoard() works while cellSize_ is still 0, because the middle needs no offset.
    // The later ones depend on the size measured here.
    cellSize_ = add(ownSprite("grid"), {.at = onBoard(0, 0)})->width() / kColumns;
    scoreLabel_ =
        add(make<ScoreLabel>(side, 0, 1), {.at = onBoard(1, kScoreLine), .anchor = kMiddleRight, .scale = kDigitScale});
    goalLabel_ = add(make<ScoreLabel>(side, 0, 1),
                     {.at = onBoard(1.2f, kScoreLine), .anchor = kMiddleLeft, .scale = kDigitScale});
    add(ownSprite("slash"), {.at = onBoard(1.1f, kScoreLine)});
    clock_ = add(ownSprite("clock"), {.at = scoreLabel_->position() - Vec2{0.8f * scoreLabel_->width(), 0}});
}

Vec2 GridGameArea::onBoard(float across, float up) const {
    return screenAt(0.5f, 0.23f) + Vec2{across, up} * cellSize_;
}

void GridGameArea::setGoal(int goal) {
    goal_ = goal;
    goalLabel_->setScore(goal);
}

void GridGameArea::start() {
    window_ = add(make<ClippingNode>(make<BoxShape>(Rect::around(onBoard(0, 0), Size{4, 2.96f} * cellSize_), 2)));
    const auto menu = window_->add(make<Menu>());
    menu->setTakenOver(true);  // a finger that slid off a cell keeps the board from no other finger
    for (int row = 0; row < kRows; ++row) deal(*menu, row);
    scheduleUpdate();
}

void GridGameArea::deal(Menu& menu, int row) {
    const int ownColumn = randomBelow(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        const auto cell = make<MenuItemMokli>(column == ownColumn ? side_ : rivalOf(side_), row, column,
                                              [this](MenuItemMokli& tapped) { mokliSelected(tapped); });
        cell->setEnabled(row == 0);
        if (row > 0) cell->setColor(Color::grey(kWaitingShade));
        cells_.push_back(
            menu.add(cell, {.at = onBoard(static_cast<float>(column) - 1.5f, static_cast<float>(row - 1))}));
    }
}

void GridGameArea::mokliSelected(MenuItemMokli& tapped) {
    if (tapped.colour != side_) {
        playEffect("fx4.mp3");
        tapped.run(squash());
        return;
    }
    playEffect("fx6.mp3");
    refreshScore(score_ + 1);
    if (score_ >= goal_) {
        delegate_.gameOver(side_);
    } else {
        scrollDown(tapped);
    }
}

void GridGameArea::scrollDown(MenuItemMokli& tapped) {
    const int ownColumn = randomBelow(kColumns);
    const Action slide = moveBy(kSlideSeconds, {0, -cellSize_});
    for (MenuItemMokli* cell : cells_) {
        if (--cell->row >= 0) {
            // The next row takes taps only once its slide is over, so no second scroll can begin
            // while this one is running.
            cell->run(sequence(slide, [cell] { cell->setEnabled(cell->row == 0); }));
            continue;
        }
        cell->row = kRows - 1;
        cell->setEnabled(false);
        cell->run(sequence(together(slide, fadeOut(kSlideSeconds)),
                           [this, cell, &tapped, ownColumn] { recycle(*cell, tapped, ownColumn); }));
    }
}

/// The spent row goes to the top, out of sight, and the player's own mokli changes places with another.
void GridGameArea::recycle(MenuItemMokli& cell, MenuItemMokli& tapped, int ownColumn) const {
    // The spent row has slid from one cell below the middle to two below, and four cells up bring
    // it to two above, where the hidden row stands.
    cell.setY(cell.y() + kRows * cellSize_);
    cell.setOpacity(255);
    // Columns are those of the deal, so this picks a cell wherever it now stands. If it is the
    // tapped one, the exchange leaves it in place.
    if (cell.column != ownColumn) return;
    const float x = cell.x();
    cell.setX(tapped.x());
    tapped.setX(x);
}

/// A row brightens as it slides to the bottom.
void GridGameArea::update(float /*seconds*/) {
    for (MenuItemMokli* cell : cells_) {
        // Halfway from the middle row to the bottom one descent is 0.5, which gives 150 + 53 =
        // 203. The clamp keeps a spent row bright while it fades, and a recycled one at the
        // waiting shade.
        const float descent = std::clamp((onBoard(0, 0).y - cell->y()) / cellSize_, 0.0f, 1.0f);
        cell->setColor(Color::grey(kWaitingShade + static_cast<int>(std::lround(descent * (255 - kWaitingShade)))));
    }
}

void GridGameArea::refreshScore(int score) {
    score_ = score;
    const float oldWidth = scoreLabel_->width();
    scoreLabel_->setScore(score);
    // The score is anchored at its right edge and grows to the left, so the clock moves by the
    // change in drawn width: 50 more at a scale of 0.4 pushes it 20 to the left.
    clock_->setX(clock_->x() + (oldWidth - scoreLabel_->width()) * kDigitScale);
}

void GridGameArea::reset() {
    unscheduleUpdate();
    refreshScore(0);
    cells_.clear();
    discard(window_);
}

}  // namespace pelmora
