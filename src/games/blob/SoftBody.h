#pragma once

#include "Tools/Types.h"
#include "engine/physics/World.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

/// What all of the game's soft bodies share: a ring of small bodies around a centre, held by springs, with a picture
/// stretched over it.
namespace pelmora {

/// The unit vector to the i-th of `count` bodies, anticlockwise from +x.
Vec2 ringDirection(size_t i, size_t count);

/// Ties each ring body to its first, second, third and sixth neighbour ahead.
void createSpring(const World& world, std::span<const Body> ring, const Spring& spring);
/// Ties each ring body to the centre.
void joinToCenterBody(const World& world, const Body& centre, std::span<const Body> ring, const Spring& spring);

/// What every soft body shows of itself: the centres of its ring bodies in ring order, in its own points.
class SoftBody {
public:
    virtual std::vector<Vec2> ringCentres() const = 0;

protected:
    ~SoftBody() = default;
};

/// The centres of so many bodies, in order.
std::vector<Vec2> centresOf(std::span<const Body> bodies);

/// A textured fan, filled anew for each frame: the centre first, then the rim in order.
class KBRenderBallDrawCommand {
public:
    static constexpr size_t kCapacity = 128;

    explicit KBRenderBallDrawCommand(const Picture& picture) : picture_(picture) {}

    /// `inPicture` is in fractions of the picture, from its top-left corner.
    void add(Vec2 position, Vec2 inPicture);
    /// Joins the end of the rim to its start.
    void close();
    void onDraw(Renderer& renderer, const Transform& transform) const;

private:
    const Picture& picture_;
    std::array<Renderer::Vertex, kCapacity> vertices_;
    size_t count_ = 0;
};

}  // namespace pelmora
