#pragma once

#include "games/blob/SoftBody.h"

namespace pelmora {

/// The soft-body mokli. Its bodies lie in the points of the layer that owns the world, so it is added to that layer
/// and left at the origin. The picture is pinned to the ring, mirrored left to right, and turns and stretches with it.
class kbPhysicalSprite : public Node, public SoftBody {
public:
    struct Anatomy {
        size_t ringCount;  ///< 6 to 126
        float drawScale;   ///< how far beyond the ring bodies the picture reaches
        float centreRadius;
        float ringBodyRadius;
        float ringRadius;
        Material centre;
        Material ring;
        Spring spokes;
        Spring springs;
        bool ringFixedRotation;
    };

    /// The centre body's user data is the marker of the ball type.
    kbPhysicalSprite(World world, Vec2 position, const Anatomy& anatomy, Picture picture, BallType type);

    const Body& getCenterBody() const { return centre_; }
    Vec2 centre() const { return centre_.position(); }
    void setPicture(const Picture& picture) { picture_ = picture; }
    /// Leaves the whole body, ring and all, at rest where it is.
    void stop() const;

    std::string_view pictureName() const override { return picture_.name(); }
    Rect extent() const override;
    std::vector<Vec2> ringCentres() const override { return centresOf(ring_); }

protected:
    const World& world() const { return world_; }
    const Body& ringBody(size_t index) const { return ring_.at(index); }

    void draw(Renderer& renderer, const Pose& pose) const override;

private:
    void initBlob(Vec2 position, BallType type);
    void createAroundBody(Vec2 position);
    Body sphere(Vec2 position) const;

    World world_;
    Anatomy anatomy_;
    Picture picture_;
    Body centre_;
    std::vector<Body> ring_;
};

}  // namespace pelmora
