#pragma once

#include "engine/ui/Menu.h"
#include "games/common/Common.h"

namespace pelmora {

class GridGameAreaDelegate {
public:
    virtual void gameOver(BallType winner) = 0;

protected:
    ~GridGameAreaDelegate() = default;
};

/// One cell of a board.
class MenuItemMokli final : public MenuItem {
public:
    MenuItemMokli(BallType colour, int row, int column, std::function<void(MenuItemMokli&)> chosen);

    const BallType colour;
    const int column;  ///< in which it was dealt
    int row;           ///< in which it stands or to which it is sliding, counted from the bottom
};

/// One player's board, laid out as red sees it. Each row has one mokli of the player's own among three of the rival's.
/// Tapping it in the bottom row scores, and brings the next row down.
class GridGameArea final : public Layer {
public:
    GridGameArea(BallType side, GridGameAreaDelegate& delegate);

    void setGoal(int goal);
    void start();
    void reset();

    void update(float seconds) override;

private:
    /// The point so many cells from the middle of the board.
    Vec2 onBoard(float across, float up) const;
    void deal(Menu& menu, int row);
    void mokliSelected(MenuItemMokli& tapped);
    void scrollDown(MenuItemMokli& tapped);
    void recycle(MenuItemMokli& cell, MenuItemMokli& tapped, int ownColumn) const;
    void refreshScore(int score);

    BallType side_;
    GridGameAreaDelegate& delegate_;
    float cellSize_ = 0;
    int score_ = 0;
    int goal_ = 0;

    Ref<ScoreLabel> scoreLabel_;
    Ref<ScoreLabel> goalLabel_;
    Ref<Sprite> clock_;
    Ref<Node> window_;  // shows three of the four rows; only during a round
    std::vector<Ref<MenuItemMokli>> cells_;
};

}  // namespace pelmora
