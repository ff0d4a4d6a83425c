#pragma once

#include "games/Space/Space_Ball.h"
#include "games/Space/Space_Button.h"

namespace pelmora {

/// How the tubes stand in a level. Columns count from the left edge of the screen, for both players.
struct SpaceLevel {
    static constexpr int kColumns = 10;

    std::array<int, 2> safeColumns{};
    std::array<int, kColumns> peaks{};  ///< points by which a column is shifted towards blue
    int baseOffset = 0;                 ///< the same for all columns, to centre the peaks
};

class SpaceAreaLayerDelegate {
public:
    virtual void buttonWasPressedBy(BallType side, int column) = 0;
    virtual void setScore(BallType side, bool squashed) = 0;
    virtual int columnOf(BallType side) const = 0;

protected:
    ~SpaceAreaLayerDelegate() = default;
};

/// One player's rack of tubes, with their mokli, the rival's ghost and the two arrows.
class Space_AreaLayer final : public Layer,
                              public SpaceButtonDelegate,
                              public SpaceTubeDelegate,
                              public SpaceBallDelegate {
public:
    Space_AreaLayer(BallType side, SpaceAreaLayerDelegate& delegate);

    /// Arranges the tubes. While the buttons are on, the level then starts by itself.
    void refreshNewGame(const SpaceLevel& level);
    /// Stands the moklies up, and starts the level a second later.
    void createBall();
    void shakeTubes(bool up);
    void enableButtons() { setButtonsEnabled(true); }
    void disableButtons() { setButtonsEnabled(false); }
    void moveMirror(int column) { ghost_->setPos(tubeAt(column)); }
    void markSquashed() { own_->markSquashed(); }
    void deleteLastGame();

private:
    void setButtonsEnabled(bool enabled);
    void createTubes(float shelfWidth);
    Space_Tube& tubeAt(int column) const { return *tubes_[static_cast<size_t>(column)]; }
    float tubeHeight(const SpaceLevel& level, int column, bool safe) const;
    Ref<Space_Ball> createBall(BallType colour);
    void startGame();

    void buttonPressed(Space_Button& button) override;
    void disableMove() override { canMove_ = false; }
    void willBeginShake() override;
    void moveFinished() override;
    bool isLastToReport();

    BallType side_;
    SpaceAreaLayerDelegate& delegate_;
    std::array<Ref<Space_Button>, 2> buttons_;
    std::array<Ref<Space_Tube>, SpaceLevel::kColumns> tubes_;  // by column
    Ref<Space_Ball> own_;                                      // null, like the ghost, until the first round starts
    Ref<Space_Ball> ghost_;
    int reports_ = 0;
    bool canMove_ = false;
};

}  // namespace pelmora
