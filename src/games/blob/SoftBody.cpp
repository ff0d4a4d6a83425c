/*
 * Builds the springs of a ring of bodies and draws a picture over it as a triangle fan. The fan's
 * vertices have to be added centre first, then the rim in order, then closed.
 */
#include "games/blob/SoftBody.h"

namespace pelmora {

Vec2 ringDirection(size_t i, size_t count) {
    return direction(static_cast<float>(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count)));
}

void createSpring(const World& world, std::span<const Body> ring, const Spring& spring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        // The index wraps round the end of the ring: of 20 bodies, number 18 is tied to 19, 0, 1
        // and 4.
        for (const size_t ahead : {1U, 2U, 3U, 6U}) world.addSpring(ring[(i + ahead) % ring.size()], ring[i], spring);
    }
}

void joinToCenterBody(const World& world, const Body& centre, std::span<const Body> ring, const Spring& spring) {
    for (const Body& body : ring) world.addSpring(centre, body, spring);
}

std::vector<Vec2> centresOf(std::span<const Body> bodies) {
    std::vector<Vec2> centres;
    centres.reserve(bodies.size());
    for (const Body& body : bodies) centres.push_back(body.position());
    return centres;
}

void KBRenderBallDrawCommand::add(Vec2 position, Vec2 inPicture) {
    vertices_.at(count_++) = {position, picture_.coordinates(inPicture), Tint::of(kWhite)};
}

void KBRenderBallDrawCommand::close() {
    // Vertex 0 is the centre, so vertex 1 is where the rim began. A ring of n bodies thus takes n
    // + 2 vertices, and 126 fill the capacity.
    vertices_.at(count_++) = vertices_[1];
}

void KBRenderBallDrawCommand::onDraw(Renderer& renderer, const Transform& transform) const {
    if (picture_) renderer.fan({picture_.texture()}, transform, {vertices_.data(), count_});
}

}  // namespace pelmora
