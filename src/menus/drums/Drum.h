#pragma once

#include "Tools/Types.h"
#include "engine/input/Listener.h"

namespace pelmora {

/// What the game drum and the round picker share: a column of cells over an endless ring of entries, which follows one
/// finger, coasts on, and snaps a cell to the centre row. A cell's tag is its entry.
class Drum : public Layer {
public:
    /// Switching it off lets go of the finger, so that the drum still comes to rest on a cell.
    void setListenerEnabled(bool enabled);
    /// Changes every cell's opacity by so much.
    void fadeCells(float change);

    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    /// The screen took the finger back. It has not lifted, so it neither taps nor flicks: the drum comes to rest on the
    /// cell nearest the centre.
    virtual void touchCancelled(const Touch& /*touch*/) { putDown(); }

    void visit(Renderer& renderer, const Pose& parent) const override;

protected:
    static constexpr float kCentreRow = 384;

    enum class Direction { Down = -1, None, Up };

    struct Tuning {
        int reach;         ///< cells on each side of the centre
        int entries;       ///< in the ring
        float spacing;     ///< from one row to the next, in scaled heights of a cell
        bool wholePoints;  ///< whether the rows lie on whole points
        float snapSpeed;
    };

    /// Where a cell rests.
    struct Row {
        float y;
        float scale;
    };

    /// It is placed in the middle of the screen, and is deaf until its listener is switched on.
    Drum(float width, const Tuning& tuning);

    /// Makes the cells, with this entry at the centre, and notes the rows on which they rest.
    void setDatas(int centreEntry, float x, float centreScale);
    virtual Ref<Node> createCell() = 0;
    /// Makes a cell show the entry that its tag names.
    virtual void dress(Node& cell) = 0;
    /// The scale of a cell whose neighbour towards the centre has this one.
    virtual float scaleBeyond(float scale) const = 0;
    virtual void moveCell(float dy) = 0;

    // Places count from the centre: negative above it, positive below.
    Node& cell(int place) const { return *cells_.begin()[place + tuning_.reach]; }
    const Row& row(int place) const { return rows_.begin()[place + tuning_.reach + 1]; }
    Node& centreCell() const { return cell(0); }
    bool restsOnCentre() const { return centreCell().y() == kCentreRow; }
    bool isNearCentre(Vec2 point) const;

    // The steps of a gesture, in the drum's space.
    void grab(Vec2 point);
    void dragTo(Vec2 point, float dy, float speed);
    void push(Direction direction, float speed);
    void letGo() { settled_ = false; }
    /// Lets go without running on.
    void putDown();
    /// Runs on by one cell, and takes no touch until it is there.
    void tapStep(Direction direction, float speed);
    Vec2 startPoint() const { return startPoint_; }
    Vec2 lastPoint() const { return lastPoint_; }
    bool hasMoved() const { return moved_; }
    bool isStepping() const { return tapStep_; }

    /// One frame of motion; `braking` is the speed that coasting loses in it. False for a frame of a snap.
    bool roll(float braking);
    float speed() const { return speed_; }
    /// A snap has ended.
    virtual void settled() {}

private:
    Row rowBeyond(const Node& neighbour, int outward) const;
    void addPos();
    void correctZ();

    void coast(float braking);
    void snap();
    int chooseTarget();
    void land();
    void checkCellPos(float margin);
    void createLine(Direction direction);

    Tuning tuning_;
    std::vector<Ref<Node>> cells_;  // from the top
    std::vector<Row> rows_;         // theirs, and one more at each end

    Vec2 startPoint_;
    Vec2 lastPoint_;
    Direction direction_ = Direction::None;
    float speed_ = 0;            // ten times what moveCell is given
    std::optional<int> target_;  // during a snap, the place of the cell that is bound for the centre
    bool settled_ = true;        // false from a finger's lifting to the end of the snap
    bool moved_ = false;
    bool tapStep_ = false;
    bool sameDirection_ = true;  // the last move led away from where the finger came down
    bool following_ = false;
    Listener listener_;
};

}  // namespace pelmora
