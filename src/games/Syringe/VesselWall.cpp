/*
 * Keeps three boxes in one of four fixed layouts, so that the gaps between them shift. Bodies and
 * pictures are placed separately: placeBodies moves the bodies alone, and carry brings a picture
 * to its body, at once in the constructor and between two fades later on.
 */
#include "games/Syringe/VesselWall.h"

namespace pelmora {
namespace {

/// Metres from the middle of the screen, and radians.
struct Place {
    float x;
    float y;
    float angle;
};

constexpr std::array<std::array<Place, 3>, 4> kLayouts{{
    {{{-5.1f, -0.07f, 0.07f}, {0, 0.1f, -0.05f}, {5, -0.05f, 0}}},
    {{{-4.8f, -0.05f, 0.045f}, {-2.06f, 0.09f, 0.047f}, {4.7f, -0.05f, 0}}},
    {{{-3, 0.08f, 0.075f}, {1.95f, 0.01f, -0.05f}, {4.7f, -0.05f, 0}}},
    {{{-2.5f, 0.08f, 0.06f}, {3, -0.03f, -0.04f}, {7.4f, 0, 0}}},
}};
constexpr Size kHalfBoxMetres{1.33f, 0.59f};

}  // namespace

VesselWall::VesselWall(const World& world, Node& layer) {
    for (auto& [body, picture] : boxes_) {
        body = world.createBody();
        body.addBox({.half = kHalfBoxMetres * MokliHelper::getPTMRatio()});
        picture = layer.add(sprite("perforation.png"));
    }
    placeBodies();
    for (const auto& [body, picture] : boxes_) body.carry(*picture);
}

void VesselWall::placeBodies() {
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const auto [x, y, angle] = kLayouts[layout_][i];
        boxes_[i].body.teleport(screenCentre() + Vec2{x, y} * MokliHelper::getPTMRatio(), angle);
    }
}

void VesselWall::rearrangePerfos() {
    // The offset is 1, 2 or 3, which modulo 4 can't lead back to the same layout: from 3, an
    // offset of 3 gives 6 % 4 = 2.
    layout_ = (layout_ + 1 + randomBits() % (kLayouts.size() - 1)) % kLayouts.size();  // any other
    placeBodies();
    for (const Perforation& box : boxes_) {
        // A second call may come during the fades. The old ones are dropped, and the new run reads
        // the body's place when it gets to carry, so the picture ends at the latest layout.
        box.picture->stopActions();
        // The action refers to the element of boxes_ itself, so the wall must stay in place while
        // it runs.
        box.picture->run(sequence(
            fadeOut(0.5f), [&box] { box.body.carry(*box.picture); }, fadeIn(0.5f)));
    }
}

}  // namespace pelmora
