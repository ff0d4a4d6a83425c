#pragma once

#include "games/blob/SoftBody.h"

namespace pelmora {

class ChooseGameBlobDelegate {
public:
    /// That player's corner was tapped.
    virtual void missionDialogWillShowUp(BallType side) = 0;

protected:
    ~ChooseGameBlobDelegate() = default;
};

/// A giant soft mokli centred just beyond a corner of the screen, so that a quarter of it shows. It is a button.
/// Its space is the landscape one of its world: red's corner is at (H, 0) and blue's at (0, −W).
class ChooseGameBlob final : public Layer, public SoftBody {
public:
    ChooseGameBlob(const World& world, BallType side, ChooseGameBlobDelegate& delegate);

    std::string_view pictureName() const override { return picture_.name(); }
    Rect extent() const override;
    std::vector<Vec2> ringCentres() const override { return centresOf(rim_); }

private:
    void initBlob(const World& world, Vec2 position);
    Body sphere(const World& world, Vec2 position, b2BodyType type) const;

    Vec2 corner() const;
    bool isInReach(const Touch& touch) const;
    void touchEnded(const Touch& touch);
    void wobble();
    void kick(size_t index, float strength);

    void draw(Renderer& renderer, const Pose& pose) const override;

    BallType side_;
    ChooseGameBlobDelegate& delegate_;
    Picture picture_;
    Body centre_;
    std::vector<Body> rim_;
    Listener listener_;
};

}  // namespace pelmora
