#pragma once

#include "games/blob/kbPhysicalSprite.h"

namespace pelmora {

/// A mokli nearly half the screen in radius, with a rim that grips its rival's.
class PushOut_BlobSprite : public kbPhysicalSprite {
public:
    static constexpr size_t kRingCount = 72;

    PushOut_BlobSprite(const World& world, Vec2 position, Picture picture, BallType side);
};

/// A player's giant. It starts centred on that player's edge, and can only slide up and down.
/// Speeds are in metres a second, upwards.
class PushOut_Board final : public PushOut_BlobSprite {
public:
    enum Face { Normal, Fight, Win };
    /// By Face. One that has not been loaded is empty, and is then never shown.
    using Faces = std::array<Picture, 3>;

    static std::string faceFile(BallType side, Face face);

    PushOut_Board(const World& world, const Body& ground, BallType side, Faces faces);

    void showFightFace() { showFaces(Fight, Normal); }
    void showWinFace() { showFaces(Normal, Win); }

    void impulseFight(float speed);
    /// Sends the loser flying.
    void popOut(float speed);
    /// The winner's last lunge, on a leash that draws it back.
    void impulseOver(float speed);
    void pulseAbsorption(float damping) { getCenterBody()->SetLinearDamping(damping); }

private:
    void showFaces(Face now, Face soon);

    const Body& ground_;
    Faces faces_;
    Joint leash_;
};

}  // namespace pelmora
